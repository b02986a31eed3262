// The zombie's damage, the parts it drops, its death and the level award, and its drawing.
#include <algorithm>

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieKind.h"

namespace hix {

namespace {

using framework::Reanimation;

double RandRange(double theMin, double theMax) {
    return RuvCommon::RandRangeFloat(theMin, theMax);
}

// Head offsets by frame of the 12-frame counter.
constexpr int32_t HEAD_X[] = {33, 33, 33, 32, 32, 32, 32, 33, 33, 33, 33};
// Both tables hold 11 entries, indexes 0 to 10. GetDrawPos must keep its test against 11, because
// frame 11 has no entry here and takes the fixed 33 and 3 of the last branch.
constexpr int32_t HEAD_Y[] = {2, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4};

const platform::Matrix IDENTITY{};

} // namespace

// ---------------------------------------------------------------------------------------------
// Damage

bool Zombie::IsDeadOrDying() const {
    // Both tests are needed: PlayDeathAnim sets the dying phase while mDead is still false, and
    // DieNoLoot sets mDead without touching the phase.
    return mDead || mZombiePhase == PHASE_ZOMBIE_DYING;
}

// TakeDamage does not ask this; it tests IsDeadOrDying alone. A caller that must spare a vaulting
// or rising zombie has to check here first.
bool Zombie::EffectedByDamage() const {
    return !IsDeadOrDying() && mZombiePhase != PHASE_POLEVAULTER_IN_VAULT &&
           mZombiePhase != PHASE_RISING_FROM_GRAVE;
}

// Damage runs through shield, helm and body in that order, each stage passing on what it could not
// absorb. A hit of 30 on a shield with 10 left and a helm with 5 left gives 10 to the shield, 5 to
// the helm and 15 to the body. With DAMAGE_HITS_SHIELD_AND_BODY the shield still loses its 10, but
// the full 30 goes on to the helm.
void Zombie::TakeDamage(int32_t theDamage, int32_t theDamageFlags) {
    if (IsDeadOrDying()) {
        return;
    }
    int32_t remaining = theDamage;
    if (remaining > 0 && mShieldType != SHIELDTYPE_NONE) {
        int32_t passed = TakeShieldDamage(remaining, theDamageFlags);
        if (theDamageFlags != DAMAGE_HITS_SHIELD_AND_BODY) {
            remaining = passed;
        }
    }
    if (remaining > 0 && mHelmType != HELMTYPE_NONE) {
        remaining = TakeHelmDamage(remaining, theDamageFlags);
    }
    if (remaining > 0) {
        TakeBodyDamage(remaining, theDamageFlags);
    }
}

// This stage neither starts the hit flash nor chills, so a freezing hit that the shield absorbs
// whole leaves the zombie at its normal speed. Damage left over reaches the helm or body stage,
// which does both.
int32_t Zombie::TakeShieldDamage(int32_t theDamage, int32_t theDamageFlags) {
    if (theDamageFlags != DAMAGE_HITS_SHIELD_AND_BODY && theDamageFlags != DAMAGE_DOESNT_CAUSE_FLASH &&
        mShieldType == SHIELDTYPE_DOOR) {
        PlayFoley(HixFoleyType::SHIELD_HIT);
    }
    // The wear index is taken before and after the subtraction, so the look changes when a hit
    // crosses into another stage and not on each hit.
    int32_t oldIndex = ZombieKind::DamageIndex(mShieldHealth, mShieldMaxHealth);
    int32_t absorbed = std::min(mShieldHealth, theDamage);
    mShieldHealth -= absorbed;
    int32_t result = theDamage - absorbed;
    // A shield at zero is dropped at once and skips the wear look, as its tracks are about to go.
    // For a newspaper this also changes the phase before the leftover damage reaches the body, so
    // the same hit can already cost the arm.
    if (mShieldHealth == 0) {
        DropShield(theDamageFlags);
        return result;
    }
    int32_t newIndex = ZombieKind::DamageIndex(mShieldHealth, mShieldMaxHealth);
    if (newIndex != oldIndex) {
        ApplyWearLook(newIndex);
    }
    return result;
}

int32_t Zombie::TakeHelmDamage(int32_t theDamage, int32_t theDamageFlags) {
    if (theDamageFlags != DAMAGE_DOESNT_CAUSE_FLASH) {
        mJustGotShotCounter = 25;
    }
    int32_t oldIndex = ZombieKind::DamageIndex(mHelmHealth, mHelmMaxHealth);
    int32_t absorbed = std::min(mHelmHealth, theDamage);
    mHelmHealth -= absorbed;
    int32_t result = theDamage - absorbed;
    // A freezing hit chills through the helm even when the helm absorbs all of it. If damage is
    // left over, TakeBodyDamage applies the chill again.
    if (theDamageFlags == DAMAGE_FREEZE) {
        ApplyChill();
    }
    if (mHelmHealth == 0) {
        DropHelm(theDamageFlags);
        return result;
    }
    int32_t newIndex = ZombieKind::DamageIndex(mHelmHealth, mHelmMaxHealth);
    if (newIndex != oldIndex) {
        ApplyWearLook(newIndex);
    }
    return result;
}

void Zombie::ApplyWearLook(int32_t theIndex) {
    const auto& tracks = Kind().wearTracks;
    // Index 0 must not get past this test, since the code below reads tracks[theIndex - 1]. Kinds
    // without wear tracks have a null first entry and leave here too.
    if (theIndex < 1 || theIndex > 2 || !tracks[0]) {
        return;
    }
    // Only the new stage's look changes, as a jump from 0 to 2 in one hit leaves the first stage up.
    SetTrack(tracks[theIndex - 1], false);
    SetTrack(tracks[theIndex], true);
}

void Zombie::TakeBodyDamage(int32_t theDamage, int32_t theDamageFlags) {
    if (theDamageFlags != DAMAGE_DOESNT_CAUSE_FLASH) {
        mJustGotShotCounter = 25;
    }
    if (theDamageFlags == DAMAGE_FREEZE) {
        ApplyChill();
    }
    mBodyHealth -= theDamage;
    // The damage states are worked out while health may still be negative, so a single killing
    // blow also takes the head off. PlayDeathAnim can then be reached twice for one hit; its own
    // guard makes the second call do nothing.
    UpdateDamageStates(theDamageFlags);
    if (mBodyHealth <= 0) {
        mBodyHealth = 0;
        PlayDeathAnim(theDamageFlags);
        DropLoot();
    }
}

void Zombie::UpdateDamageStates(int32_t theDamageFlags) {
    // The cast keeps the fraction; integer division would give 0 for anything below full health.
    // With a maximum of 300 the arm goes at 198 or less and the head at 99 or less, so one hit
    // from 300 to 90 can take both.
    double ratio = static_cast<double>(mBodyHealth) / mBodyMaxHealth;
    // The killing blow leaves the arm on, because health must still be above 0 here. The head test
    // has no such condition.
    if (mHasArm && ratio <= 0.66 && mBodyHealth > 0) {
        DropArm(theDamageFlags);
    }
    if (mHasHead && ratio <= 0.33) {
        DropHead(theDamageFlags);
        DropLoot();
        // The award may have come from this zombie just now or from another one earlier. Either
        // way a zombie that loses its head after it starts dying at once, without waiting for its
        // health to run out.
        if (mBoard->HasLevelAwardDropped()) {
            PlayDeathAnim(theDamageFlags);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Parts that fall off

void Zombie::GetDrawPos(ZombieDrawPosition& theDrawPos) {
    const ZombieKind& kind = Kind();
    theDrawPos.mImageOffsetX = mPosX - mX + kind.imageOffsetX;
    theDrawPos.mImageOffsetY = mPosY - mY + kind.imageOffsetY;
    if (mIsEating) {
        theDrawPos.mHeadX = 31;
        theDrawPos.mHeadY = 3;
    } else if (mFrame >= 0 && mFrame < 11) {
        theDrawPos.mHeadX = HEAD_X[mFrame];
        theDrawPos.mHeadY = HEAD_Y[mFrame];
    } else {
        theDrawPos.mHeadX = 33;
        theDrawPos.mHeadY = 3;
    }
    // Board y grows downwards, so height above the ground becomes a negative offset: an altitude
    // of 40 gives -40.
    theDrawPos.mBodyY = -mAltitude;
}

void Zombie::TintFirstEmitter(framework::ParticleSystem& theEffect) const {
    // An effect may have no emitters, so the list is checked before front() is used. Emitters
    // after the first keep their own colour.
    if (mChilledCounter > 0 && !theEffect.mEmitterList.empty()) {
        theEffect.mEmitterList.front()->mColorOverride.copy(gChilledColor);
    }
}

void Zombie::DropArm(int32_t theDamageFlags) {
    (void)theDamageFlags;
    // Behind a door or newspaper the arm stays and mHasArm remains true. UpdateDamageStates
    // therefore asks again on later body hits, and the arm falls with the first one after the
    // shield has gone, if health is still above 0.
    if (!mHasArm || mShieldType == SHIELDTYPE_DOOR || mShieldType == SHIELDTYPE_NEWSPAPER ||
        mZombiePhase == PHASE_NEWSPAPER_READING) {
        return;
    }
    const ZombieKind& kind = Kind();
    mHasArm = false;
    for (const char* track : kind.armTracks) {
        SetTrack(track, false);
    }
    // Kinds that do not throw the arm just have its tracks hidden, with no flying piece and no
    // sound.
    if (!kind.throwsArm) {
        return;
    }
    GetDrawPos(mDrawPos);
    mArmEffect = NewEffect("PARTICLE_ZOMBIEARM", mPosX + mDrawPos.mImageOffsetX + 20,
                           mPosY + mDrawPos.mImageOffsetY + mDrawPos.mBodyY + 52.65);
    TintFirstEmitter(*mArmEffect);
    PlayFoley(HixFoleyType::LIMBS_POP);
}

void Zombie::DropHead(int32_t theDamageFlags) {
    if (!mHasHead) {
        return;
    }
    mHasHead = false;
    for (const char* track : {"anim_head1", "anim_head2", "anim_hair", "anim_tongue"}) {
        SetTrack(track, false);
    }
    // With this flag the head tracks vanish and nothing else happens: no flying head, no dropped
    // pole or flag, no sound.
    if (theDamageFlags == DAMAGE_DOESNT_LEAVE_BODY) {
        return;
    }
    if (mZombieType == ZOMBIE_NEWSPAPER) {
        for (const char* track : {"anim_hairpiece", "anim_head_jaw", "anim_head_glasses"}) {
            SetTrack(track, false);
        }
    }
    const ZombieKind& kind = Kind();
    GetDrawPos(mDrawPos);
    platform::Point offset = mBodyReanim->getTrackPosition("anim_head1");
    double x = mPosX + mDrawPos.mHeadX + mDrawPos.mImageOffsetX + offset.x + kind.headDropX;
    double y = mPosY + mDrawPos.mHeadY + mDrawPos.mImageOffsetY + offset.y + kind.headDropY;
    if (mZombieType == ZOMBIE_POLEVAULTER) {
        DropPole();
    } else if (mZombieType == ZOMBIE_FLAG) {
        DropFlag();
    }
    auto head = NewEffect(kind.headEffect, x, y);
    TintFirstEmitter(*head);
    // The head goes to the board's list rather than a member, because the zombie may be removed
    // moments later by the award that UpdateDamageStates tries next. Adding the row keeps the head
    // at the depth of its own lane.
    AddBoardEffect(std::move(head), RENDER_LAYER_ZOMBIE + mRow);
    PlayFoley(HixFoleyType::LIMBS_POP);
}

void Zombie::DropPole() {
    for (const char* track :
         {"Zombie_polevaulter_innerarm_upper", "Zombie_polevaulter_innerarm_lower",
          "Zombie_polevaulter_innerhand", "Zombie_polevaulter_pole", "Zombie_polevaulter_pole2"}) {
        SetTrack(track, false);
    }
}

void Zombie::DropFlag() {
    if (!mHasObject) {
        return;
    }
    mHasObject = false;
    mFlagEffect = NewEffect("PARTICLE_ZOMBIEFLAG", mX - 10, mY - 10);
}

void Zombie::DropHelm(int32_t theDamageFlags) {
    (void)theDamageFlags;
    if (mHelmType == HELMTYPE_NONE) {
        return;
    }
    const ZombieKind& kind = Kind();
    GetDrawPos(mDrawPos);
    // The piece starts from the last wear stage's track, whichever stage the helm was showing.
    platform::Point offset = mBodyReanim->getTrackPosition(kind.wearTracks[2]);
    double x = mPosX + mDrawPos.mImageOffsetX + mDrawPos.mHeadX + 10 + offset.x;
    double y = mPosY + mDrawPos.mImageOffsetY + mDrawPos.mHeadY + mDrawPos.mBodyY + 13 + offset.y;
    // All the wear tracks are hidden, not just the last, because a jump from stage 0 to 2 can
    // leave the first one visible.
    for (const char* track : kind.wearTracks) {
        SetTrack(track, false);
    }
    SetTrack("anim_hair", true);
    mHelmEffect = NewEffect(kind.helmEffect, x, y);
    // Clearing the type makes TakeDamage skip the helm stage from now on and a second DropHelm
    // return early.
    mHelmType = HELMTYPE_NONE;
}

void Zombie::DropShield(int32_t theDamageFlags) {
    if (mShieldType == SHIELDTYPE_NONE) {
        return;
    }
    bool leavesPiece = theDamageFlags != DAMAGE_DOESNT_LEAVE_BODY;
    if (mShieldType == SHIELDTYPE_DOOR) {
        platform::Point offset = mBodyReanim->getTrackPosition("anim_screendoor1");
        DetachShield();
        if (leavesPiece) {
            AddBoardEffect(NewEffect("PARTICLE_ZOMBIEDOOR", offset.x + mX, offset.y + mY),
                           RENDER_LAYER_PARTICLE);
        }
    } else if (mShieldType == SHIELDTYPE_NEWSPAPER) {
        // The paper's position is read before the gasp starts, since the new track begins at time
        // 0 and would move the point where the piece appears.
        platform::Point offset = mBodyReanim->getTrackPosition("Zombie_paper_paper3");
        StopEating();
        mZombiePhase = PHASE_NEWSPAPER_MADDENING;
        PlayZombieReanim(
            "anim_gasp",
            std::make_shared<framework::ReanimLoopQueue>(std::vector<std::string>{"anim_walk_nopaper"}), 8);
        DetachShield();
        if (leavesPiece) {
            AddBoardEffect(NewEffect("PARTICLE_ZOMBIENEWSPAPER", offset.x + mX, offset.y + mY),
                           RENDER_LAYER_PARTICLE);
        }
        if (leavesPiece && theDamageFlags != DAMAGE_BYPASSES_SHIELD) {
            PlayFoley(HixFoleyType::NEWSPAPER_RIP);
        }
    }
    mShieldType = SHIELDTYPE_NONE;
    // Health is cleared as well, so a shield dropped with some health left does not keep a stale
    // value.
    mShieldHealth = 0;
}

// ---------------------------------------------------------------------------------------------
// Death and the level award

void Zombie::PlayDeathAnim(int32_t theDamageFlags) {
    // A zombie already removed (by the award it just dropped) has nothing left to play.
    if (IsDeadOrDying()) {
        return;
    }
    // No body is to be left, so the zombie dies on the spot: no falling animation, no dying phase
    // and no fade.
    if (theDamageFlags == DAMAGE_DOESNT_LEAVE_BODY) {
        DieNoLoot();
        return;
    }
    StopEating();
    // From here IsDeadOrDying is true, which stops further damage and any second start of this
    // animation.
    mZombiePhase = PHASE_ZOMBIE_DYING;
    mVelX = 0;
    double rate = mZombieType == ZOMBIE_FOOTBALL ? 24 : RandRange(24, 30);
    // UpdateDeath relies on this loop type: the animation has to stop and hold at its end for the
    // time to be found at exactly 1.
    PlayZombieReanim("anim_death", Reanimation::LOOP_TYPE_ONCE_AND_HOLD, rate);
}

void Zombie::UpdateDeath() {
    double fall = Kind().fallMoment;
    // A negative fall moment means the kind has no falling sound.
    if (fall >= 0 && mBodyReanim->shouldTriggerTimedEvent(fall)) {
        PlayFoley(HixFoleyType::ZOMBIE_FALLING);
    }
    // The value -1 means the fade has not begun. Without that test the held animation would set
    // the counter back to 100 on each tick and the fade would never finish.
    if (mZombieFade == -1 && mBodyReanim->animTime() == 1) {
        mZombieFade = 100;
    }
}

void Zombie::DieNoLoot() {
    // The award this death may drop removes every zombie, this one too when it was headless but
    // not yet dead: it still counts once.
    if (IsOnBoard() && !mDead && !mKillCounted) {
        mKillCounted = true;
        CountKill();
    }
    // The award is tried while mDead is still false. DieWithLoot tries again through DropLoot once
    // it is true; after a success the second try returns at the guard.
    TrySpawnLevelAward();
    mDead = true;
}

void Zombie::DieWithLoot() {
    DieNoLoot();
    DropLoot();
}

void Zombie::DropLoot() {
    if (IsOnBoard()) {
        TrySpawnLevelAward();
    }
}

bool Zombie::TrySpawnLevelAward() {
    if (!IsOnBoard() || mBoard->HasLevelAwardDropped() || mDroppedLoot) {
        return false;
    }
    bool puzzle = IsPuzzleMode();
    // Puzzle levels ignore the wave count and ask the challenge instead. Elsewhere the last wave
    // must have been reached and no enemy may remain: with 10 waves, a death at wave 9 drops
    // nothing.
    if (puzzle) {
        if (!mBoard->mChallenge->ScaryPotterIsCompleted()) {
            return false;
        }
    } else if (mBoard->mCurrentWave < mBoard->mNumWaves || mBoard->AreEnemyZombiesOnScreen()) {
        return false;
    }
    // The flag goes up before RemoveAllZombies, because that removal can lead back into this
    // method while mDroppedLoot is still false.
    mBoard->mLevelAwardSpawned = true;
    platform::Rectangle rect = GetZombieRect();
    // The award appears at the middle of the hit rectangle and a quarter of the way down: x 400
    // and width 40 give 420, y 100 and height 116 give 129.
    int32_t x = platform::toInt32(rect.x + rect.width / 2);
    int32_t y = platform::toInt32(rect.y + rect.height / 4);
    mBoard->RemoveAllZombies();
    std::string coin = "none";
    if (mBoard->mLevel == 14) {
        mBoard->FadeOutLevel();
    } else if (puzzle) {
        // A finished puzzle passes on a grid cell, kept on the board, in place of a coin kind; the
        // coin stays "none", as it does on level 14 and below level 1.
        mBoard->mChallenge->PuzzlePhaseComplete(mBoard->PixelToGridXKeepOnBoard(mPosX + 75, mPosY), mRow);
    } else if (mBoard->mLevel >= 1) {
        coin = mBoard->mLevel == 9 ? "note" : mBoard->mLevel == 4 ? "shovel" : "finalseedpacket";
    } else {
        mBoard->FadeOutLevel();
    }
    PlayFoley(HixFoleyType::SPAWN_SUN);
    mBoard->AddCoin(x, y, coin, "coin");
    mDroppedLoot = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void Zombie::Draw(framework::Graphics2D& g) {
    GetDrawPos(mDrawPos);
    if (mBoard->mGameScene == SCENE_ZOMBIES_WON && mFromWave == ZOMBIE_WAVE_WINNER) {
        if (!mBoard->mShowZombieWalking) {
            return;
        }
        SetupDrawZombieWon(g);
    }
    DrawReanim(g);
    g.clearClipRect();
    // These pieces are drawn after the body, so they appear in front of it, and with no clip, so
    // they can fly outside the area that limited the body.
    for (auto* effect : {&mArmEffect, &mHelmEffect, &mFlagEffect}) {
        if (*effect) {
            (*effect)->draw(g);
        }
    }
}

void Zombie::SetupDrawZombieWon(framework::Graphics2D& g) {
    // The winner vanishes into the dark doorway: nothing of it is drawn left of the open door.
    platform::Matrix m = g.getTransform();
    // The clip is given with the board's translation added by hand. Starting 85 further left and
    // being 85 wider, it still ends at the board's right edge.
    g.setClipRect(m.tx - 85, m.ty, BOARD_WIDTH + 85, BOARD_HEIGHT);
}

void Zombie::DrawReanim(framework::Graphics2D& g) {
    double alpha = 1;
    if (mZombieFade >= 0) {
        // The fade counter shows only in its last ten steps: from 100 down to 10 the body is
        // opaque, at 5 it is half transparent. The clamp holds the larger values at 1.
        alpha = std::clamp(mZombieFade / 10.0, 0.0, 1.0);
    }
    mOverrideColor = {alpha, 1, 1, 1};
    mAdditiveColor = {0, 0, 0, 0};
    bool useColor = false;
    if (mChilledCounter > 0) {
        // The chill colour goes into both the override and the additive colour, and the flash
        // below adds to it rather than replacing it.
        mOverrideColor.red = mAdditiveColor.red = gChilledColor.red;
        mOverrideColor.green = mAdditiveColor.green = gChilledColor.green;
        mOverrideColor.blue = mAdditiveColor.blue = gChilledColor.blue;
        useColor = true;
    }
    if (mJustGotShotCounter > 0) {
        // The flash weakens as the counter falls: 25 gives 250/255, about 0.98, and 10 gives about
        // 0.39. The sums are capped at 1 because a chilled zombie starts from a colour above zero.
        double flash = mJustGotShotCounter * 10 / 255.0;
        mAdditiveColor.red = std::min(1.0, mAdditiveColor.red + flash);
        mAdditiveColor.green = std::min(1.0, mAdditiveColor.green + flash);
        mAdditiveColor.blue = std::min(1.0, mAdditiveColor.blue + flash);
        useColor = true;
    }
    mBodyReanim->useColor = useColor;
    mBodyReanim->overrideColor.copy(mOverrideColor);
    mBodyReanim->additiveColor.copy(mAdditiveColor);
    if (mZombiePhase == PHASE_RISING_FROM_GRAVE) {
        platform::Matrix m = g.getTransform();
        // The clip window stays at the zombie's place while the body is shifted by its altitude.
        // At -50 the body is drawn 50 lower, and the part below the window's edge is cut off as if
        // still underground.
        g.setClipRect(m.tx + mX, m.ty + mY, 81, 81);
        mBodyReanim->setX(mX);
        mBodyReanim->setY(mY - mAltitude);
        mBodyReanim->drawLerp(g, &IDENTITY);
    } else {
        mBodyReanim->setX(mX);
        mBodyReanim->setY(mY);
        mBodyReanim->draw(g);
    }
    // The clip must not outlast the body, or whatever is drawn next would be cut to the same
    // window.
    g.clearClipRect();
}

} // namespace hix
