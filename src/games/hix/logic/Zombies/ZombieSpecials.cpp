// The kinds' specials: the vault, the newspaper's rage, rising from a grave, burning and mowing.
#include <cmath>

#include "platform/Numbers.h"

#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieKind.h"

namespace hix {

namespace {

using framework::Reanimation;

} // namespace

// ---------------------------------------------------------------------------------------------
// Specials

void Zombie::UpdateZombiePolevaulter() {
    // The head is needed only to begin a vault. Once in the air the second branch runs without
    // asking for it, so a zombie that loses its head mid-jump still lands.
    if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT && mHasHead) {
        CPlant* plant = FindPlantTarget(ATTACKTYPE_VAULT);
        if (!plant) {
            return;
        }
        mZombiePhase = PHASE_POLEVAULTER_IN_VAULT;
        PlayZombieReanim("anim_jump", Reanimation::LOOP_TYPE_ONCE_AND_HOLD, 24);
        // Read after PlayZombieReanim so that frame count and rate are the jump's. Frames over
        // rate gives seconds, and 100 turns them into hundredths: 48 frames at 24 make 200.
        double duration = mBodyReanim->frameCount() / mBodyReanim->animRate() * 100;
        // With mX 400 and the plant at 300 the distance is 46, which over a duration of 200 gives
        // a mVelX of 0.23.
        int32_t distance = mBoard->IsWallnutBowlingLevel() ? 0 : platform::toInt32(mX - plant->mX - 54);
        // A jump without frames or rate has no duration to spread the distance over: it leaps in place.
        mVelX = duration > 0 && std::isfinite(duration) ? distance / duration : 0;
        mHasObject = false;
    } else if (mZombiePhase == PHASE_POLEVAULTER_IN_VAULT) {
        bool landed = false;
        // The jump is played once and held, so its time can rest at exactly 1 for this test to
        // see.
        if (mBodyReanim->animTime() == 1) {
            PlayZombieReanim("anim_walk", Reanimation::LOOP_TYPE_ALWAYS, 24);
            mPosX -= 101;
            landed = true;
        }
        if (mBodyReanim->shouldTriggerTimedEvent(0.4)) {
            PlayFoley(HixFoleyType::POLEVAULT);
        }
        if (landed) {
            // mPosX has already been moved by 101, so the whole-pixel x must be taken again: 354
            // becomes 253.
            mX = platform::toInt32(mPosX);
            // Neither branch accepts this phase, so the zombie does not vault a second time.
            mZombiePhase = PHASE_POLEVAULTER_POST_VAULT;
            mZombieAttackRect = {10, 0, 33, 77};
            StartWalkAnim(0);
        } else {
            mPosY = GetPosYBasedOnRow(mRow);
        }
    }
}

void Zombie::UpdateZombieNewspaper() {
    // The rage waits for both the phase and the paperless walk track; until the body plays that
    // track, each call leaves the zombie as it was.
    if (mZombiePhase != PHASE_NEWSPAPER_MADDENING || mBodyReanim->currentTrack() != "anim_walk_nopaper") {
        return;
    }
    mZombiePhase = PHASE_NEWSPAPER_MAD;
    PlayFoley(HixFoleyType::NEWSPAPER_RARRGH);
    StartWalkAnim(0);
    // It bit through its gasp: it goes on biting without the paper.
    if (mIsEating) {
        // Comes after StartWalkAnim, which would otherwise replace the biting animation with the
        // walk.
        PlayZombieReanim("anim_eat_nopaper", Reanimation::LOOP_TYPE_ALWAYS, Kind().eatRate);
    }
    mBodyReanim->overrideImage("anim_head1", NewImage("IMAGE_REANIM_ZOMBIE_PAPER_MADHEAD"));
}

void Zombie::RiseFromGrave(int32_t theCol, int32_t theRow) {
    mPosX = mBoard->GridToPixelX(theCol, theRow);
    mPosY = GetPosYBasedOnRow(theRow);
    mRow = theRow;
    // The whole-pixel position has to be set before the effect below, which is placed by mX and
    // mY.
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mZombieRectStale = true;
    mZombiePhase = PHASE_RISING_FROM_GRAVE;
    mPhaseCounter = 150;
    mAltitude = -200;
    AddBoardEffect(NewEffect("PARTICLE_ZOMBIERISE", mX + 20, mY + 85), RENDER_LAYER_ZOMBIE - 1);
    PlayFoley(HixFoleyType::GRAVESTONE_RUMBLE);
}

void Zombie::UpdateZombieRiseFromGrave() {
    // The rise takes up the last 50 counts of the 150 set by RiseFromGrave; at 25 the altitude is
    // halfway, -100.
    mAltitude = RuvCommon::RuvAnimateCurve(50, 0, mPhaseCounter, -200, 0, RuvCommon::CURVE_LINEAR);
    // Tested after the altitude is written, so the zombie reaches 0 before it starts walking.
    if (mPhaseCounter == 0) {
        mZombiePhase = PHASE_ZOMBIE_NORMAL;
    }
}

void Zombie::ApplyBurn() {
    if (mDead) {
        return;
    }
    // A fresh football helm has 2800, so the first burn deals 1800 damage instead of killing
    // outright. At 1799 or less the zombie burns like the others.
    if (mZombieType == ZOMBIE_FOOTBALL && mHelmHealth >= 1800) {
        TakeDamage(1800, DAMAGE_HITS_SHIELD_AND_BODY);
        return;
    }
    // A zombie already dying or in mid-vault gets no charred figure, only its death and loot.
    if (IsDeadOrDying() || mZombiePhase == PHASE_POLEVAULTER_IN_VAULT) {
        DieWithLoot();
        return;
    }
    std::unique_ptr<Reanimation> charred = NewReanim("REANIM_ZOMBIE_CHARRED");
    charred->setX(mPosX);
    charred->setY(mPosY - 8);
    charred->setCurrentTrack("anim_crumble");
    charred->setLoopType(Reanimation::LOOP_TYPE_ONCE_AND_DIE);
    charred->setAnimRate(15);
    // The board takes ownership here and charred is empty afterwards, so all its settings come
    // first. Adding mRow puts the figure in its row's layer.
    AddBoardReanim(std::move(charred), RENDER_LAYER_ZOMBIE + mRow);
    DieWithLoot();
}

void Zombie::MowDown() {
    // Keeps a second mowing from dropping parts and loot again.
    if (mDead) {
        return;
    }
    AddBoardEffect(NewEffect("PARTICLE_MOWERCLOUD", mPosX + 20, mPosY + 20), RENDER_LAYER_PARTICLE);
    // The parts are dropped before DieWithLoot ends the zombie.
    DropHead(DAMAGE_BYPASSES_SHIELD);
    DropArm(DAMAGE_BYPASSES_SHIELD);
    DropHelm(DAMAGE_BYPASSES_SHIELD);
    DropShield(DAMAGE_BYPASSES_SHIELD);
    DieWithLoot();
}

} // namespace hix
