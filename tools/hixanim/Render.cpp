/*
 * Turns one clip of an animation file into a picture, either all its frames side by side or one
 * frame alone. Both entry points take the same path: loadAnimation picks the reader and fetches
 * each part's picture from the image directory, playStill selects the clip and stops it, and
 * showFrame then moves it to a frame before anything is drawn. That order matters, because
 * showFrame divides by the frame count that playStill has found not to be zero, and drawnBounds
 * measures whatever frame is showing.
 */
#include "hixanim/Render.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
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

// Whether the file exists is decided here, while reading and decoding wait until the returned
// function is called. The function holds its own copy of the path, and a missing file gives an
// empty asset that loadPart can test.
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

std::shared_ptr<framework::ReanimDefinition> loadAnimation(const std::vector<uint8_t>& bytes,
                                                           const std::filesystem::path& imageDir) {
    bool isXml = !bytes.empty() && bytes.front() == '<';
    std::unique_ptr<framework::ReanimDescriptor> descriptor;
    if (isXml) {
        descriptor = std::make_unique<framework::XMLReanimDescriptor>(bytes);
    } else {
        descriptor = std::make_unique<framework::ByteReanimDescriptor>(bytes);
    }
    return descriptor->parse([&](const std::string& id) { return loadPart(imageDir, id); });
}

// Plays the clip, stopped. A clip of one frame has no steps, and playback never moves onto it.
void playStill(framework::Reanimation& animation, const std::string& clip) {
    animation.setCurrentTrack(clip);
    if (animation.frameCount() == 0) {
        throw std::runtime_error("clip '" + clip + "' has a single frame, which playback never shows");
    }
    animation.setLoopType(nullptr);
    animation.setAnimRate(0);
}

// Puts the stopped animation on one frame of its clip: a hair past it, so that rounding never
// shows the frame before.
void showFrame(framework::Reanimation& animation, int frame) {
    // In a clip with a frameCount() of 4, frame 3 becomes time 0.75000025, while frame 4 would
    // come out just above 1 and is held at 1.0.
    animation.setAnimTime(std::min(1.0, (frame + 1e-6) / animation.frameCount()));
    animation.update();
}

// What the frame the animation shows draws, in its own coordinates.
std::optional<platform::Rectangle> drawnBounds(const framework::Reanimation& animation) {
    int index = animation.frameTime().mFrameBefore;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const auto& track : animation.definition().tracks) {
        const framework::ReanimTransform* t = track->transformAt(index);
        if (t == nullptr || !t->isShown() || !t->image) {
            continue;
        }
        double w = t->image->width();
        double h = t->image->height();
        // A turned or skewed picture no longer has its extremes at two fixed corners, so all four
        // are transformed. The first point sets every edge, since starting from 0 would stretch
        // the box to the origin.
        for (platform::Point corner : {platform::Point{0, 0}, {w, 0}, {w, h}, {0, h}}) {
            platform::Point p = t->matrix.transformPoint(corner);
            left = any ? std::min(left, p.x) : p.x;
            right = any ? std::max(right, p.x) : p.x;
            top = any ? std::min(top, p.y) : p.y;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return platform::Rectangle{left, top, right - left, bottom - top};
}

} // namespace

platform::Bitmap renderClip(const std::vector<uint8_t>& bytes, const std::filesystem::path& imageDir,
                            const std::string& clip, int scale) {
    framework::Reanimation animation(loadAnimation(bytes, imageDir));
    playStill(animation, clip);
    platform::Rectangle bounds = animation.getBoundsForFrame();
    // The origin is always in the picture, so placement against it can be judged.
    double left = std::min(bounds.x, 0.0) - 4;
    double top = std::min(bounds.y, 0.0) - 4;
    double right = std::max(bounds.right(), 0.0) + 4;
    double bottom = std::max(bounds.bottom(), 0.0) + 4;
    // Bounds with x 10, y -20, width 30 and height 40 give left -4, top -24, right 44 and bottom
    // 24, so at scale 2 a cell is 96 by 96 pixels.
    int cellW = static_cast<int>(std::ceil((right - left) * scale));
    int cellH = static_cast<int>(std::ceil((bottom - top) * scale));
    // frameCount() counts the steps between frames, so there is one frame more.
    int frames = animation.frameCount() + 1;
    // The width is multiplied in 64 bits, as many wide cells could overflow an int before the
    // limit is compared. A scale of 0 or less ends here too.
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
        showFrame(animation, f);
        // The steps apply in this order: the cell's corner moves to 0, the drawing is scaled, and
        // only then is it moved by x0, which is already in sheet pixels. With left -4, scale 2 and
        // cells 96 wide, the origin of frame 1 lands at x 104.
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

platform::Bitmap renderFrame(const std::vector<uint8_t>& bytes, const std::filesystem::path& imageDir,
                             const std::string& clip, int frame, int scale, int width, int height) {
    framework::Reanimation animation(loadAnimation(bytes, imageDir));
    playStill(animation, clip);
    if (frame < 0 || frame > animation.frameCount()) {
        throw std::runtime_error("clip '" + clip + "' has frames 0 to " +
                                 std::to_string(animation.frameCount()));
    }
    showFrame(animation, frame);
    std::optional<platform::Rectangle> drawn = drawnBounds(animation);
    if (!drawn) {
        throw std::runtime_error("frame " + std::to_string(frame) + " of clip '" + clip + "' draws nothing");
    }
    double s = scale;
    // If either side is 0 or less, both are taken from the drawing.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::ceil(drawn->width * s));
        height = static_cast<int>(std::ceil(drawn->height * s));
    } else {
        // The scale is an upper limit. At scale 2 a drawing of 60 x 40 in a picture of 100 x 100
        // gets min(2, 1.67, 2.5), so its width fills the picture.
        s = std::min({s, width / drawn->width, height / drawn->height});
    }
    if (width > platform::Bitmap::kMaxSide || height > platform::Bitmap::kMaxSide) {
        throw std::runtime_error("clip '" + clip + "' is too large to draw");
    }
    // Centred, on whole pixels where the drawing keeps its size, so that it stays as sharp as on the lawn.
    double dx = width / 2.0 - s * (drawn->x + drawn->width / 2);
    // A drawing from y -40 to 0 at scale 1 in a picture 100 high gives dy 70, so it covers 30 to
    // 70.
    double dy = height / 2.0 - s * (drawn->y + drawn->height / 2);
    if (s == 1) {
        dx = std::round(dx);
        dy = std::round(dy);
    }
    platform::Bitmap picture(width, height, true, 0);
    framework::Graphics2D g(picture);
    platform::Matrix m;
    m.scale(s, s);
    m.translate(dx, dy);
    animation.drawLerp(g, &m);
    return picture;
}

} // namespace hixanim
