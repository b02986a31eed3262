// A long text (a megabyte, as a damaged strings file could hand a label) drawn every frame into a
// 540 x 405 frame whose clip holds only its start, and a short label, both unchanged from frame to
// frame.

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontData.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontLayer.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"

namespace {

// Two layers (an outline under a fill) of 7-pixel glyphs for the lower-case letters and space.
std::shared_ptr<framework::FontData> font() {
    auto data = std::make_shared<framework::FontData>();
    for (uint32_t colour : {0xFF000000u, 0xFFFFFFFFu}) {
        auto layer = std::make_unique<framework::FontLayer>();
        layer->mAscent = 12;
        layer->mHeight = 14;
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            framework::CharData& glyph = layer->getCharData(c);
            glyph.mWidth = 8;
            glyph.mImage = std::make_unique<framework::ImageInst>(
                std::make_shared<framework::ImageData>(platform::Bitmap(7, 14, true, colour)));
        }
        layer->getCharData(u' ').mWidth = 4;
        data->layerList.push_back(std::move(layer));
    }
    return data;
}

std::string text(size_t bytes) {
    std::string s;
    while (s.size() < bytes) {
        s += "the quick brown fox jumps over the lazy dog ";
    }
    s.resize(bytes);
    return s;
}

void drawEveryFrame(benchmark::State& state, const std::string& str) {
    platform::Bitmap frame(540, 405, false, 0xFF336699);
    framework::Graphics2D g(frame);
    auto f = std::make_shared<framework::FontInst>(font());
    g.setFont(f);
    g.setClipRect(10, 10, 520, 385);
    for (auto _ : state) {
        g.drawString(str, 12, 200);
        benchmark::DoNotOptimize(frame.getPixel32(20, 205));
    }
}

void BM_LongTextClipped(benchmark::State& state) {
    drawEveryFrame(state, text(1 << 20));
}
BENCHMARK(BM_LongTextClipped)->Unit(benchmark::kMillisecond);

void BM_Label(benchmark::State& state) {
    drawEveryFrame(state, "play a sound");
}
BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
