/*
 * Checks that flag masks match on a single common bit and that enum members are compared as
 * objects, not by name.
 */
#include "framework/utils/Flags.h"

#include <gtest/gtest.h>

#include "framework/utils/CEnum.h"

namespace {

struct TestFlags : framework::Flags {};

struct Shape : framework::CEnum {
    explicit Shape(const char* n) : CEnum(n) {}
    static const Shape CIRCLE;
    static const Shape BOX;
};
const Shape Shape::CIRCLE("CIRCLE");
const Shape Shape::BOX("BOX");

} // namespace

TEST(Flags, AnyBitOfTheMaskCounts) {
    TestFlags f;
    EXPECT_FALSE(f.hasFlags(0xFFFFFFFF));
    f.setFlags(0b0111);
    // Leaves 0b0100, which shares one bit with 0b0110 and none with 0b0011.
    f.clearFlags(0b0011);
    EXPECT_TRUE(f.hasFlags(0b0110));
    EXPECT_FALSE(f.hasFlags(0b0011));
    EXPECT_FALSE(f.hasFlags(0)) << "a mask of 0 is never set";
}

TEST(CEnum, MembersCompareByIdentityAndKnowTheirNames) {
    const framework::CEnum& a = Shape::CIRCLE;
    EXPECT_TRUE(a == Shape::CIRCLE);
    EXPECT_FALSE(a == Shape::BOX);
    EXPECT_EQ(Shape::BOX.name, "BOX");
}
