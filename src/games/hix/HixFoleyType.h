/*
 * Keeps the sound effect kinds in one table that is expanded with a different ROW macro for each
 * purpose: here to declare a constant per row and to count the rows, and in the source file to
 * define the constants and fill ALL. A new row is therefore enough to add a kind, and the
 * application's walk over ALL loads it. The sound ids are only tokens in the table, and the
 * expansions here discard them, so including this header does not require the header that declares
 * HixSounds; the file that defines the kinds does.
 */
#pragma once

#include <array>
#include <string_view>

#include "framework/resources/foley/FoleyType.h"

// Every kind of sound effect as one row: the kind's name, its pitch range, its flags (FoleyFlags
// bits), then the sound ids one play picks from (an id listed twice is picked twice as often).
// HixFoleyType.cpp makes each kind from its row; nothing lists the kinds again.
#define HIX_FOLEY_TYPE_ROWS(ROW)                                                                             \
    ROW(SUN, 10, 0, HixSounds::SOUND_POINTS1, HixSounds::SOUND_POINTS2, HixSounds::SOUND_POINTS3,            \
        HixSounds::SOUND_POINTS4, HixSounds::SOUND_POINTS5)                                                  \
    ROW(DIGGER, 0, FoleyFlags::LOOP | FoleyFlags::ONE_AT_A_TIME | FoleyFlags::MUTE_ON_PAUSE,                 \
        HixSounds::SOUND_DIGGER_ZOMBIE)                                                                      \
    ROW(SQUASH_HMM, 2, 0, HixSounds::SOUND_SQUASH_HMM, HixSounds::SOUND_SQUASH_HMM,                          \
        HixSounds::SOUND_SQUASH_HMM2)                                                                        \
    ROW(SPLAT, 10, 0, HixSounds::SOUND_SPLAT, HixSounds::SOUND_SPLAT2, HixSounds::SOUND_SPLAT3)              \
    ROW(THUMP, 2, 0, HixSounds::SOUND_GARGANTUAR_THUMP)                                                      \
    ROW(CHERRYBOMB, 0, 0, HixSounds::SOUND_CHERRYBOMB)                                                       \
    ROW(JUICY, 2, 0, HixSounds::SOUND_JUICY)                                                                 \
    ROW(SHOVEL, 5, 0, HixSounds::SOUND_SHOVEL)                                                               \
    ROW(CHOMP, 0, 0, HixSounds::SOUND_CHOMP, HixSounds::SOUND_CHOMP2)                                        \
    ROW(CHOMP_SOFT, 4, 0, HixSounds::SOUND_CHOMPSOFT)                                                        \
    ROW(FROZEN, 0, 0, HixSounds::SOUND_FROZEN)                                                               \
    ROW(LAWNMOWER, 10, 0, HixSounds::SOUND_LAWNMOWER)                                                        \
    ROW(THROW, 10, 0, HixSounds::SOUND_THROW1, HixSounds::SOUND_THROW2, HixSounds::SOUND_THROW3)             \
    ROW(SPAWN_SUN, 10, 0, HixSounds::SOUND_THROW1)                                                           \
    ROW(PLANT, 0, 0, HixSounds::SOUND_PLANT, HixSounds::SOUND_PLANT2)                                        \
    ROW(LIMBS_POP, 10, 0, HixSounds::SOUND_LIMBS_POP1, HixSounds::SOUND_LIMBS_POP2,                          \
        HixSounds::SOUND_LIMBS_POP3, HixSounds::SOUND_LIMBS_POP4, HixSounds::SOUND_LIMBS_POP5)               \
    ROW(BIGCHOMP, -2, 0, HixSounds::SOUND_BIGCHOMP)                                                          \
    ROW(SNOW_PEA_SPARKLES, 10, 0, HixSounds::SOUND_SNOW_PEA_SPARKLES)                                        \
    ROW(DROP, 0, 0, HixSounds::SOUND_TAP2)                                                                   \
    ROW(USE_SHOVEL, 0, 0, HixSounds::SOUND_PLANT2)                                                           \
    ROW(PAUSE, 0, 0, HixSounds::SOUND_PAUSE)                                                                 \
    ROW(HUGEWAVE, 0, 0, HixSounds::SOUND_HUGEWAVE)                                                           \
    ROW(BUZZER, 0, 0, HixSounds::SOUND_BUZZER)                                                               \
    ROW(SEEDLIFT, 0, 0, HixSounds::SOUND_SEEDLIFT)                                                           \
    ROW(ROLL_IN, 0, 0, HixSounds::SOUND_ROLL_IN)                                                             \
    ROW(GRAVEBUTTON, 0, 0, HixSounds::SOUND_GRAVEBUTTON)                                                     \
    ROW(SIREN, 0, 0, HixSounds::SOUND_SIREN)                                                                 \
    ROW(GRASS_STEP, 0, 0, HixSounds::SOUND_GRASSSTEP)                                                        \
    ROW(TAP, 0, 0, HixSounds::SOUND_TAP)                                                                     \
    ROW(GROAN, 0, 0, HixSounds::SOUND_GROAN, HixSounds::SOUND_GROAN2, HixSounds::SOUND_GROAN3,               \
        HixSounds::SOUND_GROAN4, HixSounds::SOUND_GROAN5, HixSounds::SOUND_GROAN6)                           \
    ROW(BRAINS, 0, 0, HixSounds::SOUND_GROAN, HixSounds::SOUND_GROAN2, HixSounds::SOUND_GROAN3,              \
        HixSounds::SOUND_GROAN4, HixSounds::SOUND_GROAN5, HixSounds::SOUND_GROAN6)                           \
    ROW(BOWLINGIMPACT, -3, 0, HixSounds::SOUND_BOWLINGIMPACT)                                                \
    ROW(ZOMBIE_FALLING, 10, 0, HixSounds::SOUND_ZOMBIE_FALLING_1, HixSounds::SOUND_ZOMBIE_FALLING_2)         \
    ROW(PUFF, 10, 0, HixSounds::SOUND_PUFF)                                                                  \
    ROW(FUME, 10, 0, HixSounds::SOUND_FUME)                                                                  \
    ROW(VASE_BREAKING, -5, 0, HixSounds::SOUND_VASE_BREAKING)                                                \
    ROW(SHIELD_HIT, 10, 0, HixSounds::SOUND_SHIELDHIT, HixSounds::SOUND_SHIELDHIT2)                          \
    ROW(SWING, 2, 0, HixSounds::SOUND_SWING)                                                                 \
    ROW(BONK, 2, 0, HixSounds::SOUND_BONK)                                                                   \
    ROW(GRAVEBUSTERCHOMP, 0, FoleyFlags::MUTE_ON_PAUSE, HixSounds::SOUND_GRAVEBUSTERCHOMP)                   \
    ROW(REVERSE_EXPLOSION, 0, 0, HixSounds::SOUND_REVERSE_EXPLOSION)                                         \
    ROW(PLASTIC_HIT, 5, 0, HixSounds::SOUND_PLASTICHIT, HixSounds::SOUND_PLASTICHIT2)                        \
    ROW(PLANTGROW, -2, 0, HixSounds::SOUND_PLANTGROW)                                                        \
    ROW(NEWSPAPER_RARRGH, -2, 0, HixSounds::SOUND_NEWSPAPER_RARRGH, HixSounds::SOUND_NEWSPAPER_RARRGH2,      \
        HixSounds::SOUND_NEWSPAPER_RARRGH2)                                                                  \
    ROW(NEWSPAPER_RIP, -2, 0, HixSounds::SOUND_NEWSPAPER_RIP)                                                \
    ROW(GRAVESTONE_RUMBLE, 10, 0, HixSounds::SOUND_GRAVESTONE_RUMBLE)                                        \
    ROW(DIRT_RISE, 5, 0, HixSounds::SOUND_DIRT_RISE)                                                         \
    ROW(EVILLAUGH, 5, 0, HixSounds::SOUND_EVILLAUGH)                                                         \
    ROW(SCREAM, 0, 0, HixSounds::SOUND_SCREAM)                                                               \
    ROW(RIDARIDOZSHORT, 0, FoleyFlags::DONT_REPEAT, HixSounds::SOUND_RIDARIDOZSHORT1,                        \
        HixSounds::SOUND_RIDARIDOZSHORT2, HixSounds::SOUND_RIDARIDOZSHORT3)                                  \
    ROW(RIDARIDOZLONG, 0, FoleyFlags::DONT_REPEAT, HixSounds::SOUND_RIDARIDOZLONG1,                          \
        HixSounds::SOUND_RIDARIDOZLONG2, HixSounds::SOUND_RIDARIDOZLONG3)                                    \
    ROW(RIDARIDOZEXTRALONG, 0, FoleyFlags::DONT_REPEAT, HixSounds::SOUND_RIDARIDOZEXTRALONG1,                \
        HixSounds::SOUND_RIDARIDOZEXTRALONG2, HixSounds::SOUND_RIDARIDOZEXTRALONG3)                          \
    ROW(RIDARIDOZCRAZY, 0, 0, HixSounds::SOUND_RIDARIDOZCRAZY)                                               \
    ROW(RIDARIDOZSCREAM, 0, 0, HixSounds::SOUND_RIDARIDOZSCREAM)                                             \
    ROW(RIDARIDOZSCREAM2, 0, 0, HixSounds::SOUND_RIDARIDOZSCREAM2)                                           \
    ROW(READYSETPLANT, 0, 0, HixSounds::SOUND_READYSETPLANT)                                                 \
    ROW(AWOOGA, 0, 0, HixSounds::SOUND_AWOOGA)                                                               \
    ROW(FINALWAVE, 0, 0, HixSounds::SOUND_FINALWAVE)                                                         \
    ROW(POLEVAULT, 0, 0, HixSounds::SOUND_POLEVAULT)                                                         \
    ROW(GULP, 0, 0, HixSounds::SOUND_GULP)                                                                   \
    ROW(BOWLING, 0, 0, HixSounds::SOUND_BOWLING)                                                             \
    ROW(BOWLINGIMPACT2, 0, 0, HixSounds::SOUND_BOWLINGIMPACT2)                                               \
    ROW(BLEEP, 0, 0, HixSounds::SOUND_BLEEP)

namespace hix {

// Every kind of sound effect the game plays, with a pitch range kept with the kind and its flags.
// Game code plays these kinds through the foley manager, never a sound id directly.
class HixFoleyType {
public:
// Uses the first argument and lets the variadic part swallow pitch, flags and ids: ROW(SUN, 10, 0,
// ...) becomes "static const framework::FoleyType SUN;". The semicolon is part of the macro
// because the table puts nothing between its rows. Since the name turns into a member, two rows
// with the same name do not compile. The flags must stay a single macro argument, which is why
// DIGGER joins its three with | and not with commas.
#define HIX_FOLEY_TYPE_DECLARE(name, ...) static const framework::FoleyType name;
    // These are declarations only; each constant is defined once in the source file, so its
    // address is the same wherever it is used. Kinds may share sounds and still be distinct
    // objects: GROAN and BRAINS list the same six ids, yet each can be given its own pitch and
    // flags. A repeated id acts as a weight: SQUASH_HMM fills two of its three places with one id,
    // and NEWSPAPER_RARRGH does the same with its second sound.
    HIX_FOLEY_TYPE_ROWS(HIX_FOLEY_TYPE_DECLARE)
#undef HIX_FOLEY_TYPE_DECLARE

    struct Entry {
        // The row's name as text, such as "SUN", made by the preprocessor from the same token that
        // names the constant, so the two cannot drift apart. It views a string literal, which
        // lives as long as the program.
        std::string_view name;
        // Points at the constant itself, not at a copy, so the entry named "SUN" and
        // HixFoleyType::SUN are one object. Nothing is owned here. The application dereferences it
        // without a check, so it must not be null; entries built from the rows take the address of
        // a member and cannot be.
        const framework::FoleyType* type;
    };
// Turns each row into +1, so a table of three rows would give 0 +1 +1 +1 = 3 as the array's size;
// the leading 0 keeps the expression valid even for an empty table. The array is filled from the
// same rows, so its size always matches its contents, with no leftover entry holding a null type.
// The macro is gone after the declaration, and the definition repeats the type through decltype
// instead of counting again.
#define HIX_FOLEY_TYPE_ONE(...) +1
    // Every kind with its name, in the rows' order: the application loads the foley manager by
    // walking this list.
    static const std::array<Entry, 0 HIX_FOLEY_TYPE_ROWS(HIX_FOLEY_TYPE_ONE)> ALL;
#undef HIX_FOLEY_TYPE_ONE

    // Everything here is static, so an object of this class would carry nothing; the class serves
    // as a scope for the kinds and their list. Entry is a separate aggregate and can still be
    // created.
    HixFoleyType() = delete;
};

} // namespace hix
