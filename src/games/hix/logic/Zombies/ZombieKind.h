#pragma once

#include <array>
#include <cstdint>

#include "games/hix/logic/BoardConstants.h"

namespace hix {

// What one zombie kind is made of and how it differs from the others: one row per kind, in the
// order of the kind values, read by the zombie wherever its behaviour depends on its kind. A row
// names its fields; one it leaves out keeps the default given here.
struct ZombieKind {
    struct Box {
        int32_t x, y, width, height;
    };

    int32_t kind;
    const char* bodyReanim;
    // The plain body serves the normal, flag, cone, pail and door kinds.
    bool plainBodied = false;
    int32_t bodyHealth;
    int32_t helmType = BoardConstants::HELMTYPE_NONE;
    int32_t helmHealth = 0;
    int32_t shieldType = BoardConstants::SHIELDTYPE_NONE;
    int32_t shieldHealth = 0;
    int32_t startPhase;
    // Kinds with a start of their own begin at startX plus a random real in [0, startXSpread);
    // the others keep the common start that set-up draws first.
    bool ownStartX = false;
    double startX;
    double startXSpread = 0;
    Box hitBox;
    // The zombie reaches the house when its x is at or left of this line.
    int32_t houseLine;
    // Tracks hidden when the outer arm drops; only the normal kind throws a falling arm.
    std::array<const char*, 2> armTracks;
    bool throwsArm = false;
    const char* headEffect;
    double headDropX;
    double headDropY;
    // Added to the fraction the whole-pixel position lost, where dropped parts start.
    double imageOffsetX = 0;
    double imageOffsetY = 0;
    // Animation time at which the fall sound plays; none (negative) for the door kind.
    double fallMoment;
    std::array<double, 2> chewMoments;
    int32_t chewMomentCount;
    double eatRate;
    // The three wear looks of the kind's helm or shield (none without either), and the helm's
    // falling effect.
    std::array<const char*, 3> wearTracks{};
    const char* helmEffect = nullptr;

    static constexpr int32_t COUNT = BoardConstants::NUM_ZOMBIE_TYPES;

    // The row of a kind value 0..COUNT - 1; throws an ArgumentError for any other value.
    static const ZombieKind& Of(int32_t kind);

    // 2 when health is below a third of max, else 1 below two thirds, else 0 (real divisions).
    static int32_t DamageIndex(int32_t health, int32_t maxHealth);
};

} // namespace hix
