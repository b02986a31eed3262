/*
 * Runs a ResourceManager, with the image and font managers on top of it, against a small package
 * written to disk. The fixture packs good and damaged entries and installs a root factory that
 * wraps the opened package in a PackageLibrary; running frames then completes the load. Requests
 * by id reach that library when no local entry answers them. Counters for lookups and decodes,
 * together with captured log lines, show what is built once, what is remembered as failed and what
 * is tried again.
 */
#include "framework/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include "platform/Package.h"
#include "platform/Png.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"

using namespace hixtest;
using framework::ImageDescriptor;
using framework::ResourceManager;
using framework::test::errorOf;

namespace {

// A library over a package: every entry "<id>.png" is an image row, every "<id>.font" a binary
// font. Decodes counts the pictures decoded.
class PackageLibrary : public framework::ResourceLibrary {
public:
    explicit PackageLibrary(std::shared_ptr<platform::Package> package) : mPackage(std::move(package)) {}
    // A font entry wins over a picture of the same id. An id with neither gives null, which the
    // managers turn into their "is not loaded" error, and only a picture that is found counts as a
    // lookup.
    std::shared_ptr<framework::ResourceObject> getResource(const std::string& id) override {
        if (mPackage->contains(id + ".font")) {
            auto bytes = mPackage->entry(id + ".font");
            return std::make_shared<framework::ByteFontDescriptor>(
                std::vector<uint8_t>(bytes.begin(), bytes.end()));
        }
        std::string entry = id + ".png";
        if (!mPackage->contains(entry)) {
            return nullptr;
        }
        ++lookups;
        // Copied to a local so that the lambda shares ownership of the package instead of
        // capturing this. The descriptor, and the decode it runs later, then do not depend on the
        // library object being alive; the decode counter is shared for the same reason.
        auto package = mPackage;
        return std::make_shared<ImageDescriptor>([package, entry, decodes = decodes] {
            ++*decodes;
            return platform::decodePng(package->entry(entry), entry);
        });
    }
    int lookups = 0;
    std::shared_ptr<int> decodes = std::make_shared<int>(0);

private:
    std::shared_ptr<platform::Package> mPackage;
};

std::vector<uint8_t> png(int w, int h, uint32_t argb) {
    return platform::encodePng(platform::Bitmap(w, h, true, argb));
}

// A binary font of one layer without glyphs whose atlas is the image id.
std::vector<uint8_t> fontOver(const std::string& imageId) {
    std::vector<uint8_t> out;
    auto putInt = [&out](int32_t v) {
        // Writes the highest byte first, so 12 becomes 0, 0, 0, 12. The cast to unsigned keeps the
        // shift free of sign bits.
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
        }
    };
    auto putText = [&out](const std::string& t) {
        // Text is preceded by its length in two bytes, high byte first; "main" is written as 0, 4
        // and its four letters.
        out.push_back(static_cast<uint8_t>(t.size() >> 8));
        out.push_back(static_cast<uint8_t>(t.size()));
        out.insert(out.end(), t.begin(), t.end());
    };
    putInt(12);
    putInt(1);
    putText(imageId);
    putText("main");
    // Seven layer metrics and the glyph table size, all zero; a table size of 0 means that no
    // glyph entries follow.
    for (int i = 0; i < 8; ++i) {
        putInt(0);
    }
    return out;
}

// Not a gtest fixture but a plain object each test creates, so that a test can build a fresh
// application for each of its cases. The library pointer stays null until the root factory has
// run.
struct LibraryFixture : AppFixture {
    LibraryFixture() {
        platform::PackageWriter writer;
        writer.add("IMAGE_RED.png", png(4, 2, 0xFFFF0000));
        writer.add("IMAGE_SHADOWED.png", png(8, 8, 0xFF00FF00));
        writer.add("IMAGE_BROKEN.png", std::vector<uint8_t>{1, 2, 3});
        // A picture whose header asks for more pixels than a bitmap may hold.
        std::vector<uint8_t> huge = png(1, 1, 0xFF000000);
        // In a PNG the width occupies bytes 16 to 19 and the height bytes 20 to 23, high byte
        // first. Setting the third byte of each to 0x40 turns 1 into 0x4001, so the header claims
        // 16385 x 16385 pixels while the file stays tiny.
        huge[18] = huge[22] = 0x40;
        writer.add("IMAGE_HUGE.png", huge);
        writer.add("FONT_GOOD.font", fontOver("IMAGE_RED"));
        // A point size of 12 and a layer count of 9, after which the bytes end before the first
        // layer.
        writer.add("FONT_BROKEN.font", std::vector<uint8_t>{0, 0, 0, 12, 0, 0, 0, 9});
        // The font itself is well formed; what fails is the picture it names as its atlas.
        writer.add("FONT_BROKEN_ATLAS.font", fontOver("IMAGE_BROKEN"));
        auto bytes = writer.finish();
        dir.write("resources.pak", std::string(bytes.begin(), bytes.end()));
        startUp();
        app->resourceManager().setRootFactory([this](std::shared_ptr<platform::Package> p) {
            library = std::make_shared<PackageLibrary>(p);
            return library;
        });
    }
    void loadLibrary() {
        app->resourceManager().loadResourceLibrary("resources.pak");
        // The frame limit is needed because a failed load keeps isLoading true, and waiting for it
        // alone would never end.
        for (int i = 0; i < 10 && app->resourceManager().isLoading(); ++i) {
            runtime->frame(10);
        }
    }
    std::shared_ptr<PackageLibrary> library;
};

} // namespace

TEST(ResourceManager, LibraryLoadReportsProgressBelowOneUntilDone) {
    LibraryFixture f;
    auto& rm = f.app->resourceManager();
    EXPECT_EQ(rm.getPercentageLoaded(), 1) << "before any load";
    EXPECT_FALSE(rm.isLoading());
    rm.loadResourceLibrary("resources.pak");
    EXPECT_TRUE(rm.isLoading());
    EXPECT_EQ(rm.getPercentageLoaded(), 0) << "no size known yet";
    // The refused second call must not disturb the first load, which completes in the next frame.
    EXPECT_EQ(errorOf([&] { rm.loadResourceLibrary("resources.pak"); }),
              "Only one library may be loaded at a time.");
    f.runtime->frame(10);
    EXPECT_FALSE(rm.isLoading());
    EXPECT_EQ(rm.getPercentageLoaded(), 1);
    ASSERT_TRUE(rm.library());
}

TEST(ResourceManager, LocalTableShadowsTheLibraryAndDataIsBuiltOnce) {
    LibraryFixture f;
    auto& images = f.app->imageManager();
    images.addDescriptor("IMAGE_SHADOWED", std::make_shared<ImageDescriptor>(
                                               [] { return platform::Bitmap(3, 3, true, 0xFF0000FF); }));
    f.loadLibrary();
    auto shadowed = images.getImageInst("IMAGE_SHADOWED");
    EXPECT_EQ(shadowed->width(), 3) << "the local descriptor wins";
    auto first = images.getImageInst("IMAGE_RED");
    auto second = images.getImageInst("IMAGE_RED");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->data(), second->data()) << "decoded once, shared";
    // IMAGE_SHADOWED was answered by the local table and the second IMAGE_RED by the stored data,
    // which leaves one lookup for the three requests.
    EXPECT_EQ(f.library->lookups, 1) << "the library's row is consulted only for the first request";
    EXPECT_EQ(first->pixels().getPixel32(3, 1), 0xFFFF0000u);
}

TEST(ResourceManager, MissesAndWrongKindsNameTheId) {
    LibraryFixture f;
    f.loadLibrary();
    auto& images = f.app->imageManager();
    // A resource that exists but is not an image gives the same error as an id that is absent.
    f.app->resourceManager().setResource("SOUND_X", std::make_shared<framework::ResourceObject>());
    EXPECT_EQ(errorOf([&] { images.getImageInst("IMAGE_NONE"); }), "Image 'IMAGE_NONE' is not loaded.");
    EXPECT_EQ(errorOf([&] { images.getImageInst("SOUND_X"); }), "Image 'SOUND_X' is not loaded.");
    std::string broken = errorOf([&] { images.getImageInst("IMAGE_BROKEN"); });
    EXPECT_NE(broken.find("IMAGE_BROKEN.png"), std::string::npos) << broken;
    EXPECT_EQ(errorOf([&] { images.getImageInst("IMAGE_BROKEN"); }), broken)
        << "a failed decode leaves the row";
    EXPECT_EQ(images.getImageInst("IMAGE_RED")->width(), 4) << "the rest goes on";
}

TEST(ResourceManager, FailedLoadIsLoggedAndStaysBelowOne) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"missing", ""}, {"truncated", "PK\x03\x04 not really a package"}};
    for (const auto& c : cases) {
        LibraryFixture f;
        // Empty bytes stand for no file at all, so the package the fixture wrote is removed rather
        // than overwritten.
        if (c.bytes.empty()) {
            std::filesystem::remove(f.dir.path() / "resources.pak");
        } else {
            f.dir.write("resources.pak", c.bytes);
        }
        platform::log::Capture capture;
        f.loadLibrary();
        auto& rm = f.app->resourceManager();
        // A failed load is told from a running one by hasFailed alone: isLoading stays true in
        // both.
        EXPECT_TRUE(rm.isLoading()) << c.what;
        EXPECT_TRUE(rm.hasFailed()) << c.what;
        EXPECT_LT(rm.getPercentageLoaded(), 1) << c.what;
        EXPECT_TRUE(capture.contains("[ERROR]: Unable to load resource library 'resources.pak'")) << c.what;
    }
}

// A damaged entry (its package checksum right) is reported once: later requests fail at once with
// the same error, the throwing getters throwing it and the finding ones giving null, without
// decoding or logging again, until the id is retried.
TEST(ResourceManager, DamagedEntriesAreReportedOnceAndNotRetriedUntilAsked) {
    LibraryFixture f;
    f.loadLibrary();
    auto& rm = f.app->resourceManager();
    auto& images = f.app->imageManager();
    auto& fonts = f.app->fontManager();
    struct Case {
        std::string id;
        std::function<void()> get;
        std::function<bool()> findsNothing;
        std::string says;
    };
    // The last case depends on another id. IMAGE_BROKEN is already marked as failed when
    // FONT_BROKEN_ATLAS asks for it, yet the font must be logged and remembered under its own id
    // while its message still names the picture.
    std::vector<Case> cases = {
        {"IMAGE_BROKEN", [&] { images.getImageInst("IMAGE_BROKEN"); },
         [&] { return !images.findImageInst("IMAGE_BROKEN"); }, "IMAGE_BROKEN.png"},
        {"IMAGE_HUGE", [&] { images.getImageInst("IMAGE_HUGE"); },
         [&] { return !images.findImageInst("IMAGE_HUGE"); }, "out of range"},
        {"FONT_BROKEN", [&] { fonts.getFontInst("FONT_BROKEN"); },
         [&] { return !fonts.findFontInst("FONT_BROKEN"); }, "Font 'FONT_BROKEN' is damaged"},
        {"FONT_BROKEN_ATLAS", [&] { fonts.getFontInst("FONT_BROKEN_ATLAS"); },
         [&] { return !fonts.findFontInst("FONT_BROKEN_ATLAS"); }, "IMAGE_BROKEN.png"},
    };
    for (const Case& c : cases) {
        platform::log::Capture capture;
        std::string first = errorOf(c.get);
        EXPECT_NE(first.find(c.says), std::string::npos) << c.id << ": " << first;
        EXPECT_TRUE(capture.contains("[ERROR]: Unable to load resource '" + c.id + "'")) << c.id;
        ASSERT_TRUE(rm.failureOf(c.id)) << c.id;
        // Both baselines are taken after the first failure, so the 30 rounds below, each with one
        // throwing and one finding request, must add neither a log line nor a decode.
        size_t reported = capture.lines().size();
        int decodes = *f.library->decodes;
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_EQ(errorOf(c.get), first) << c.id;
            EXPECT_TRUE(c.findsNothing()) << c.id;
        }
        EXPECT_EQ(capture.lines().size(), reported) << c.id << ": reported once";
        EXPECT_EQ(*f.library->decodes, decodes) << c.id << ": not decoded again";
        // Clears the remembered failure without building anything; the request that follows does
        // the work and fails with the same text, since the bytes are unchanged.
        rm.retry(c.id);
        EXPECT_FALSE(rm.failureOf(c.id));
        EXPECT_EQ(errorOf(c.get), first) << c.id << ": asked again, it is built again";
        EXPECT_GT(capture.lines().size(), reported) << c.id << ": and reported again";
    }
    EXPECT_EQ(images.getImageInst("IMAGE_RED")->width(), 4) << "what loaded is unharmed";
    ASSERT_TRUE(fonts.findFontInst("FONT_GOOD"));
    EXPECT_FALSE(images.findImageInst("IMAGE_NONE")) << "a missing id finds nothing";
    EXPECT_FALSE(rm.failureOf("IMAGE_NONE")) << "and is no failure: a later library may hold it";
}
