#include "framework/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include "platform/Package.h"
#include "platform/Png.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/images/ImageManager.h"

using namespace hixtest;
using framework::ImageDescriptor;
using framework::ResourceManager;
using framework::test::errorOf;

namespace {

// A library over a package: every entry "<id>.png" is an image row.
class PackageLibrary : public framework::ResourceLibrary {
public:
    explicit PackageLibrary(std::shared_ptr<platform::Package> package) : mPackage(std::move(package)) {}
    std::shared_ptr<framework::ResourceObject> getResource(const std::string& id) override {
        std::string entry = id + ".png";
        if (!mPackage->contains(entry)) {
            return nullptr;
        }
        ++lookups;
        auto package = mPackage;
        return std::make_shared<ImageDescriptor>(
            [package, entry] { return platform::decodePng(package->entry(entry), entry); });
    }
    int lookups = 0;

private:
    std::shared_ptr<platform::Package> mPackage;
};

std::vector<uint8_t> png(int w, int h, uint32_t argb) {
    return platform::encodePng(platform::Bitmap(w, h, true, argb));
}

struct LibraryFixture : AppFixture {
    LibraryFixture() {
        platform::PackageWriter writer;
        writer.add("IMAGE_RED.png", png(4, 2, 0xFFFF0000));
        writer.add("IMAGE_SHADOWED.png", png(8, 8, 0xFF00FF00));
        writer.add("IMAGE_BROKEN.png", std::vector<uint8_t>{1, 2, 3});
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
    EXPECT_EQ(f.library->lookups, 1) << "the library's row is consulted only for the first request";
    EXPECT_EQ(first->pixels().getPixel32(3, 1), 0xFFFF0000u);
}

TEST(ResourceManager, MissesAndWrongKindsNameTheId) {
    LibraryFixture f;
    f.loadLibrary();
    auto& images = f.app->imageManager();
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
        if (c.bytes.empty()) {
            std::filesystem::remove(f.dir.path() / "resources.pak");
        } else {
            f.dir.write("resources.pak", c.bytes);
        }
        platform::log::Capture capture;
        f.loadLibrary();
        auto& rm = f.app->resourceManager();
        EXPECT_TRUE(rm.isLoading()) << c.what;
        EXPECT_TRUE(rm.hasFailed()) << c.what;
        EXPECT_LT(rm.getPercentageLoaded(), 1) << c.what;
        EXPECT_TRUE(capture.contains("[ERROR]: Unable to load resource library 'resources.pak'")) << c.what;
    }
}
