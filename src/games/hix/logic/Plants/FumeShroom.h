#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/ShootingPlant.h"

namespace hix {

// A mushroom whose fumes hurt every zombie in a stretch of its row at once, through screen doors
// and newspapers.
class FumeShroom : public ShootingPlant {
public:
    static constexpr int32_t FUME_DAMAGE = 20;

    FumeShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void UpdateShooting() override;
    void Fire(Zombie* theTargetZombie, int32_t theRow, int32_t thePlantWeapon) override;
    void DoRowAreaDamage(int32_t theDamage);
};

} // namespace hix
