/*
 * These tests check the resource table that HixResources builds from a package: one row of the
 * right descriptor type for each catalogue id, bound to assets named by the loaders' tables. Most
 * of them use a package of one-byte placeholders made from those same tables, since filling the
 * table decodes nothing. The rest check the loader tables directly, the lifetime of sound bytes,
 * the listing printed for an unknown id and the error for absent assets.
 */
#include "games/hix/resources/HixResources.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "platform/Log.h"
#include "platform/Package.h"

#include "framework/TestSupport.h"
#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/particles/ByteParticleDescriptor.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/sound/SoundDescriptor.h"

#include "games/hix/resources/HixFontLoader.h"
#include "games/hix/resources/HixImageLoader.h"
#include "games/hix/resources/HixParticleLoader.h"
#include "games/hix/resources/HixReanimLoader.h"
#include "games/hix/resources/HixSoundLoader.h"

#include "hixassets/Manifest.h"

namespace hix {
namespace {

using framework::test::errorOf;

// Every asset name the loaders bind, in the order they bind them.
std::vector<std::string> assetNames() {
    std::vector<std::string> names;
    // An image row has a colour part, an alpha part or both, and an absent part is null, so one
    // row adds one or two names. Colour comes before alpha.
    for (const auto& r : HixImageLoader::ROWS) {
        for (const char* part : {r.rgb, r.alpha}) {
            if (part) {
                names.emplace_back(part);
            }
        }
    }
    // The other four kinds have exactly one asset per row, so one generic helper serves their
    // different row types.
    auto add = [&](const auto& rows) {
        for (const auto& r : rows) {
            names.emplace_back(r.asset);
        }
    };
    add(HixSoundLoader::ROWS);
    add(HixFontLoader::ROWS);
    add(HixReanimLoader::ROWS);
    add(HixParticleLoader::ROWS);
    return names;
}

// The number of ids the catalogue's manifest lists, which the table holds one row each of.
size_t manifestRows() {
    // The manifest is read once and its count kept, as several tests ask for it.
    static const size_t rows =
        hixassets::Manifest::read(std::filesystem::path(HIX_SOURCE_DIR) / "assets/manifest.txt")
            .rows()
            .size();
    return rows;
}

// A package holding a placeholder byte for every asset but those left out: nothing is decoded
// while the table is filled, so the bytes need not be real assets.
std::shared_ptr<platform::Package> packageWithout(const std::set<std::string>& leftOut = {}) {
    platform::PackageWriter writer;
    for (const auto& name : assetNames()) {
        if (!leftOut.count(name)) {
            writer.add(name, std::vector<uint8_t>{0});
        }
    }
    return platform::Package::parse(writer.finish());
}

// Checks that each id has a row and that the row is of the given descriptor type; the cast gives
// null for another type. A missing id ends this call only, so the other kinds are still checked by
// the caller.
template <class Descriptor, size_t N>
void expectRowsOf(const HixResources& library, const std::array<const char*, N>& ids, const char* prefix) {
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(std::string_view(id).starts_with(prefix));
        auto it = library.table().find(id);
        ASSERT_NE(it, library.table().end());
        EXPECT_TRUE(std::dynamic_pointer_cast<Descriptor>(it->second));
    }
}

TEST(HixResourcesTest, HoldsOneRowOfTheRightKindForEveryId) {
    HixResources library(packageWithout());
    EXPECT_EQ(library.table().size(), manifestRows());
    // The declared constant is checked apart from the table's real size, so neither can drift from
    // the manifest unnoticed.
    EXPECT_EQ(HixResources::ROW_COUNT, manifestRows());
    expectRowsOf<framework::ImageDescriptor>(library, HixImages::ALL, "IMAGE_");
    expectRowsOf<framework::SoundDescriptor>(library, HixSounds::ALL, "SOUND_");
    expectRowsOf<framework::ByteFontDescriptor>(library, HixFonts::ALL, "");
    expectRowsOf<framework::ByteReanimDescriptor>(library, HixReanims::ALL, "REANIM_");
    expectRowsOf<framework::ByteParticleDescriptor>(library, HixParticles::ALL, "PARTICLE_");
    EXPECT_STREQ(HixImages::IMAGE_AWARDGLOW, "IMAGE_AWARDGLOW");
    EXPECT_STREQ(HixFonts::RAVI_REDOVAZOZIDUZ28, "RAVI_REDOVAZOZIDUZ28");
    EXPECT_STREQ(HixParticles::PARTICLE_ZOMBIEPOLEVALUTHEAD, "PARTICLE_ZOMBIEPOLEVALUTHEAD");
}

// A sound row reads its bytes in the package, which it keeps alive, rather than a copy of them.
TEST(HixResourcesTest, SoundRowsAreViewsOfThePackage) {
    std::shared_ptr<platform::Package> package = packageWithout();
    // The address is noted while the test still owns the package, to be compared once both the
    // package and the library have been let go.
    std::span<const uint8_t> entry = package->entry(HixSoundLoader::SOUND_AWOOGA_CLASS);
    auto library = std::make_unique<HixResources>(package);
    package.reset();
    auto row = std::dynamic_pointer_cast<framework::SoundDescriptor>(library->table().at("SOUND_AWOOGA"));
    // From here the row is the only owner left. If it did not hold the package, the reads below
    // would touch freed memory.
    library.reset();
    ASSERT_TRUE(row);
    // Equal addresses show that the row refers to the package's bytes; equal contents alone would
    // not rule out a copy.
    EXPECT_EQ(row->bytes().data(), entry.data());
    EXPECT_EQ(row->bytes().size(), 1u);
    EXPECT_EQ(row->bytes()[0], 0) << "the package lives as long as the row";
}

TEST(HixResourcesTest, AssetsAreNamedAfterLoaderAndConstant) {
    EXPECT_STREQ(HixImageLoader::IMAGE_AWARDGLOW_RGB_CLASS, "HixImageLoader_IMAGE_AWARDGLOW_RGB_CLASS");
    EXPECT_STREQ(HixSoundLoader::SOUND_AWOOGA_CLASS, "HixSoundLoader_SOUND_AWOOGA_CLASS");
    EXPECT_STREQ(HixFontLoader::FONT_PICO129_CLASS, "HixFontLoader_FONT_PICO129_CLASS");
    EXPECT_STREQ(HixParticleLoader::PARTICLE_AWARD_CLASS, "HixParticleLoader_PARTICLE_AWARD_CLASS");
    std::vector<std::string> names = assetNames();
    // The image count is in parts, not rows: 592 rows with colour only, 6 with alpha only and 12
    // with both give 592 + 6 + 24 = 622.
    EXPECT_EQ(names.size(), 622u + 96 + 12 + 29 + 59);
    // A set drops duplicates, so equal sizes mean that no two rows share an asset name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(HixResourcesTest, ImageRowsHaveThePartsAndCelsOfTheCatalogue) {
    int rgbOnly = 0, both = 0, alphaOnly = 0, multiCel = 0;
    for (const auto& r : HixImageLoader::ROWS) {
        // Each condition adds 1 when true, so the first three counters sort the rows by the parts
        // they have.
        rgbOnly += r.rgb && !r.alpha;
        both += r.rgb && r.alpha;
        alphaOnly += !r.rgb && r.alpha;
        // An image is a grid of cels, and a single row can hold several: the level numbers are 1
        // by 10, the tombstones 4 by 5.
        multiCel += r.rows * r.cols > 1;
    }
    EXPECT_EQ(rgbOnly, 592);
    EXPECT_EQ(both, 12);
    EXPECT_EQ(alphaOnly, 6);
    EXPECT_EQ(multiCel, 18);
    struct Expected {
        const char* id;
        bool rgb, alpha;
        int rows, cols;
    };
    // A sample of rows covering each mix of parts, with grids that are one cel, one row, one
    // column or several of both.
    const Expected rows[] = {
        {"IMAGE_AWARDGLOW", true, false, 1, 1},    {"IMAGE_BLANK", false, true, 1, 1},
        {"IMAGE_CONVEYORBELT", true, false, 6, 1}, {"IMAGE_TOMBSTONES", true, true, 4, 5},
        {"IMAGE_SCARY_POT", true, false, 2, 3},    {"IMAGE_SELECTORSCREEN_LEVELNUMBERS", true, false, 1, 10},
        {"IMAGE_FONT_PICO129", false, true, 1, 1}, {"IMAGE_RAVI_REDOVAZOZIDUZ28", true, false, 1, 1},
        {"IMAGE_ZOMBIESWON", true, true, 1, 1},    {"IMAGE_VASE_CHUNKS", true, false, 3, 9},
    };
    for (const auto& e : rows) {
        SCOPED_TRACE(e.id);
        auto it = std::find_if(HixImageLoader::ROWS.begin(), HixImageLoader::ROWS.end(),
                               [&](const auto& r) { return std::string_view(r.id) == e.id; });
        ASSERT_NE(it, HixImageLoader::ROWS.end());
        EXPECT_EQ(it->rgb != nullptr, e.rgb);
        EXPECT_EQ(it->alpha != nullptr, e.alpha);
        EXPECT_EQ(it->rows, e.rows);
        EXPECT_EQ(it->cols, e.cols);
    }
}

TEST(HixResourcesTest, AnswersTheSameRowEveryTime) {
    HixResources library(packageWithout());
    auto row = library.getResource("IMAGE_AWARDGLOW");
    EXPECT_TRUE(std::dynamic_pointer_cast<framework::ImageDescriptor>(row));
    // Compares the pointers, so a second lookup has to return the same object and not an equal new
    // one.
    EXPECT_EQ(library.getResource("IMAGE_AWARDGLOW"), row);
}

TEST(HixResourcesTest, AMissListsEveryIdWhenTheDebugOutputIsOn) {
    HixResources library(packageWithout());
    // Keeps the long listings off the console; the capture below still receives them.
    platform::log::setStderr(false);
    for (bool on : {true, false}) {
        // The switch is static and applies to every library, so it also affects the one built
        // above.
        HixResources::setDebugOutput(on);
        for (const char* id : {"IMAGE_NOTHING", ""}) {
            SCOPED_TRACE(id);
            platform::log::Capture capture;
            EXPECT_EQ(library.getResource(id), nullptr);
            // With the output off, a miss still answers null but writes nothing.
            if (!on) {
                EXPECT_TRUE(capture.lines().empty());
                continue;
            }
            // Each id takes two lines, itself and an empty one, which is why the loop steps by
            // two.
            ASSERT_EQ(capture.lines().size(), 2 * manifestRows());
            std::set<std::string> listed;
            for (size_t i = 0; i < capture.lines().size(); i += 2) {
                listed.insert(capture.lines()[i]);
                EXPECT_EQ(capture.lines()[i + 1], "");
            }
            // The set has as many entries as the manifest has ids, so none is listed twice.
            EXPECT_EQ(listed.size(), manifestRows());
            EXPECT_TRUE(listed.count("PARTICLE_AWARD"));
        }
    }
    HixResources::setDebugOutput(false);
}

TEST(HixResourcesTest, APackageWithoutSomeAssetsIsRefusedNamingThem) {
    // One image and one sound are left out, so the error has to gather absences across loaders
    // instead of stopping at the first. They are named in binding order, images before sounds.
    auto package =
        packageWithout({HixImageLoader::IMAGE_AWARDGLOW_RGB_CLASS, HixSoundLoader::SOUND_AWOOGA_CLASS});
    EXPECT_EQ(errorOf([&] { HixResources library(package); }),
              "The resource library lacks 2 of its assets: HixImageLoader_IMAGE_AWARDGLOW_RGB_CLASS, "
              "HixSoundLoader_SOUND_AWOOGA_CLASS");
}

TEST(HixResourcesTest, HoldsTheIdsTheLawnAndScreensName) {
    HixResources library(packageWithout());
    for (const char* id :
         {"REANIM_HAMMER", "PARTICLE_VASESHATTER", "PARTICLE_VASESHATTERLEAF", "PARTICLE_VASESHATTERZOMBIE",
          "PARTICLE_SCREENFLASH", "PARTICLE_PLANTING", "PARTICLE_SEEDPACKETPICK", "REANIM_SODROLL",
          "REANIM_ZOMBIE_CHARRED", "IMAGE_REANIM_ZOMBIE_PAPER_MADHEAD", "IMAGE_WALLNUT_BOWLINGSTRIPE",
          "SOUND_BLEEP", "FONT_HOUSEOFTERROR16", "RAVI_REDOVAZOZIDUZ28",
          "FONT_DWARVENRUVCRAFT36GREENINSET"}) {
        // Lookups go by string, so the compiler can't catch a wrong id; a miss answers null and
        // fails here with its name.
        EXPECT_TRUE(library.getResource(id)) << id;
    }
}

} // namespace
} // namespace hix
