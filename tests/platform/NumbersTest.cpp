/*
 * Pins the number conversions with tables of inputs and results: wrapping to 32 bits, reading a
 * number from text, printing one and rounding. The tests share nothing, and many rows sit on a
 * limit where a plain cast or a standard library call would answer differently.
 */
#include "platform/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace platform;

TEST(Numbers, ToInt32TruncatesWrapsAndZeroesNaN) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{2.9, 2},
                 {-2.9, -2},
                 {NAN, 0},
                 {INFINITY, 0},
                 {-INFINITY, 0},
                 {2147483648.0, INT32_MIN},
                 {4294967297.0, 1},
                 {-2147483649.0, INT32_MAX},
                 {-0.5, 0},
                 {2147483647.9, INT32_MAX},
                 {-2147483648.9, INT32_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.in), c.out) << c.in;
    }
    EXPECT_EQ(toUint32(-1), 0xFFFFFFFFu);
    EXPECT_EQ(toUint32(4294967296.0 + 5), 5u);
}

// Reads as far as the text makes a number: "1e" has no exponent digits and gives 1, "0x10" stops
// at the x and gives 0.
TEST(Numbers, ParseFloatPrefixIsLenient) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {{"250ms", 250}, {"  1e3", 1000}, {"-.5x", -0.5}, {"3.", 3},        {"1e", 1},
                 {"+7", 7},      {"\n\t12", 12},  {"0x10", 0},    {"1.5e-2", 0.015}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(parseFloatPrefix(c.in), c.out) << c.in;
    }
    for (const char* bad : {"", "abc", ".", "-", "e5", " "}) {
        // NaN is unequal to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(parseFloatPrefix(bad))) << bad;
    }
    EXPECT_EQ(parseFloatPrefix("-Infinity and more"), -INFINITY);
}

TEST(Numbers, ParseFiniteDecimalTakesTheWholeTextOrNothing) {
    // An empty {} means no value: unlike the prefix reader, this one refuses a leading plus,
    // spaces, leftovers and overflow such as 1e999.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12},  {"-0.5", -0.5}, {".5", 0.5},   {"1e3", 1000}, {"2.5E-1", 0.25}, {"", {}},
        {"-", {}},   {"+1", {}},     {" 1", {}},    {"1 ", {}},    {"1e", {}},       {"0x10", {}},
        {"inf", {}}, {"nan", {}},    {"1e999", {}}, {"1,5", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseFiniteDecimal(text), expected) << "'" << text << "'";
    }
}

// Exponents begin at 1e21 and at 1e-7; 1e20 and 0.000001 are still written out. Negative zero
// loses its sign.
TEST(Numbers, FormatNumberMatchesTheRuntimeText) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {{3, "3"},
                 {-0.0, "0"},
                 {0.1, "0.1"},
                 {1.5, "1.5"},
                 {-2.25, "-2.25"},
                 {1e21, "1e+21"},
                 {1e20, "100000000000000000000"},
                 {1e-7, "1e-7"},
                 {0.000001, "0.000001"},
                 {123456789.125, "123456789.125"},
                 {NAN, "NaN"},
                 {-INFINITY, "-Infinity"},
                 {1.2345e-10, "1.2345e-10"},
                 {2.5e25, "2.5e+25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.in), c.out) << c.in;
    }
}

TEST(Numbers, RoundHalfUp) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Halves go toward positive infinity; std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(2.49), 2);
}

TEST(Numbers, Int32ArgCutsRealsAndWrapsWideIntegers) {
    // The parameter type makes each call convert implicitly, as a caller's argument would.
    auto take = [](Int32Arg value) { return int32_t(value); };
    EXPECT_EQ(take(7), 7);
    EXPECT_EQ(take(2.9), 2);
    EXPECT_EQ(take(-2.9f), -2);
    EXPECT_EQ(take(NAN), 0);
    EXPECT_EQ(take(4294967297.0), 1);
    EXPECT_EQ(take(int64_t{4294967298}), 2);
}
