/*
 * Generates the id and loader headers from a four-row manifest and looks for exact pieces of their
 * text. The rows differ in their parts (colour only, alpha only, both, and an animation without
 * any), so the loader tables show how a part that is absent is written.
 */
#include "hixassets/IdHeaders.h"

#include <gtest/gtest.h>

namespace hixassets {
namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(IdHeadersTest, IdsAndLoaderRowsComeFromTheSameLines) {
    auto files = idHeaders(
        Manifest::parse("image IMAGE_SEEDS 414x65 1x9 rgb interim images/seeds.svg library\n"
                        "image IMAGE_BLANK 8x8 1x1 alpha interim images/blank.svg library\n"
                        "image IMAGE_EDITBOX 180x24 1x1 rgb+alpha interim images/editbox.svg library\n"
                        "reanim REANIM_SUN - - - interim animations/sun.rig library\n",
                        "m"));
    // The full set of headers comes out even though the manifest has only images and animations.
    ASSERT_EQ(files.size(), 10u);
    const std::string& images = files["HixImages.inc"];
    EXPECT_TRUE(has(images, "static constexpr const char* IMAGE_SEEDS = \"IMAGE_SEEDS\";"));
    EXPECT_TRUE(has(images, "std::array<const char*, 3> ALL"));
    const std::string& loader = files["HixImageLoader.inc"];
    // Colour parts are public, alpha parts private.
    size_t privateAt = loader.find("private:");
    size_t rgb = loader.find("IMAGE_EDITBOX_RGB_CLASS = \"HixImageLoader_IMAGE_EDITBOX_RGB_CLASS\"");
    size_t alpha = loader.find("IMAGE_EDITBOX_ALPHA_CLASS = \"HixImageLoader_IMAGE_EDITBOX_ALPHA_CLASS\"");
    ASSERT_NE(privateAt, std::string::npos);
    // find gives npos, the largest size_t, when nothing matches, so this also fails if the colour
    // class is absent.
    EXPECT_LT(rgb, privateAt);
    EXPECT_GT(alpha, privateAt);
    EXPECT_FALSE(has(loader, "IMAGE_BLANK_RGB_CLASS"));
    // The last two numbers are the rows and columns of the cels, 1x9 here. A part the image lacks
    // becomes nullptr in its place, as the alpha of IMAGE_SEEDS and the colour of IMAGE_BLANK
    // show.
    EXPECT_TRUE(has(loader, "{HixImages::IMAGE_SEEDS, IMAGE_SEEDS_RGB_CLASS, nullptr, 1, 9},"));
    EXPECT_TRUE(has(loader, "{HixImages::IMAGE_BLANK, nullptr, IMAGE_BLANK_ALPHA_CLASS, 1, 1},"));
    const std::string& reanims = files["HixReanimLoader.inc"];
    EXPECT_TRUE(reanims.starts_with("// Generated") &&
                has(reanims, "\nprivate:\n    static constexpr const char* "
                             "REANIM_SUN_CLASS = \"HixReanimLoader_REANIM_SUN_CLASS\";"));
    EXPECT_TRUE(has(reanims, "{HixReanims::REANIM_SUN, REANIM_SUN_CLASS},"));
    // A kind without rows still gets its array, with a length of 0, so code that uses ALL
    // compiles.
    EXPECT_TRUE(has(files["HixSounds.inc"], "std::array<const char*, 0> ALL"));
}

} // namespace
} // namespace hixassets
