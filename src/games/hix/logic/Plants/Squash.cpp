/*
 * Runs one jump as a chain of states: wait, look, pause, rise, fall, lie, die. Update lowers
 * mStateCountdown and UpdateSquash acts on it; a state that ends sets the next one together with
 * its countdown. FindSquashTargetEntry picks the zombie when the look starts and again at launch,
 * keeping its first choice while that still qualifies. mTargetX carries the aim into the flight,
 * and DoSquashDamage strikes the zombies it overlaps during the fall.
 */
#include "games/hix/logic/Plants/Squash.h"

#include <memory>

#include "platform/Numbers.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

constexpr double JUMP_RATE = 24;
// The rise reaches its height this many ticks before it ends, and hovers there.
constexpr int32_t RISE_HOVER_TIME = 20;
// How far it reaches for a zombie: walking, and eating.
constexpr int32_t REACH = 70;
constexpr int32_t REACH_EATING = 110;
// How much further left it looks for a pole vaulter before or after its vault.
constexpr int32_t VAULTER_LEFT_REACH = 60;
// How many ticks ahead it aims when it launches.
constexpr double LAUNCH_LEAD_TIME = 30;
// Halfway down: the fall lasts 10 ticks, so with 5 left the squash is still 120 / 2 = 60 pixels
// above its landing place.
constexpr int32_t CRUSH_AT = 5;
constexpr int32_t CRUSH_DAMAGE = 1800;

bool IsVaulterBeforeOrAfter(const Zombie& z) {
    return z.mZombieType == BoardConstants::ZOMBIE_POLEVAULTER &&
           (z.mZombiePhase == Zombie::PHASE_POLEVAULTER_PRE_VAULT ||
            z.mZombiePhase == Zombie::PHASE_POLEVAULTER_POST_VAULT);
}

} // namespace

Squash::Squash(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {}

void Squash::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    // Must come before UpdateSquash, which waits for the countdown to reach 0; a countdown set
    // there is first lowered on the next tick.
    CountDownState();
    UpdateSquash();
    CountDownEatenCounters();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
}

void Squash::UpdateSquash() {
    int32_t destX = 0;
    int32_t destY = 0;
    if (mState == STATE_SQUASH_RISING || mState == STATE_SQUASH_FALLING ||
        mState == STATE_SQUASH_DONE_FALLING) {
        int32_t targetCol = mBoard->PixelToGridXKeepOnBoard(mTargetX, mY);
        destX = mTargetX;
        destY = mBoard->GridToPixelY(targetCol, mRow) + 8;
    }
    switch (mState) {
    case STATE_NOTREADY:
        if (std::shared_ptr<Zombie> zombie = FindSquashTargetEntry()) {
            // Held weakly, so the zombie can be freed while the squash looks at it; lock() then
            // gives null and the search takes another.
            mTargetZombie = zombie;
            // Taking off half the width puts the middle of the squash, not its left edge, over the
            // aimed point.
            mTargetX = platform::toInt32(zombie->ZombieTargetLeadX(0)) - mWidth / 2;
            SetBodyTrack(mTargetX < mX ? "anim_lookleft" : "anim_lookright", JUMP_RATE,
                         framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            PlayFoley(HixFoleyType::SQUASH_HMM);
            mState = STATE_SQUASH_LOOK;
            mStateCountdown = SQUASH_LOOK_TIME;
        }
        break;
    case STATE_SQUASH_LOOK:
        if (mStateCountdown == 0) {
            SetBodyTrack("anim_jumpup", JUMP_RATE, framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            mState = STATE_SQUASH_PRE_LAUNCH;
            mStateCountdown = SQUASH_PRE_LAUNCH_TIME;
        }
        break;
    case STATE_SQUASH_PRE_LAUNCH:
        if (mStateCountdown == 0) {
            // Aims again, since the zombie has had 80 + 45 ticks to move. With no target left,
            // mTargetX keeps the value from the look and the squash jumps there anyway.
            if (Zombie* zombie = FindSquashTarget()) {
                mTargetX = platform::toInt32(zombie->ZombieTargetLeadX(LAUNCH_LEAD_TIME)) - mWidth / 2;
            }
            mState = STATE_SQUASH_RISING;
            mStateCountdown = SQUASH_RISE_TIME;
        }
        break;
    case STATE_SQUASH_RISING: {
        int32_t startX = mBoard->GridToPixelX(mPlantCol, mStartRow);
        int32_t startY = mBoard->GridToPixelY(mPlantCol, mStartRow);
        // Time runs from 50 down to 20 because the countdown falls: at 35 the share is (35 - 50) /
        // (20 - 50) = 0.5, and from 20 on it stays at the top.
        mX = RuvCommon::RuvAnimateCurve(SQUASH_RISE_TIME, RISE_HOVER_TIME, mStateCountdown, startX, destX,
                                        RuvCommon::CURVE_EASE_IN_OUT);
        mY = RuvCommon::RuvAnimateCurve(SQUASH_RISE_TIME, RISE_HOVER_TIME, mStateCountdown, startY,
                                        destY - SQUASH_FALL_HEIGHT, RuvCommon::CURVE_EASE_IN_OUT);
        if (mStateCountdown == 0) {
            SetBodyTrack("anim_jumpdown", JUMP_RATE, framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            mState = STATE_SQUASH_FALLING;
            mStateCountdown = SQUASH_FALL_TIME;
        }
        break;
    }
    case STATE_SQUASH_FALLING:
        mY = RuvCommon::RuvAnimateCurve(SQUASH_FALL_TIME, 0, mStateCountdown, destY - SQUASH_FALL_HEIGHT,
                                        destY, RuvCommon::CURVE_LINEAR);
        // An exact match makes the blow land on one tick of the fall, where <= would repeat it.
        if (mStateCountdown == CRUSH_AT) {
            DoSquashDamage();
        }
        if (mStateCountdown == 0) {
            mBoard->ShakeBoard(1, 4);
            PlayFoley(HixFoleyType::THUMP);
            mState = STATE_SQUASH_DONE_FALLING;
            mStateCountdown = SQUASH_DONE_TIME;
        }
        break;
    case STATE_SQUASH_DONE_FALLING:
        if (mStateCountdown == 0) {
            Die();
        }
        break;
    default:
        break;
    }
}

Zombie* Squash::FindSquashTarget() {
    return FindSquashTargetEntry().get();
}

std::shared_ptr<Zombie> Squash::FindSquashTargetEntry() {
    platform::Rectangle reach = GetPlantAttackRect(WEAPON_PRIMARY);
    std::shared_ptr<Zombie> target = mTargetZombie.lock();
    std::shared_ptr<Zombie> best;
    int32_t bestDistance = 0;
    for (const auto& entry : mBoard->mZombies) {
        Zombie* zombie = entry.get();
        if (zombie->mRow != mRow || !zombie->mHasHead) {
            continue;
        }
        platform::Rectangle rect = zombie->GetZombieRect();
        if (zombie->mZombieType == BoardConstants::ZOMBIE_POLEVAULTER) {
            if (zombie->mZombiePhase == Zombie::PHASE_POLEVAULTER_IN_VAULT) {
                continue;
            }
            if (zombie->mZombiePhase == Zombie::PHASE_POLEVAULTER_PRE_VAULT && !(rect.x < mX + 20)) {
                continue;
            }
        }
        // Negated overlap: the deeper two rectangles overlap, the smaller the distance, so the
        // lowest value is the best target.
        int32_t distance = -mBoard->GetRectOverlap(reach, rect);
        if (distance > (zombie->mIsEating ? REACH_EATING : REACH)) {
            continue;
        }
        double leftLimit = reach.x - (IsVaulterBeforeOrAfter(*zombie) ? VAULTER_LEFT_REACH : 0);
        if (rect.x + rect.width < leftLimit) {
            continue;
        }
        // The zombie already looked at wins over a nearer one, so the aim keeps to it at launch.
        // It must still pass the tests above.
        if (entry == target) {
            return entry;
        }
        if (best == nullptr || distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

void Squash::DoSquashDamage() {
    platform::Rectangle reach = GetPlantAttackRect(WEAPON_PRIMARY);
    for (size_t i = 0; i < mBoard->mZombies.size(); ++i) {
        Zombie* zombie = mBoard->mZombies[i].get();
        // Strikes each zombie of the row that overlaps, not just the target; an overlap of exactly
        // 0 is not enough.
        if (zombie->mRow == mRow && mBoard->GetRectOverlap(reach, zombie->GetZombieRect()) > 0) {
            zombie->TakeDamage(CRUSH_DAMAGE, DAMAGE_DOESNT_LEAVE_BODY);
        }
    }
    PlayFoley(HixFoleyType::SPLAT);
}

} // namespace hix
