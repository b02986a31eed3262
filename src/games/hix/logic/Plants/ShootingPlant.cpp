/*
 * Runs two counters: mLaunchCounter says when to look for a target, mShootingCounter when the shot
 * leaves. A trigger starts the shooting animation and loads the shooting counter; UpdateShooting
 * takes that down and calls Fire at 1. Only one shot can be pending, as a new trigger overwrites
 * the counter.
 */
#include "games/hix/logic/Plants/ShootingPlant.h"

#include <memory>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndIdle.h"

#include "games/hix/logic/Board.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/RuvCommon.h"

namespace hix {

ShootingPlant::ShootingPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp,
                             Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard), mShooter(ShooterDefinition::Get(theSeedType)) {}

void ShootingPlant::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    // Shots go before triggers. A repeater's second trigger comes at launch count 25 and loads 26,
    // so its pea leaves 25 ticks later, in the very tick the launch counter runs out; the other
    // order would reload the shooting counter first and lose that pea.
    UpdateShooting();
    UpdateShooter();
    Animate();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
}

void ShootingPlant::Animate() {
    CountDownEatenCounters();
}

void ShootingPlant::UpdateShooter() {
    --mLaunchCounter;
    if (mLaunchCounter <= 0) {
        // The clock restarts whether or not a zombie is in reach; a rate of 150 gives a period of
        // about 135 to 150 ticks.
        mLaunchCounter = platform::toInt32(mLaunchRate - 15 * platform::random().next());
        FindTargetAndFire(mRow, WEAPON_PRIMARY);
    }
    if (mShooter.mSecondTriggerAt != 0 && mLaunchCounter == mShooter.mSecondTriggerAt) {
        FindTargetAndFire(mRow, WEAPON_PRIMARY);
    }
}

bool ShootingPlant::FindTargetAndFire(int32_t theRow, int32_t thePlantWeapon) {
    if (FindTargetZombie(theRow, thePlantWeapon) == nullptr) {
        return false;
    }
    if (mShooter.mShootsWithHead) {
        mHeadReanimation->setAnimRate(mShooter.mShotRate);
        mHeadReanimation->setCurrentTrack("anim_shooting");
        mHeadReanimation->setLoopType(std::make_shared<framework::ReanimLoopOnceAndIdle>(
            "anim_head_idle", mBodyReanimation->animRate()));
    } else {
        mBodyReanimation->setAnimRate(mShooter.mShotRate);
        mBodyReanimation->setCurrentTrack("anim_shooting");
        // The body's own rate was overwritten above, so its idle rate is drawn afresh; the head
        // branch can take it from the untouched body.
        mBodyReanimation->setLoopType(std::make_shared<framework::ReanimLoopOnceAndIdle>(
            "anim_idle", RuvCommon::RandRangeFloat(15, 20)));
    }
    mShootingCounter = mShooter.mShootingTime;
    return true;
}

void ShootingPlant::UpdateShooting() {
    if (mShootingCounter == 0) {
        return;
    }
    --mShootingCounter;
    if (mShootingCounter == 1) {
        // No target is passed on: the shot leaves along the row even if the zombie that set it off
        // is gone by now.
        Fire(nullptr, mRow, WEAPON_PRIMARY);
    }
}

void ShootingPlant::Fire(Zombie*, int32_t theRow, int32_t) {
    PlayFoley(*mShooter.mShotFoley);
    int32_t originX = mX + mShooter.mOriginX;
    int32_t originY = mY + mShooter.mOriginY;
    if (!mShooter.mMuzzleEffect.empty()) {
        AddEffect(mShooter.mMuzzleEffect, originX + 6, originY + 10, 0);
    }
    std::shared_ptr<Projectile> projectile =
        mBoard->AddProjectile(originX, originY, mRenderOrder, theRow, mShooter.mProjectileType);
    if (mShooter.mFlyBackwards) {
        projectile->mMotionType = Projectile::MOTION_BACKWARDS;
    }
}

} // namespace hix
