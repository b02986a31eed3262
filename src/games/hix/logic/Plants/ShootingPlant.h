#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Plants/ShooterDefinition.h"

namespace hix {

class Zombie;

// What the six shooting kinds share: a launch clock that looks for a target once a period, a
// shot that leaves a fixed time after its trigger, and the shot itself, all as the kind's row says.
class ShootingPlant : public CPlant {
public:
    ShootingPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void Animate() override;
    virtual void UpdateShooter();
    // True when a target was found and a shot started; the zombie found is not kept.
    virtual bool FindTargetAndFire(int32_t theRow, int32_t thePlantWeapon);
    virtual void UpdateShooting();
    virtual void Fire(Zombie* theTargetZombie, int32_t theRow, int32_t thePlantWeapon);

protected:
    const ShooterDefinition& mShooter;
};

} // namespace hix
