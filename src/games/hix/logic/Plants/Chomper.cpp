/*
 * Drives the bite as a state machine timed by mStateCountdown. Update lowers the countdown first
 * and then lets UpdateChomper act on a zero, so a time set in one tick starts to run in the next.
 * A catch costs 70 + 40 + 4000 + 230 = 4340 ticks before the plant is ready again, a miss only 70
 * + 40 = 110.
 */
#include "games/hix/logic/Plants/Chomper.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

// A pole vaulter that has not landed yet slips out of the bite.
bool EscapesBite(const Zombie& z) {
    return z.mZombieType == BoardConstants::ZOMBIE_POLEVAULTER &&
           (z.mZombiePhase == Zombie::PHASE_POLEVAULTER_PRE_VAULT ||
            z.mZombiePhase == Zombie::PHASE_POLEVAULTER_IN_VAULT);
}

} // namespace

Chomper::Chomper(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard) {
    // STATE_NOTREADY, the field's default, has no case in UpdateChomper, so a plant left in it
    // would never bite.
    mState = STATE_READY;
}

void Chomper::Update() {
    if (IsSceneFrozen()) {
        return;
    }
    CountDownState();
    UpdateChomper();
    CountDownEatenCounters();
    if (mPlantHealth < 0) {
        Die();
    }
    UpdateReanimColor();
    UpdateReanim();
}

void Chomper::UpdateChomper() {
    using framework::Reanimation;
    switch (mState) {
    case STATE_READY:
        if (FindTargetZombie(mRow, WEAPON_PRIMARY) != nullptr) {
            SetBodyTrack("anim_bite", 24, Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            mState = STATE_CHOMPER_BITING;
            mStateCountdown = BITE_TIME;
        }
        break;
    case STATE_CHOMPER_BITING:
        if (mStateCountdown == 0) {
            PlayFoley(HixFoleyType::BIGCHOMP);
            // The zombie seen at the start of the bite was not kept, so the row is searched again:
            // it may have died or moved in the 70 ticks, and another may be eaten in its place.
            Zombie* zombie = FindTargetZombie(mRow, WEAPON_PRIMARY);
            if (zombie != nullptr && !EscapesBite(*zombie)) {
                PlayFoley(HixFoleyType::GULP);
                zombie->DieWithLoot();
                mState = STATE_CHOMPER_BITING_GOT_ONE;
            } else {
                mState = STATE_CHOMPER_BITING_MISSED;
            }
            // Hit and miss hold for the same 40 ticks; the state chosen above decides between
            // chewing and going back to idle.
            mStateCountdown = AFTER_BITE_TIME;
        }
        break;
    case STATE_CHOMPER_BITING_GOT_ONE:
        if (mStateCountdown == 0) {
            SetBodyTrack("anim_chew", 15, Reanimation::LOOP_TYPE_ALWAYS);
            mState = STATE_CHOMPER_DIGESTING;
            mStateCountdown = DIGEST_TIME;
        }
        break;
    case STATE_CHOMPER_DIGESTING:
        if (mStateCountdown == 0) {
            SetBodyTrack("anim_swallow", 12, Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
            mState = STATE_CHOMPER_SWALLOWING;
            mStateCountdown = SWALLOW_TIME;
        }
        break;
    case STATE_CHOMPER_SWALLOWING:
    case STATE_CHOMPER_BITING_MISSED:
        if (mStateCountdown == 0) {
            SetBodyTrack("anim_idle", RuvCommon::RandRangeFloat(13, 17), Reanimation::LOOP_TYPE_ALWAYS);
            mState = STATE_READY;
        }
        break;
    default:
        break;
    }
}

} // namespace hix
