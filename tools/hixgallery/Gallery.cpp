/*
 * Renders the game's resources to PNG contact sheets without a window. writeGallery() starts a
 * headless runtime and an app, runs frames until the resource library is loaded, and then has one
 * writer each for images, fonts, animations and effects. The writers walk the game's id lists,
 * draw into off-screen bitmaps and pass them to a ContactSheet. A failed load or write throws and
 * ends the run, leaving the files written until then.
 */
#include "hixgallery/Gallery.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/AppBase.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/reanimator/ReanimTrack.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"
#include "games/hix/resources/HixResources.h"

#include "hixgallery/ContactSheet.h"

namespace hixgallery {

namespace {

namespace fs = std::filesystem;

constexpr int kSheetWidth = 1200;
// A sheet of pictures is closed once it is this tall, and the next one begun.
constexpr int kSheetHeight = 1600;
constexpr uint32_t kCelEdge = 0xC0FF2060;
constexpr int kMaxStripFrames = 12;
constexpr int kEffectCell = 120;
// Must rise, since writeEffects() plays an effect forward from one moment to the next.
constexpr int kEffectMoments[] = {1, 10, 30, 60, 120};
constexpr const char* kSample = "Ready, set, plant! 0123456789 sun";

// Gives the framework an app to hang its managers on; it adds no behaviour of its own.
class GalleryApp : public framework::AppBase {
public:
    GalleryApp() : AppBase("hix") {}
};

void writePng(const fs::path& file, const platform::Bitmap& bitmap, std::ostream& log) {
    std::vector<uint8_t> png = platform::encodePng(bitmap);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that did not open leaves the stream in a failed state too, so this one test covers
    // both opening and writing.
    if (!out) {
        throw platform::Error("cannot write " + file.string());
    }
    log << file.string() << '\n';
}

// An id without the prefix comes back unchanged.
std::string withoutPrefix(std::string_view id, std::string_view prefix) {
    return std::string(id.starts_with(prefix) ? id.substr(prefix.size()) : id);
}

// The whole picture again from its cels, each cel outlined when there are several.
platform::Bitmap pictureOf(const framework::ImageData& data) {
    int celWidth = static_cast<int>(data.celWidth);
    int celHeight = static_cast<int>(data.celHeight);
    platform::Bitmap picture(celWidth * data.cols, celHeight * data.rows, true, 0);
    for (int r = 0; r < data.rows; ++r) {
        for (int c = 0; c < data.cols; ++c) {
            // Cels are stored row by row, so in a sheet of 4 columns the cel at row 1, column 2
            // has index 6.
            const platform::Bitmap& cel = data.cels[static_cast<size_t>(r * data.cols + c)];
            picture.copyPixels(cel, cel.rect(), c * celWidth, r * celHeight);
            if (data.rows * data.cols > 1) {
                int x = c * celWidth, y = r * celHeight;
                // The outline is drawn after the copy, or the cel would cover it. It lies inside
                // the cel: with cels 80 wide, the right edge of column 1 is at x = 159.
                for (platform::IntRect edge : {platform::IntRect{x, y, celWidth, 1},
                                               platform::IntRect{x, y + celHeight - 1, celWidth, 1},
                                               platform::IntRect{x, y, 1, celHeight},
                                               platform::IntRect{x + celWidth - 1, y, 1, celHeight}}) {
                    picture.fillRect(edge, kCelEdge);
                }
            }
        }
    }
    return picture;
}

void writeImages(framework::AppBase& app, const fs::path& out, std::ostream& log) {
    int sheetNumber = 0;
    ContactSheet sheet(kSheetWidth);
    // Writes the sheet gathered so far and starts a new one. The number goes up before it is used,
    // so the first file is images-01.png.
    auto flush = [&] {
        char name[32];
        std::snprintf(name, sizeof name, "images-%02d.png", ++sheetNumber);
        writePng(out / name, sheet.render(), log);
        sheet = ContactSheet(kSheetWidth);
    };
    for (const char* id : hix::HixImages::ALL) {
        auto image = app.imageManager().getImageInst(id);
        platform::Bitmap picture = pictureOf(*image->data());
        // The label reads the size from the picture, so it has to be made before the picture is
        // moved into the sheet.
        std::string label = withoutPrefix(id, "IMAGE_") + " " + std::to_string(picture.width()) + "x" +
                            std::to_string(picture.height());
        sheet.add(std::move(picture), label);
        // The height is tested after the tile is in, so a finished sheet is somewhat taller than
        // the limit instead of leaving a tile out.
        if (sheet.height() > kSheetHeight) {
            flush();
        }
    }
    // Writes the tiles left after the last full sheet, and no file when there are none.
    if (!sheet.empty()) {
        flush();
    }
}

void writeFonts(framework::AppBase& app, const fs::path& out, std::ostream& log) {
    ContactSheet sheet(kSheetWidth);
    for (const char* id : hix::HixFonts::ALL) {
        std::shared_ptr<framework::FontInst> font = app.fontManager().getFontInst(id);
        // The eight extra pixels leave a margin of four on both sides of the text, which is drawn
        // at (4, 4).
        int width = static_cast<int>(font->stringImageWidth(std::string_view(kSample))) + 8;
        platform::Bitmap tile(width, static_cast<int>(font->getHeight()) + 8, true, 0);
        framework::Graphics2D g(tile);
        g.setFont(font);
        g.drawString(kSample, 4, 4);
        sheet.add(std::move(tile), id);
    }
    writePng(out / "fonts.png", sheet.render(), log);
}

// The frame ranges of an animation: one per track that draws nothing (the clips, and locators),
// each range once, named after its first track; the whole timeline only when it is the one range.
std::vector<std::pair<std::string, std::pair<int, int>>> clipsOf(const framework::ReanimDefinition& d) {
    std::vector<std::pair<std::string, std::pair<int, int>>> clips;
    for (const auto& track : d.tracks) {
        int first = -1, last = -1;
        bool image = false;
        for (int i = 0; i < track->numTransforms; ++i) {
            const auto& t = track->transforms[static_cast<size_t>(i)];
            image = image || t.image;
            // A negative frame means that the track is off at that point. With frames -1, 0, 0, -1
            // the range becomes 1 to 2; gaps inside a range are not noticed, since just its two
            // ends are kept.
            if (t.frame >= 0) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        std::pair<int, int> range{first, last};
        bool known =
            std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return c.second == range; });
        // Drops tracks that show an image, tracks that are off throughout, ranges of a single
        // frame, and ranges an earlier track already gave.
        if (!image && first >= 0 && last > first && !known) {
            clips.push_back({track->name, range});
        }
    }
    int frames = d.tracks.empty() ? 0 : d.tracks.front()->numTransforms;
    if (clips.size() > 1) {
        // Ranges are unique here, so at most one is removed and at least one clip stays. In a
        // timeline of 10 frames the range removed is 0 to 9.
        std::erase_if(clips, [&](const auto& c) { return c.second == std::make_pair(0, frames - 1); });
    }
    return clips;
}

void writeAnimation(framework::Reanimator& reanimator, const std::string& id, const fs::path& out,
                    std::ostream& log) {
    std::unique_ptr<framework::Reanimation> anim = reanimator.createReanimation(id);
    // The bounds are taken once, before a clip is chosen, and size the cells of all clips. Parts
    // that move outside them in a clip are cut off.
    platform::Rectangle bounds = anim->getBoundsForFrame();
    // The two extra pixels make room for the one-pixel margin that the translation below leaves.
    // The limits keep a cell between 8 by 8 and the app's 540 by 405.
    int width = std::clamp(static_cast<int>(bounds.width) + 2, 8, 540);
    int height = std::clamp(static_cast<int>(bounds.height) + 2, 8, 405);
    ContactSheet sheet(kSheetWidth);
    for (const auto& [name, range] : clipsOf(anim->definition())) {
        // Both ends of a range belong to it, hence the 1: the range 3 to 7 has 5 frames.
        int frames = range.second - range.first + 1;
        int shown = std::min(frames, kMaxStripFrames);
        platform::Bitmap strip(shown * (width + 2), height, true, 0);
        anim->setCurrentTrack(name);
        // The rate is zero because the loop below sets the time by hand for each cell.
        anim->setAnimRate(0);
        for (int k = 0; k < shown; ++k) {
            // Spreads the cells evenly over the clip, both ends included: 12 cells stand at 0,
            // 1/11, 2/11 and so on up to 1. The test avoids a division by zero for a single cell.
            anim->setAnimTime(shown > 1 ? static_cast<double>(k) / (shown - 1) : 0);
            anim->update();
            platform::Bitmap cell(width, height, true, 0);
            framework::Graphics2D g(cell);
            g.translate(1 - bounds.x, 1 - bounds.y);
            anim->draw(g);
            strip.copyPixels(cell, cell.rect(), k * (width + 2), 0);
        }
        sheet.add(std::move(strip), name + " (" + std::to_string(frames) + " frames)");
    }
    // An animation without clips still gets a file, with an empty sheet.
    writePng(out / (id + ".png"), sheet.render(), log);
}

void writeEffects(framework::ParticleManager& particles, const fs::path& out, std::ostream& log) {
    ContactSheet sheet(kSheetWidth);
    constexpr int moments = static_cast<int>(std::size(kEffectMoments));
    for (const char* id : hix::HixParticles::ALL) {
        std::unique_ptr<framework::ParticleSystem> effect = particles.spawnParticleSystem(id);
        // The effect stands at (60, 80) in its cell of 120, below the middle, which leaves more
        // room above it than beneath.
        effect->setPosition(kEffectCell / 2.0, kEffectCell * 2 / 3.0);
        platform::Bitmap tile(moments * (kEffectCell + 2), kEffectCell, true, 0);
        // Moment 1 is drawn before any update here and moment 10 after nine. The count is kept
        // between cells, so the effect runs through once.
        int tick = 1;
        for (int m = 0; m < moments; ++m) {
            for (; tick < kEffectMoments[m]; ++tick) {
                effect->update();
            }
            platform::Bitmap cell(kEffectCell, kEffectCell, true, 0);
            framework::Graphics2D g(cell);
            effect->draw(g);
            tile.copyPixels(cell, cell.rect(), m * (kEffectCell + 2), 0);
        }
        // Tells whether the effect was dead by the last moment; the label is made after the loop
        // for that reason.
        std::string label = withoutPrefix(id, "PARTICLE_") + (effect->mDead ? " (ended)" : "");
        sheet.add(std::move(tile), label);
    }
    writePng(out / "effects.png", sheet.render(), log);
}

} // namespace

void writeGallery(const fs::path& data, const fs::path& out, std::ostream& log) {
    platform::log::setStderr(false);
    platform::HeadlessOptions options;
    options.dataDir = data;
    // Declared before the app, so it is destroyed after it.
    platform::HeadlessRuntime runtime(options);
    GalleryApp app;
    app.setAppWidth(540);
    app.setAppHeight(405);
    app.setScreenWidth(540);
    app.setScreenHeight(405);
    app.init();
    framework::ResourceManager& resources = app.resourceManager();
    // The factory decides which class wraps the opened package, so it is set before loading
    // starts.
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<hix::HixResources>(std::move(package));
    });
    std::string failure;
    // Keeps the latest error line of the log while the library loads, so that the exception below
    // can give the reason.
    int sink = platform::log::addSink(
        [&](const std::string& line) { failure = line.starts_with("[ERROR]") ? line : failure; });
    resources.loadResourceLibrary("resources.pak");
    // Loading moves on as frames run. The limit of 1000 frames keeps a load that does not finish
    // from hanging the tool.
    for (int i = 0; i < 1000 && resources.isLoading() && !resources.hasFailed(); ++i) {
        runtime.frame(10);
    }
    // The sink refers to a local variable, so it must be gone before this function returns or
    // throws.
    platform::log::removeSink(sink);
    // One test covers a failed load and one that ran out of frames: in both cases there is no
    // library.
    if (!resources.library()) {
        throw platform::Error("cannot load " + (data / "resources.pak").string() +
                              (failure.empty() ? "" : ": " + failure));
    }
    // The folder is made after the load has succeeded, so a failed load does not create it.
    fs::create_directories(out);
    writeImages(app, out, log);
    writeFonts(app, out, log);
    framework::Reanimator reanimator(&app);
    for (const char* id : hix::HixReanims::ALL) {
        writeAnimation(reanimator, id, out, log);
    }
    framework::ParticleManager particles(&app);
    writeEffects(particles, out, log);
}

} // namespace hixgallery
