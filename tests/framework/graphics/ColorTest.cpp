/*
 * Checks the ways to make a colour: from channels between 0 and 1, from a packed 32-bit integer,
 * and by copying. The factories reject channels outside the range with an error naming the first
 * bad one, in the order alpha, red, green, blue.
 */
#include "framework/graphics/Color.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/TestSupport.h"

using framework::Color;

TEST(Color, FactoriesCheckChannelsInOrderAndNameTheFirstFailure) {
    struct Case {
        double a, r, g, b;
        const char* message;
    } cases[] = {
        {0.5, 1.5, -1, 0, "Red channel must be in the range [0.0, 1.0], was 1.5"},
        {2, 2, 2, 2, "Alpha channel must be in the range [0.0, 1.0], was 2"},
        {1, 0, -0.25, 3, "Green channel must be in the range [0.0, 1.0], was -0.25"},
        {0, 1, 1, 1.000001, "Blue channel must be in the range [0.0, 1.0], was 1.000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framework::test::errorOf<platform::ArgumentError>([&] { Color::ARGB(c.a, c.r, c.g, c.b); }),
                  c.message);
    }
    EXPECT_THROW(Color::RGB(0, 0, -0.5), platform::ArgumentError);
}

TEST(Color, AcceptedChannelsAreKeptAndNaNPasses) {
    // Comparisons with NaN are false, so it counts as neither below 0 nor above 1.
    Color c = Color::ARGB(0, 1, 0.25, NAN);
    EXPECT_EQ(c.alpha, 0);
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.green, 0.25);
    EXPECT_TRUE(std::isnan(c.blue));
    Color rgb = Color::RGB(0.1, 0.2, 0.3);
    EXPECT_EQ(rgb.alpha, 1);
    EXPECT_EQ(rgb.blue, 0.3);

    // A default colour has alpha 0, whereas RGB sets alpha to 1; copy takes alpha over too.
    Color plain;
    EXPECT_EQ(plain.alpha + plain.red + plain.green + plain.blue, 0);
    plain.copy(rgb);
    EXPECT_EQ(plain.green, 0.2);
    EXPECT_EQ(plain.alpha, 1);
}

TEST(Color, FromIntReadsEachByteUnsigned) {
    // The top bit makes this integer negative. Read unsigned, its alpha byte is 0x88 = 136; a
    // signed reading would give a negative alpha.
    Color half = Color::fromInt(static_cast<int32_t>(0x88000000u));
    EXPECT_DOUBLE_EQ(half.alpha, 136.0 / 255);
    EXPECT_EQ(half.red + half.green + half.blue, 0);
    Color white = Color::fromInt(-1);
    EXPECT_EQ(white.alpha, 1);
    EXPECT_EQ(white.red, 1);
    EXPECT_EQ(white.green, 1);
    EXPECT_EQ(white.blue, 1);
    Color mixed = Color::fromInt(0x00FF8001);
    EXPECT_EQ(mixed.alpha, 0);
    EXPECT_EQ(mixed.red, 1);
    EXPECT_DOUBLE_EQ(mixed.green, 128.0 / 255);
    EXPECT_DOUBLE_EQ(mixed.blue, 1.0 / 255);
}
