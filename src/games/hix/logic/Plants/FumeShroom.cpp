/*
 * Uses the shared trigger and shot clock but replaces the projectile with damage along the row.
 * The cloud and the damage are two points on the same counter: set to 50 at the trigger, it starts
 * the cloud at 15 and calls Fire at 1, 14 ticks later.
 */
#include "games/hix/logic/Plants/FumeShroom.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

// The cloud starts when the shooting counter reads this: 35 ticks after the trigger.
constexpr int32_t FUME_CLOUD_AT = 15;

} // namespace

FumeShroom::FumeShroom(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : ShootingPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void FumeShroom::UpdateShooting() {
    // The base must count down first; the counter passes 15 once a shot, so one cloud starts.
    ShootingPlant::UpdateShooting();
    if (mShootingCounter == FUME_CLOUD_AT) {
        AddEffect("PARTICLE_FUMECLOUD", mX + 58, mY + 24, RENDER_LAYER_PARTICLE);
    }
}

void FumeShroom::Fire(Zombie*, int32_t, int32_t) {
    DoRowAreaDamage(FUME_DAMAGE);
    PlayFoley(HixFoleyType::FUME);
}

void FumeShroom::DoRowAreaDamage(int32_t theDamage) {
    platform::Rectangle reach = GetPlantAttackRect(WEAPON_PRIMARY);
    for (size_t i = 0; i < mBoard->mZombies.size(); ++i) {
        Zombie* zombie = mBoard->mZombies[i].get();
        if (zombie->mRow != mRow || !zombie->EffectedByDamage()) {
            continue;
        }
        // An overlap of 0 is no hit; each zombie hit adds its own splat.
        if (mBoard->GetRectOverlap(reach, zombie->GetZombieRect()) > 0) {
            zombie->TakeDamage(theDamage, DAMAGE_HITS_SHIELD_AND_BODY);
            PlayFoley(HixFoleyType::SPLAT);
        }
    }
}

} // namespace hix
