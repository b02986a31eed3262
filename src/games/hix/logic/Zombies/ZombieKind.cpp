/*
 * Keeps the constant table of zombie kinds and the lookup into it. ZombieKind::Of uses the kind
 * value directly as the row's index, which holds because a compile-time check ties every row's
 * position to its kind field. ZombieKind::DamageIndex reads nothing from the table: it turns a
 * health and its maximum into a step from 0 to 2, which fits the three entries of wearTracks. The
 * rows are constexpr, so they carry starting values and never the changing state of a single
 * zombie.
 */
#include "games/hix/logic/Zombies/ZombieKind.h"

#include <string>

#include "platform/Error.h"

#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

// Helms and shields are plain integers of the same type, so the compiler does not notice one put
// in the other's field. Cone, pail and football helmet belong in helmType with helmHealth; door
// and newspaper belong in shieldType with shieldHealth.
constexpr int32_t CONE = Zombie::HELMTYPE_TRAFFIC_CONE;
constexpr int32_t PAIL = Zombie::HELMTYPE_PAIL;
constexpr int32_t FOOTBALL_HELMET = Zombie::HELMTYPE_FOOTBALL;
constexpr int32_t DOOR = Zombie::SHIELDTYPE_DOOR;
constexpr int32_t NEWSPAPER = Zombie::SHIELDTYPE_NEWSPAPER;
constexpr int32_t WALKING = Zombie::PHASE_ZOMBIE_NORMAL;
// UpdateZombiePolevaulter looks for a plant to jump only in this phase, so a pole vaulter whose
// row started it in WALKING would not begin a vault there.
constexpr int32_t PRE_VAULT = Zombie::PHASE_POLEVAULTER_PRE_VAULT;
constexpr int32_t READING = Zombie::PHASE_NEWSPAPER_READING;

// Shared by every row but the football one, so a change here moves the hit box of seven kinds. It
// spans x from 25 to 53.
constexpr ZombieKind::Box PLAIN_BOX{.x = 25, .y = 0, .width = 28, .height = 77};
// These track names belong to the plain body REANIM_ZOMBIE. A row with another bodyReanim lists
// its own pair, though the pole vaulter's second name is the same.
constexpr std::array<const char*, 2> PLAIN_ARM{"Zombie_outerarm_lower", "Zombie_outerarm_hand"};

// clang-format off
constexpr std::array<ZombieKind, ZombieKind::COUNT> ROWS{{
    {.kind = Zombie::ZOMBIE_NORMAL, .bodyReanim = "REANIM_ZOMBIE", .plainBodied = true, .bodyHealth = 270,
     .startPhase = WALKING, .startX = 527, .startXSpread = 27,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = PLAIN_ARM, .throwsArm = true,
     .headEffect = "PARTICLE_ZOMBIEHEAD", .headDropX = -15, .headDropY = 15,
     .fallMoment = 0.77, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36},
    {.kind = Zombie::ZOMBIE_FLAG, .bodyReanim = "REANIM_ZOMBIE", .plainBodied = true, .bodyHealth = 270,
     .startPhase = WALKING, .ownStartX = true, .startX = 540,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = PLAIN_ARM,
     .headEffect = "PARTICLE_ZOMBIEHEAD", .headDropX = -15, .headDropY = 15,
     .fallMoment = 0.77, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36},
    {.kind = Zombie::ZOMBIE_TRAFFIC_CONE, .bodyReanim = "REANIM_ZOMBIE", .plainBodied = true,
     .bodyHealth = 270, .helmType = CONE, .helmHealth = 370,
     .startPhase = WALKING, .startX = 527, .startXSpread = 27,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = PLAIN_ARM,
     .headEffect = "PARTICLE_ZOMBIEHEAD", .headDropX = -15, .headDropY = 15,
     .fallMoment = 0.77, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36,
     .wearTracks = {"anim_cone1", "anim_cone2", "anim_cone3"}, .helmEffect = "PARTICLE_ZOMBIETRAFFICCONE"},
    {.kind = Zombie::ZOMBIE_POLEVAULTER, .bodyReanim = "REANIM_ZOMBIE_POLEVAULTER", .bodyHealth = 500,
     .startPhase = PRE_VAULT, .ownStartX = true, .startX = 590, .startXSpread = 7,
     .hitBox = PLAIN_BOX, .houseLine = -75,
     .armTracks = {"Zombie_polevaulter_outerarm_lower", "Zombie_outerarm_hand"},
     .headEffect = "PARTICLE_ZOMBIEPOLEVALUTHEAD", .headDropX = 0, .headDropY = 40,
     .imageOffsetX = -6, .imageOffsetY = -11,
     .fallMoment = 0.68, .chewMoments = {0.38, 0.8}, .chewMomentCount = 2, .eatRate = 20},
    {.kind = Zombie::ZOMBIE_PAIL, .bodyReanim = "REANIM_ZOMBIE", .plainBodied = true, .bodyHealth = 270,
     .helmType = PAIL, .helmHealth = 1100,
     .startPhase = WALKING, .startX = 527, .startXSpread = 27,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = PLAIN_ARM,
     .headEffect = "PARTICLE_ZOMBIEHEAD", .headDropX = -15, .headDropY = 15,
     .fallMoment = 0.77, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36,
     .wearTracks = {"anim_bucket1", "anim_bucket2", "anim_bucket3"}, .helmEffect = "PARTICLE_ZOMBIEPAIL"},
    {.kind = Zombie::ZOMBIE_NEWSPAPER, .bodyReanim = "REANIM_ZOMBIE_PAPER", .bodyHealth = 270,
     .shieldType = NEWSPAPER, .shieldHealth = 150,
     .startPhase = READING, .ownStartX = true, .startX = 540,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = {"Zombie_paper_hands", "Zombie_paper_leftarm_lower"},
     .headEffect = "PARTICLE_ZOMBIENEWSPAPERHEAD", .headDropX = -2, .headDropY = 22,
     .fallMoment = 0.63, .chewMoments = {0.42, 0}, .chewMomentCount = 1, .eatRate = 36,
     .wearTracks = {"Zombie_paper_paper1", "Zombie_paper_paper2", "Zombie_paper_paper3"}},
    {.kind = Zombie::ZOMBIE_DOOR, .bodyReanim = "REANIM_ZOMBIE", .plainBodied = true, .bodyHealth = 270,
     .shieldType = DOOR, .shieldHealth = 1100,
     .startPhase = WALKING, .ownStartX = true, .startX = 540,
     .hitBox = PLAIN_BOX, .houseLine = -50,
     .armTracks = PLAIN_ARM,
     .headEffect = "PARTICLE_ZOMBIEHEAD", .headDropX = -15, .headDropY = 15,
     .fallMoment = -1, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36,
     .wearTracks = {"anim_screendoor1", "anim_screendoor2", "anim_screendoor3"}},
    {.kind = Zombie::ZOMBIE_FOOTBALL, .bodyReanim = "REANIM_ZOMBIE_FOOTBALL", .bodyHealth = 270,
     .helmType = FOOTBALL_HELMET, .helmHealth = 2800,
     .startPhase = WALKING, .startX = 527, .startXSpread = 27,
     .hitBox = {.x = 34, .y = 0, .width = 38, .height = 77}, .houseLine = -100,
     .armTracks = {"Zombie_football_rightarm_lower", "Zombie_football_rightarm_hand"},
     .headEffect = "PARTICLE_ZOMBIEFOOTBALLHEAD", .headDropX = 4, .headDropY = 40,
     .imageOffsetY = -16,
     .fallMoment = 0.52, .chewMoments = {0.14, 0.68}, .chewMomentCount = 2, .eatRate = 36,
     .wearTracks = {"zombie_football_helmet1", "zombie_football_helmet2", "zombie_football_helmet3"},
     .helmEffect = "PARTICLE_ZOMBIEHELMET"},
}};
// clang-format on

constexpr bool rowsInKindOrder() {
    // A row left out is caught as well as a swapped one: the array's unfilled tail has kind 0,
    // which does not match its index. With more rows than COUNT the array itself does not compile.
    for (int32_t i = 0; i < ZombieKind::COUNT; ++i) {
        if (ROWS[i].kind != i) {
            return false;
        }
    }
    return true;
}
// A misplaced row stops the build here; without this, Of would quietly return another kind's
// health, phase and tracks.
static_assert(rowsInKindOrder(), "one row per kind, in the order of the kind values");

} // namespace

// The reference points into static storage, so it stays valid for the whole run and callers need
// not copy the row.
const ZombieKind& ZombieKind::Of(int32_t kind) {
    // Both ends are tested because kind is signed and indexing a std::array checks nothing. COUNT
    // itself is already one past the last row.
    if (kind < 0 || kind >= COUNT) {
        throw platform::ArgumentError("Zombie kind " + std::to_string(kind) + " does not exist");
    }
    return ROWS[kind];
}

int32_t ZombieKind::DamageIndex(int32_t health, int32_t maxHealth) {
    // The 3.0 keeps the fraction of the limit. For a cone's 370 the limit is 123.33, so health 123
    // gives 2 and 124 gives 1. The lowest third must be tested first, since such a health also
    // passes the next test.
    if (health < maxHealth / 3.0) {
        return 2;
    }
    // For 370 the limit is 246.67, so 246 gives 1 and 247 gives 0. The comparison is strict: with
    // a maximum of 270, exactly 180 still gives 0. The doubling is done in integers before the
    // division, far from overflow for the table's largest health, 2800.
    if (health < maxHealth * 2 / 3.0) {
        return 1;
    }
    // A maximum of 0 with health 0 also ends here, as 0 is not below 0.
    return 0;
}

} // namespace hix
