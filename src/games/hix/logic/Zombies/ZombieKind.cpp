#include "games/hix/logic/Zombies/ZombieKind.h"

#include <string>

#include "platform/Error.h"

#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

constexpr int32_t NO_HELM = Zombie::HELMTYPE_NONE;
constexpr int32_t CONE = Zombie::HELMTYPE_TRAFFIC_CONE;
constexpr int32_t PAIL = Zombie::HELMTYPE_PAIL;
constexpr int32_t FOOTBALL_HELMET = Zombie::HELMTYPE_FOOTBALL;
constexpr int32_t NO_SHIELD = Zombie::SHIELDTYPE_NONE;
constexpr int32_t DOOR = Zombie::SHIELDTYPE_DOOR;
constexpr int32_t NEWSPAPER = Zombie::SHIELDTYPE_NEWSPAPER;
constexpr int32_t WALKING = Zombie::PHASE_ZOMBIE_NORMAL;
constexpr int32_t PRE_VAULT = Zombie::PHASE_POLEVAULTER_PRE_VAULT;
constexpr int32_t READING = Zombie::PHASE_NEWSPAPER_READING;

constexpr ZombieKind::Box PLAIN_BOX{25, 0, 28, 77};
constexpr std::array<const char*, 2> PLAIN_ARM{"Zombie_outerarm_lower", "Zombie_outerarm_hand"};
constexpr std::array<const char*, 3> NO_WEAR{nullptr, nullptr, nullptr};

// clang-format off
constexpr std::array<ZombieKind, ZombieKind::COUNT> ROWS{{
    {Zombie::ZOMBIE_NORMAL, "REANIM_ZOMBIE", true, 270, NO_HELM, 0, NO_SHIELD, 0, WALKING, false, 527, 27, PLAIN_BOX, -50,
     PLAIN_ARM, true, "PARTICLE_ZOMBIEHEAD", -15, 15, 0, 0, 0.77, {0.14, 0.68}, 2, 36, NO_WEAR, nullptr},
    {Zombie::ZOMBIE_FLAG, "REANIM_ZOMBIE", true, 270, NO_HELM, 0, NO_SHIELD, 0, WALKING, true, 540, 0, PLAIN_BOX, -50,
     PLAIN_ARM, false, "PARTICLE_ZOMBIEHEAD", -15, 15, 0, 0, 0.77, {0.14, 0.68}, 2, 36, NO_WEAR, nullptr},
    {Zombie::ZOMBIE_TRAFFIC_CONE, "REANIM_ZOMBIE", true, 270, CONE, 370, NO_SHIELD, 0, WALKING, false, 527, 27, PLAIN_BOX, -50,
     PLAIN_ARM, false, "PARTICLE_ZOMBIEHEAD", -15, 15, 0, 0, 0.77, {0.14, 0.68}, 2, 36,
     {"anim_cone1", "anim_cone2", "anim_cone3"}, "PARTICLE_ZOMBIETRAFFICCONE"},
    {Zombie::ZOMBIE_POLEVAULTER, "REANIM_ZOMBIE_POLEVAULTER", false, 500, NO_HELM, 0, NO_SHIELD, 0, PRE_VAULT, true, 590, 7, PLAIN_BOX, -75,
     {"Zombie_polevaulter_outerarm_lower", "Zombie_outerarm_hand"}, false, "PARTICLE_ZOMBIEPOLEVALUTHEAD",
     0, 40, -6, -11, 0.68, {0.38, 0.8}, 2, 20, NO_WEAR, nullptr},
    {Zombie::ZOMBIE_PAIL, "REANIM_ZOMBIE", true, 270, PAIL, 1100, NO_SHIELD, 0, WALKING, false, 527, 27, PLAIN_BOX, -50,
     PLAIN_ARM, false, "PARTICLE_ZOMBIEHEAD", -15, 15, 0, 0, 0.77, {0.14, 0.68}, 2, 36,
     {"anim_bucket1", "anim_bucket2", "anim_bucket3"}, "PARTICLE_ZOMBIEPAIL"},
    {Zombie::ZOMBIE_NEWSPAPER, "REANIM_ZOMBIE_PAPER", false, 270, NO_HELM, 0, NEWSPAPER, 150, READING, true, 540, 0, PLAIN_BOX, -50,
     {"Zombie_paper_hands", "Zombie_paper_leftarm_lower"}, false, "PARTICLE_ZOMBIENEWSPAPERHEAD", -2, 22,
     0, 0, 0.63, {0.42, 0}, 1, 36, {"Zombie_paper_paper1", "Zombie_paper_paper2", "Zombie_paper_paper3"},
     nullptr},
    {Zombie::ZOMBIE_DOOR, "REANIM_ZOMBIE", true, 270, NO_HELM, 0, DOOR, 1100, WALKING, true, 540, 0, PLAIN_BOX, -50,
     PLAIN_ARM, false, "PARTICLE_ZOMBIEHEAD", -15, 15, 0, 0, -1, {0.14, 0.68}, 2, 36,
     {"anim_screendoor1", "anim_screendoor2", "anim_screendoor3"}, nullptr},
    {Zombie::ZOMBIE_FOOTBALL, "REANIM_ZOMBIE_FOOTBALL", false, 270, FOOTBALL_HELMET, 2800, NO_SHIELD, 0, WALKING, false, 527, 27,
     {34, 0, 38, 77}, -100, {"Zombie_football_rightarm_lower", "Zombie_football_rightarm_hand"}, false,
     "PARTICLE_ZOMBIEFOOTBALLHEAD", 4, 40, 0, -16, 0.52, {0.14, 0.68}, 2, 36,
     {"zombie_football_helmet1", "zombie_football_helmet2", "zombie_football_helmet3"},
     "PARTICLE_ZOMBIEHELMET"},
}};
// clang-format on

constexpr bool rowsInKindOrder() {
    for (int32_t i = 0; i < ZombieKind::COUNT; ++i) {
        if (ROWS[i].kind != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInKindOrder(), "one row per kind, in the order of the kind values");

} // namespace

const ZombieKind& ZombieKind::Of(int32_t kind) {
    if (kind < 0 || kind >= COUNT) {
        throw platform::ArgumentError("Zombie kind " + std::to_string(kind) + " does not exist");
    }
    return ROWS[kind];
}

int32_t ZombieKind::DamageIndex(int32_t health, int32_t maxHealth) {
    if (health < maxHealth / 3.0) {
        return 2;
    }
    if (health < maxHealth * 2 / 3.0) {
        return 1;
    }
    return 0;
}

} // namespace hix
