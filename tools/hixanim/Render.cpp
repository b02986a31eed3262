#include "hixanim/Render.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

namespace hixanim {

namespace {

framework::ImageDescriptor::BitmapAsset pngAsset(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return {};
    }
    return [file] {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return platform::decodePng(bytes, file.string());
    };
}

std::shared_ptr<framework::ImageInst> loadPart(const std::filesystem::path& dir, const std::string& id) {
    auto rgb = pngAsset(dir / (id + ".rgb.png"));
    auto alpha = pngAsset(dir / (id + ".alpha.png"));
    if (!rgb && !alpha) {
        throw std::runtime_error("no picture " + id + " in " + dir.string());
    }
    framework::ImageDescriptor descriptor(rgb, alpha);
    return std::make_shared<framework::ImageInst>(descriptor.createData());
}

} // namespace

platform::Bitmap renderClip(const std::vector<uint8_t>& bytes, const std::filesystem::path& imageDir,
                            const std::string& clip, int scale) {
    bool isXml = !bytes.empty() && bytes.front() == '<';
    std::unique_ptr<framework::ReanimDescriptor> descriptor;
    if (isXml) {
        descriptor = std::make_unique<framework::XMLReanimDescriptor>(bytes);
    } else {
        descriptor = std::make_unique<framework::ByteReanimDescriptor>(bytes);
    }
    auto definition = descriptor->parse([&](const std::string& id) { return loadPart(imageDir, id); });
    framework::Reanimation animation(definition);
    animation.setCurrentTrack(clip);
    animation.setLoopType(nullptr);
    animation.setAnimRate(0);

    platform::Rectangle bounds = animation.getBoundsForFrame();
    // The origin is always in the picture, so placement against it can be judged.
    double left = std::min(bounds.x, 0.0) - 4;
    double top = std::min(bounds.y, 0.0) - 4;
    double right = std::max(bounds.right(), 0.0) + 4;
    double bottom = std::max(bounds.bottom(), 0.0) + 4;
    int cellW = static_cast<int>(std::ceil((right - left) * scale));
    int cellH = static_cast<int>(std::ceil((bottom - top) * scale));
    int frames = animation.frameCount() + 1;
    if (cellW <= 0 || cellH <= 0 || static_cast<int64_t>(cellW) * frames > platform::Bitmap::kMaxSide ||
        cellH > platform::Bitmap::kMaxSide) {
        throw std::runtime_error("clip '" + clip + "' is too large to draw");
    }
    platform::Bitmap sheet(cellW * frames, cellH, false, 0xFFF4F4F4);
    framework::Graphics2D g(sheet);
    for (int f = 0; f < frames; ++f) {
        int x0 = f * cellW;
        for (int y = 0; y < cellH; y += 8) {
            for (int x = (y / 8) % 2 * 8; x < cellW; x += 16) {
                g.fillRect(x0 + x, y, 8, 8, 0xFFE2E2E2);
            }
        }
        g.fillRect(x0, 0, 1, cellH, 0xFF9090A0);
        animation.setAnimTime(frames > 1 ? static_cast<double>(f) / (frames - 1) : 0);
        animation.update();
        platform::Matrix m = platform::Matrix::translation(-left, -top);
        m.scale(scale, scale);
        m.translate(x0, 0);
        animation.drawLerp(g, &m);
        platform::Point origin = m.transformPoint({0, 0});
        g.fillRect(origin.x - 4, origin.y, 9, 1, 0xFFD02020);
        g.fillRect(origin.x, origin.y - 4, 1, 9, 0xFFD02020);
    }
    return sheet;
}

} // namespace hixanim
