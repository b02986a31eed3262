/*
 * These tests check how a part's remaining health selects its wear look, and how a zombie kind
 * number finds its table row. Neither needs a board or the application.
 */
#include "games/hix/logic/Zombies/ZombieKind.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

namespace hix::test {
namespace {

struct WearCase {
    const char* part;
    int maxHealth;
    int health;
    int index;
};

// The wear look changes at two thirds and one third of the part's starting health.
const WearCase kWear[] = {
    {"cone", 370, 370, 0},       {"cone", 370, 247, 0},       {"cone", 370, 246, 1},
    {"cone", 370, 124, 1},       {"cone", 370, 123, 2},       {"cone", 370, 0, 2},
    {"pail/door", 1100, 734, 0}, {"pail/door", 1100, 733, 1}, {"pail/door", 1100, 367, 1},
    {"pail/door", 1100, 366, 2}, {"helmet", 2800, 1867, 0},   {"helmet", 2800, 1866, 1},
    {"helmet", 2800, 934, 1},    {"helmet", 2800, 933, 2},    {"paper", 150, 100, 0},
    {"paper", 150, 99, 1},       {"paper", 150, 50, 1},       {"paper", 150, 49, 2},
};

TEST(ZombieKind, WearIndexFollowsThirdsOfTheStartingHealth) {
    for (const WearCase& c : kWear) {
        // The first number of a table row is the starting health, but DamageIndex takes the
        // current health first. Exactly two thirds or one third keeps the better look: for 150,
        // 100 gives 0 and 99 gives 1.
        EXPECT_EQ(ZombieKind::DamageIndex(c.health, c.maxHealth), c.index) << c.part << " at " << c.health;
    }
}

TEST(ZombieKind, RowsAreFoundByKindAndUnknownKindsRefused) {
    for (int kind = 0; kind < ZombieKind::COUNT; ++kind) {
        EXPECT_EQ(ZombieKind::Of(kind).kind, kind);
    }
    // The values just outside the range, on either side, must throw rather than read past the
    // table.
    EXPECT_THROW(ZombieKind::Of(-1), platform::ArgumentError);
    EXPECT_THROW(ZombieKind::Of(ZombieKind::COUNT), platform::ArgumentError);
}

} // namespace
} // namespace hix::test
