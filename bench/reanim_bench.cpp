// Updates and draws a lawn's worth of skeletal animations: 50 rigs of 25 parts each, every part
// turning and scaling over a 30-frame walk, into a 540 x 405 frame. Reports the cost per rig of
// one update and one draw, by the cached whole-frame path the lawn uses and by the interpolated one.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Bytes.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/Reanimation.h"

namespace {

// The counts bind the file together: kParts and kFrames shape the bytes walkBytes() writes, while
// kRigs sizes the lawn and divides the measured time in run().
constexpr int kRigs = 50;
constexpr int kParts = 25;
constexpr int kFrames = 30;

// A walk of kFrames frames: a range-marker track and kParts swinging, breathing parts.
std::vector<uint8_t> walkBytes() {
    platform::ByteWriter out;
    out.writeInt(12);
    out.writeInt(kParts + 1);
    out.writeUTF("anim_walk");
    out.writeInt(kFrames);
    for (int f = 0; f < kFrames; ++f) {
        out.writeInt(0);
        out.writeFloat(1);
        for (double v : {0.0, 0.0, 1.0, 1.0, 0.0, 0.0}) {
            out.writeDouble(v);
        }
        out.writeUTF("");
    }
    for (int p = 0; p < kParts; ++p) {
        out.writeUTF("part" + std::to_string(p));
        out.writeInt(kFrames);
        for (int f = 0; f < kFrames; ++f) {
            // The phase covers one full turn in kFrames frames, so the last frame runs smoothly
            // into the first, and part p is p frames ahead of part 0. For p = 0 and f = 0 the
            // phase is 0: angle 0, scale 1.1, position (-30, -58).
            double phase = 2 * 3.14159265358979 * (f + p) / kFrames;
            double angle = 0.3 * std::sin(phase);
            double scale = 1 + 0.1 * std::cos(phase);
            out.writeInt(0);
            out.writeFloat(1);
            out.writeDouble(angle);
            out.writeDouble(angle);
            out.writeDouble(scale);
            out.writeDouble(scale);
            // Parts rest on a grid five wide with 12 pixels between neighbours: part 7 is column
            // 2, row 1, and swings around (-6, -48).
            out.writeDouble(-30 + (p % 5) * 12 + 3 * std::sin(phase));
            out.writeDouble(-60 + (p / 5) * 12 + 2 * std::cos(phase));
            out.writeUTF(f == 0 ? "IMAGE_PART" + std::to_string(p % 5) : "");
        }
    }
    return out.take();
}

std::shared_ptr<framework::ImageInst> partImage(const std::string& id) {
    // Only the last character of the id counts, so it must be a digit. The ids from walkBytes()
    // end in 0 to 4, which gives pictures from 14 x 12 to 26 x 20. At n = 4 the fill is
    // 0xFF80E040, so no colour channel carries into the next.
    int n = id.back() - '0';
    platform::Bitmap pixels(14 + 3 * n, 12 + 2 * n, true, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            bool edge = x == 0 || y == 0 || x == pixels.width() - 1 || y == pixels.height() - 1;
            pixels.setPixel32(x, y, edge ? 0xFF202020u : 0xFF40A040u + static_cast<uint32_t>(n * 0x101000));
        }
    }
    return std::make_shared<framework::ImageInst>(std::make_shared<framework::ImageData>(std::move(pixels)));
}

struct Lawn {
    Lawn() : frame(540, 405, false, 0xFF336633), g(frame) {
        auto definition = framework::ByteReanimDescriptor(walkBytes()).parse(partImage);
        for (int i = 0; i < kRigs; ++i) {
            auto rig = std::make_unique<framework::Reanimation>(definition);
            rig->setCurrentTrack("anim_walk");
            rig->setAnimRate(10 + i % 7);
            // Rates run from 10 to 16 and start times go 0, 0.37, 0.74, 0.11 and so on. As 37 and
            // 100 share no factor, no two of the 50 rigs start at the same time.
            rig->setAnimTime((i * 37 % 100) / 100.0);
            rig->setX(40 + (i % 10) * 50);
            rig->setY(90 + (i / 10) * 70);
            rigs.push_back(std::move(rig));
        }
    }
    void step(bool lerp) {
        for (auto& rig : rigs) {
            rig->update();
        }
        for (auto& rig : rigs) {
            lerp ? rig->drawLerp(g) : rig->draw(g);
        }
    }

    // Members are built in this order, and g is constructed from frame, so frame has to stay
    // first.
    platform::Bitmap frame;
    framework::Graphics2D g;
    std::vector<std::unique_ptr<framework::Reanimation>> rigs;
};

void run(benchmark::State& state, bool lerp) {
    Lawn lawn;
    // Every frame's picture is made once, before timing, as on a lawn that has played a while.
    for (int i = 0; i < 400; ++i) {
        lawn.step(lerp);
    }
    double microsecondsPerRig = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        lawn.step(lerp);
        benchmark::DoNotOptimize(lawn.frame.pixels());
        std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        microsecondsPerRig += spent.count() / kRigs;
    }
    // The sum already holds time per rig, and kAvgIterations divides it by the iteration count.
    state.counters["us_per_rig"] = benchmark::Counter(microsecondsPerRig, benchmark::Counter::kAvgIterations);
}

void BM_UpdateAndDrawCached(benchmark::State& state) {
    run(state, false);
}

void BM_UpdateAndDrawInterpolated(benchmark::State& state) {
    run(state, true);
}

} // namespace

BENCHMARK(BM_UpdateAndDrawCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAndDrawInterpolated)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
