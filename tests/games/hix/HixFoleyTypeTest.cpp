/*
 * Compares the game's table of sound kinds with the sound catalogue and with expected values. The
 * first test walks the table in both directions: each variation must be a catalogue id, and the
 * ids left over must be exactly the known ones. The others pin pitch range, flags and variations
 * of chosen kinds, with the flags turned into a plain number so that a mismatch is easy to read.
 */
#include "games/hix/HixFoleyType.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "games/hix/resources/HixSounds.h"

namespace hix {
namespace {

// The flag bits of a kind, as a number.
uint32_t bitsOf(const framework::FoleyFlags& flags) {
    uint32_t bits = 0;
    // Asks for one bit at a time, from 1 up to DONT_REPEAT; a kind with the bits 1, 2 and 4 gives
    // 7.
    for (uint32_t bit = 1; bit <= framework::FoleyFlags::DONT_REPEAT; bit <<= 1) {
        bits |= flags.hasFlags(bit) ? bit : 0;
    }
    return bits;
}

bool isSoundId(const std::string& id) {
    // The id is a std::string, so this compares the text and not the pointers of the catalogue.
    return std::any_of(HixSounds::ALL.begin(), HixSounds::ALL.end(), [&](const char* s) { return id == s; });
}

TEST(HixFoleyTypeTest, EveryKindNamesSoundsOfTheCatalogue) {
    std::set<std::string> names;
    std::set<const framework::FoleyType*> kinds;
    std::set<std::string> used;
    for (const auto& [name, type] : HixFoleyType::ALL) {
        // Adds the kind's name to failures inside the loop.
        SCOPED_TRACE(std::string(name));
        names.emplace(name);
        kinds.insert(type);
        ASSERT_FALSE(type->variations().empty());
        for (const auto& id : type->variations()) {
            EXPECT_TRUE(isSoundId(id)) << id;
            used.insert(id);
        }
    }
    // Sets drop duplicates, so a row that repeats a name or points to the same kind as another
    // adds nothing to these sizes.
    EXPECT_EQ(names.size(), 63u);
    EXPECT_EQ(kinds.size(), 63u);
    // The six sounds no kind plays; with BLEEP in the table every other id is named.
    std::set<std::string> unused;
    for (const char* id : HixSounds::ALL) {
        if (!used.count(id)) {
            unused.insert(id);
        }
    }
    // Exact equality works both ways: a new sound without a kind fails, and so does a listed one
    // that a kind begins to use.
    EXPECT_EQ(unused,
              (std::set<std::string>{"SOUND_BUTTONCLICK", "SOUND_EXPLOSION", "SOUND_LOADINGBAR_FLOWER",
                                     "SOUND_LOADINGBAR_ZOMBIE", "SOUND_PRIZE", "SOUND_THROW4"}));
}

TEST(HixFoleyTypeTest, TheMenuHoverKindExists) {
    EXPECT_EQ(HixFoleyType::BLEEP.variations(), std::vector<std::string>{"SOUND_BLEEP"});
    EXPECT_EQ(HixFoleyType::BLEEP.pitchRange(), 0);
    EXPECT_EQ(bitsOf(HixFoleyType::BLEEP.flags()), 0u);
}

TEST(HixFoleyTypeTest, RowsKeepTheirPitchFlagsAndWeights) {
    struct Expected {
        const framework::FoleyType& type;
        double pitch;
        uint32_t flags;
        // Order and repeats count. SQUASH_HMM names its first sound twice among three entries, so
        // that sound holds two thirds of the list.
        std::vector<std::string> variations;
    };
    const Expected rows[] = {
        {HixFoleyType::DIGGER, 0, 7, {"SOUND_DIGGER_ZOMBIE"}},
        {HixFoleyType::GRAVEBUSTERCHOMP, 0, 4, {"SOUND_GRAVEBUSTERCHOMP"}},
        {HixFoleyType::RIDARIDOZSHORT,
         0,
         16,
         {"SOUND_RIDARIDOZSHORT1", "SOUND_RIDARIDOZSHORT2", "SOUND_RIDARIDOZSHORT3"}},
        {HixFoleyType::RIDARIDOZEXTRALONG,
         0,
         16,
         {"SOUND_RIDARIDOZEXTRALONG1", "SOUND_RIDARIDOZEXTRALONG2", "SOUND_RIDARIDOZEXTRALONG3"}},
        {HixFoleyType::SQUASH_HMM, 2, 0, {"SOUND_SQUASH_HMM", "SOUND_SQUASH_HMM", "SOUND_SQUASH_HMM2"}},
        {HixFoleyType::NEWSPAPER_RARRGH,
         -2,
         0,
         {"SOUND_NEWSPAPER_RARRGH", "SOUND_NEWSPAPER_RARRGH2", "SOUND_NEWSPAPER_RARRGH2"}},
        {HixFoleyType::VASE_BREAKING, -5, 0, {"SOUND_VASE_BREAKING"}},
        {HixFoleyType::SPAWN_SUN, 10, 0, {"SOUND_THROW1"}},
        {HixFoleyType::USE_SHOVEL, 0, 0, {"SOUND_PLANT2"}},
        {HixFoleyType::SWING, 2, 0, {"SOUND_SWING"}},
        {HixFoleyType::BONK, 2, 0, {"SOUND_BONK"}},
    };
    for (const auto& e : rows) {
        SCOPED_TRACE(e.variations.front());
        // The sign is part of the value: -2 and 2 are different ranges here.
        EXPECT_EQ(e.type.pitchRange(), e.pitch);
        EXPECT_EQ(bitsOf(e.type.flags()), e.flags);
        EXPECT_EQ(e.type.variations(), e.variations);
    }
    EXPECT_EQ(HixFoleyType::GROAN.variations(), HixFoleyType::BRAINS.variations());
    // Equal sounds do not make them one kind; the two must remain separate objects.
    EXPECT_NE(&HixFoleyType::GROAN, &HixFoleyType::BRAINS);
}

} // namespace
} // namespace hix
