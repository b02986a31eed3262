// The zombie's model, set-up, speed and animation, tick, movement and eating, and its services.
#include "games/hix/logic/Zombies/Zombie.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/ZombieKind.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/renderables/ReanimationRenderable.h"

namespace hix {

namespace {

using framework::Reanimation;

double Rand() {
    return RuvCommon::RandRangeFloat(0, 1);
}

double RandRange(double theMin, double theMax) {
    return RuvCommon::RandRangeFloat(theMin, theMax);
}

// The tracks every plain body starts with hidden; each kind then shows its own.
constexpr const char* PLAIN_HIDDEN[] = {"anim_hair",
                                        "anim_cone1",
                                        "anim_cone2",
                                        "anim_cone3",
                                        "anim_bucket1",
                                        "anim_bucket2",
                                        "anim_bucket3",
                                        "anim_screendoor1",
                                        "anim_screendoor2",
                                        "anim_screendoor3",
                                        "Zombie_flaghand",
                                        "Zombie_duckytube",
                                        "anim_tongue",
                                        "Zombie_mustache",
                                        "Zombie_innerarm_screendoor",
                                        "Zombie_innerarm_screendoor_hand",
                                        "Zombie_outerarm_screendoor"};
constexpr const char* FREE_INNER_ARM[] = {"anim_innerarm1", "anim_innerarm2", "anim_innerarm3"};
// The ordinary arm tracks, hidden while a door is held and shown again when it goes. SetupDoorArms
// always switches them opposite to DOOR_ARMS_ON.
constexpr const char* DOOR_ARMS_OFF[] = {
    "anim_innerarm1",       "anim_innerarm2",        "anim_innerarm3", "Zombie_outerarm_lower",
    "Zombie_outerarm_hand", "Zombie_outerarm_upper", "anim_innerarm"};
constexpr const char* DOOR_ARMS_ON[] = {"Zombie_outerarm_screendoor", "Zombie_innerarm_screendoor",
                                        "Zombie_innerarm_screendoor_hand"};

} // namespace

const framework::Color Zombie::gChilledColor{1, 0.29, 0.29, 1};

// A new zombie still needs ZombieInitialize, which supplies the app, the board and the body
// animation that the other methods use.
Zombie::Zombie() = default;
Zombie::~Zombie() = default;

const ZombieKind& Zombie::Kind() const {
    return ZombieKind::Of(mZombieType);
}

bool Zombie::IsPlainBodied() const {
    return Kind().plainBodied;
}

// A winner walking into the house still counts as on the board; just the cutscene wave does not.
bool Zombie::IsOnBoard() const {
    return mFromWave != ZOMBIE_WAVE_CUTSCENE;
}

double Zombie::GetPosYBasedOnRow(int32_t theRow) const {
    // Cutscene zombies stand at y 0 here and take no row position from the board.
    if (!IsOnBoard()) {
        return 0;
    }
    return mBoard->GetPosYBasedOnRow(0, theRow) - 30;
}

void Zombie::SetTrack(const char* theTrack, bool theVisible) {
    mBodyReanim->setTrackVisible(theTrack, theVisible);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void Zombie::ZombieInitialize(int32_t theRow, int32_t theType, bool theVariant, Zombie* theParentZombie,
                              int32_t theFromWave, HixApp* theApp, Board* theBoard) {
    (void)theParentZombie;
    // The common defaults are set first, then the kind's values, then the per-type exceptions, so
    // later steps may overwrite earlier ones such as mPosX and mAnimTicksPerFrame.
    const ZombieKind& kind = ZombieKind::Of(theType);
    app = theApp;
    mBoard = theBoard;
    mRow = theRow;
    mFromWave = theFromWave;
    mZombieType = theType;
    mVariant = theVariant;
    mPosX = 527 + Rand() * 27;
    // Needs mBoard and mFromWave from above, because the row lookup reads both.
    mPosY = GetPosYBasedOnRow(theRow);
    mWidth = 81;
    mHeight = 81;

    mVelX = 0;
    mAnimCounter = 0;
    mFrame = 0;
    mIsEating = false;
    mJustGotShotCounter = 0;
    mChilledCounter = 0;
    mHasHead = true;
    mHasArm = true;
    mGroanCounter = RuvCommon::RandRangeInt(400, 500);
    mAnimTicksPerFrame = 12;
    mZombieAge = 0;
    mPhaseCounter = 0;
    mDroppedLoot = false;
    mZombieAttackRect = {10, 0, 33, 77};
    // Below zero means no fade is running. Update counts down positive values and removes the
    // zombie on reaching 0.
    mZombieFade = -1;
    mAltitude = 0;
    mOrginalAnimRate = 0;

    // The kind's own body, armour, phase, hit box and start.
    mBodyReanim = NewReanim(kind.bodyReanim);
    mBodyHealth = kind.bodyHealth;
    mHelmType = kind.helmType;
    mHelmHealth = kind.helmHealth;
    mShieldType = kind.shieldType;
    mShieldHealth = kind.shieldHealth;
    mZombiePhase = kind.startPhase;
    mZombieRect = {static_cast<double>(kind.hitBox.x), static_cast<double>(kind.hitBox.y),
                   static_cast<double>(kind.hitBox.width), static_cast<double>(kind.hitBox.height)};
    // Replaces the common start of 527 to 554. A kind without a spread starts exactly at startX,
    // with no random draw.
    if (kind.ownStartX) {
        mPosX = kind.startX + (kind.startXSpread > 0 ? Rand() * kind.startXSpread : 0);
    }
    mHasObject = mZombieType == ZOMBIE_FLAG || mZombieType == ZOMBIE_DOOR ||
                 mZombieType == ZOMBIE_NEWSPAPER || mZombieType == ZOMBIE_POLEVAULTER;
    // Kinds with their own body have no variant looks, and the flag also selects the groan sound,
    // so it is cleared for them.
    if (!kind.plainBodied) {
        mVariant = false;
    }
    switch (mZombieType) {
    case ZOMBIE_NEWSPAPER:
        AttachShield();
        break;
    case ZOMBIE_POLEVAULTER:
        // On bowling levels the reach runs from -154 to 28 relative to mX instead of -20 to 27, so
        // the vaulter finds plants much further ahead.
        if (mBoard->IsWallnutBowlingLevel()) {
            mZombieAttackRect = {-154, 0, 182, 77};
        } else {
            mZombieAttackRect = {-20, 0, 47, 77};
        }
        break;
    case ZOMBIE_FOOTBALL:
        // This stays at 6, because the football branch of PickRandomSpeed does not touch it.
        mAnimTicksPerFrame = 6;
        SetTrack("anim_hair", false);
        if (IsOnBoard()) {
            SetTrack("zombie_football_helmet2", false);
            SetTrack("zombie_football_helmet3", false);
        }
        break;
    default:
        break;
    }
    // Plain bodies get their animation further down, once SetupPlainLooks has chosen their tracks.
    if (!kind.plainBodied) {
        if (IsOnBoard()) {
            mBodyReanim->setCurrentTrack(mZombieType == ZOMBIE_POLEVAULTER ? "anim_run" : "anim_walk");
            mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
            PickRandomSpeed();
        } else {
            StreetIdle();
        }
    }

    // Zombies of a flag wave start 27 further right, so the common range becomes 554 to 581.
    if (mBoard->IsFlagWave(mFromWave)) {
        mPosX += 27;
    }

    if (kind.plainBodied) {
        SetupPlainLooks();
        if (IsOnBoard()) {
            StartWalkAnim(0);
        } else {
            // Values 0 and 1 out of 0, 1 and 2 choose "anim_idle2", so about two street zombies in
            // three use it.
            bool secondIdle = platform::toInt32(Rand() * 3) < 2;
            mBodyReanim->setCurrentTrack(secondIdle ? "anim_idle2" : "anim_idle");
            mBodyReanim->setAnimRate(secondIdle ? RandRange(12, 24) : RandRange(12, 18));
            mBodyReanim->setAnimTime(RandRange(0, 0.99));
        }
        mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
        // Gives a speed even when StartWalkAnim chose "anim_walk2", which picks none. In a
        // cutscene the idle rate set above survives, since UpdateAnimSpeed returns early off the
        // board.
        PickRandomSpeed();
    }

    UpdateAnimSpeed();

    // The maxima are copied after the kind's values are in place. UpdatePlaying later uses
    // mBodyMaxHealth to size the damage of a headless zombie.
    mBodyMaxHealth = mBodyHealth;
    mHelmMaxHealth = mHelmHealth;
    mShieldMaxHealth = mShieldHealth;
    mDead = false;
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mZombieRectStale = true;
    mBodyReanim->update();
}

// A random start time and rate keep zombies that stand together from moving in step.
void Zombie::StreetIdle() {
    mBodyReanim->setCurrentTrack("anim_idle");
    mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
    mBodyReanim->setAnimTime(RandRange(0, 0.99));
    mBodyReanim->setAnimRate(RandRange(12, 24));
}

void Zombie::SetupPlainLooks() {
    // Everything is hidden first; doing this after the switch would hide the kind's own tracks
    // again.
    for (const char* track : PLAIN_HIDDEN) {
        SetTrack(track, false);
    }
    switch (mZombieType) {
    // The cone and the pail leave "anim_hair" hidden, while the other plain kinds show it.
    case ZOMBIE_TRAFFIC_CONE:
        SetTrack("anim_cone1", true);
        break;
    case ZOMBIE_PAIL:
        SetTrack("anim_bucket1", true);
        break;
    case ZOMBIE_FLAG:
        SetTrack("Zombie_flaghand", true);
        SetTrack("anim_hair", true);
        SetTrack("Zombie_innerarm_screendoor", true);
        for (const char* track : FREE_INNER_ARM) {
            SetTrack(track, false);
        }
        break;
    case ZOMBIE_DOOR:
        SetTrack("anim_hair", true);
        for (const char* track : FREE_INNER_ARM) {
            SetTrack(track, false);
        }
        AttachShield();
        break;
    default:
        SetTrack("anim_hair", true);
        break;
    }
}

// Shows the first wear stage of the shield. For the paper the two later stages are hidden
// explicitly, because PLAIN_HIDDEN does not list them.
void Zombie::AttachShield() {
    if (mZombieType == ZOMBIE_DOOR) {
        ShowDoorArms(true);
        SetTrack("Zombie_outerarm_screendoor", true);
        SetTrack("anim_screendoor1", true);
    } else if (mZombieType == ZOMBIE_NEWSPAPER) {
        SetTrack("Zombie_paper_hands", true);
        SetTrack("Zombie_paper_paper1", true);
        SetTrack("Zombie_paper_paper2", false);
        SetTrack("Zombie_paper_paper3", false);
    }
}

void Zombie::DetachShield() {
    // Tests mShieldType rather than the zombie type, so this has to run before the shield type is
    // cleared.
    if (mShieldType == SHIELDTYPE_DOOR) {
        // Every stage goes, not only the last: a door broken in one big hit leaves none behind.
        for (const char* track : Kind().wearTracks) {
            SetTrack(track, false);
        }
        ShowDoorArms(false);
    } else if (mShieldType == SHIELDTYPE_NEWSPAPER) {
        SetTrack("Zombie_paper_hands", true);
    }
}

void Zombie::ShowDoorArms(bool theShow) {
    SetupDoorArms(theShow);
    // SetupDoorArms turns the outer arm back on when the door goes, so the parts of a lost arm
    // must be hidden after it.
    if (!mHasArm) {
        SetTrack("Zombie_outerarm_lower", false);
        SetTrack("Zombie_outerarm_hand", false);
    }
}

void Zombie::SetupDoorArms(bool theShow) {
    for (const char* track : DOOR_ARMS_OFF) {
        SetTrack(track, !theShow);
    }
    for (const char* track : DOOR_ARMS_ON) {
        SetTrack(track, theShow);
    }
}

// ---------------------------------------------------------------------------------------------
// Speed and animation

void Zombie::PickRandomSpeed() {
    // The ordinary range, kept when no branch below replaces it. The mad newspaper, the pole
    // runner, the football kind and the flag bearer each overwrite it.
    mVelX = RandRange(0.23, 0.37);
    if (mZombieType == ZOMBIE_NEWSPAPER && mZombiePhase == PHASE_NEWSPAPER_MAD) {
        mVelX = RandRange(0.89, 0.91);
    } else if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT) {
        mVelX = RandRange(0.66, 0.68);
    } else if (mZombieType == ZOMBIE_FOOTBALL) {
        mVelX = RandRange(0.66, 0.68);
    } else if (mZombieType == ZOMBIE_FLAG) {
        mVelX = 0.45;
    } else {
        // Slow walkers below 0.3 hold a frame for 12 ticks, faster ones for 15.
        mAnimTicksPerFrame = mVelX < 0.3 ? 12 : 15;
    }
    UpdateAnimSpeed();
}

// Chooses the body's animation rate from the zombie's state, with dying first, then eating, then
// the gasp, then walking. mVelX does not move a walking zombie directly: it goes into this rate,
// and UpdateZombieWalking takes its step from the "_ground" track.
void Zombie::UpdateAnimSpeed() {
    if (!IsOnBoard() || !mBodyReanim) {
        return;
    }
    bool chilled = mChilledCounter > 0;
    // A dying body plays at the last non-zero rate given to PlayZombieReanim, and chill no longer
    // slows it.
    if (IsDeadOrDying()) {
        mBodyReanim->setAnimRate(mOrginalAnimRate);
        return;
    }
    // A newspaper zombie that bites while it gasps keeps the gasp's rate, so the gasp plays out.
    if (mIsEating && mZombiePhase != PHASE_NEWSPAPER_MADDENING) {
        // Chill halves the bite rate, from 36 to 18, or from 20 to 10 for the pole vaulter.
        double rate = mZombieType == ZOMBIE_POLEVAULTER ? 20 : 36;
        mBodyReanim->setAnimRate(chilled ? rate / 2 : rate);
        return;
    }
    if (mZombiePhase == PHASE_NEWSPAPER_MADDENING) {
        mBodyReanim->setAnimRate(mOrginalAnimRate);
        return;
    }
    double distance = mBodyReanim->getTrackVelocity("_ground", true);
    // Written as a negation so that a distance that is not a number is caught along with one near
    // zero, which would blow up the division.
    if (!(distance >= RuvCommon::EPSILON)) {
        return;
    }
    // A faster zombie or a shorter ground distance needs a higher rate. With mVelX 0.45, 40 frames
    // and a distance of 18 the rate is 31, or 15.5 when chilled.
    double rate = mVelX * mBodyReanim->frameCount() / distance * 31;
    if (chilled) {
        rate /= 2;
    }
    // A speed that is no finite number (as a vault lasting no time would give) leaves the rate as it was.
    if (std::isfinite(rate)) {
        mBodyReanim->setAnimRate(rate);
    }
}

void Zombie::StartWalkAnim(int32_t theBlendTime) {
    (void)theBlendTime;
    if (mZombiePhase == PHASE_NEWSPAPER_MAD) {
        PickRandomSpeed();
        PlayZombieReanim("anim_walk_nopaper", Reanimation::LOOP_TYPE_ALWAYS, 0);
        return;
    }
    // A coin toss between the two walks for plain bodies. The flag bearer is fixed on
    // "anim_walk2", and kinds with their own body end up on "anim_walk" whatever the toss.
    int32_t pick = platform::toInt32(Rand() * 2);
    if (mZombieType == ZOMBIE_FLAG) {
        pick = 0;
    }
    if (pick == 0 && IsPlainBodied()) {
        PlayZombieReanim("anim_walk2", Reanimation::LOOP_TYPE_ALWAYS, 0);
        return;
    }
    PlayZombieReanim("anim_walk", Reanimation::LOOP_TYPE_ALWAYS, 0);
    PickRandomSpeed();
}

void Zombie::PlayZombieReanim(const std::string& theTrackName,
                              const std::shared_ptr<framework::ReanimLoopType>& theLoopType,
                              double theAnimRate) {
    if (!mBodyReanim) {
        return;
    }
    mBodyReanim->setCurrentTrack(theTrackName);
    mBodyReanim->setLoopType(theLoopType);
    mBodyReanim->setAnimRate(theAnimRate);
    // A rate of 0 means that the walking speed decides, so the remembered rate is kept and
    // UpdateAnimSpeed works out the real one.
    if (theAnimRate != 0) {
        mOrginalAnimRate = theAnimRate;
    }
    UpdateAnimSpeed();
}

// ---------------------------------------------------------------------------------------------
// The tick

void Zombie::Update() {
    mZombieRectStale = true;
    mZombieAge += 1;
    // Outside play, zombies on the board freeze here, including their fades and effects; their age
    // still grows. Cutscene zombies and the winner carry on.
    if (mBoard->mGameScene != SCENE_PLAYING && IsOnBoard() && mFromWave != ZOMBIE_WAVE_WINNER) {
        return;
    }
    if (mZombiePhase == PHASE_ZOMBIE_DYING) {
        // A dying zombie still moves with its ground track, but it no longer eats, groans or runs
        // Animate.
        UpdateDeath();
        UpdateZombieWalking();
    } else {
        if (mPhaseCounter > 0) {
            mPhaseCounter -= 1;
        }
        if (mBoard->mGameScene == SCENE_ZOMBIES_WON) {
            // After a loss nothing bites or checks the house line, and zombies walk just while the
            // board allows it.
            if (mBoard->mShowZombieWalking) {
                UpdateZombieWalking();
            }
        } else if (IsOnBoard()) {
            UpdatePlaying();
        }
        Animate();
    }
    // The flash only shows while the counter is above 0, so it rests there.
    if (mJustGotShotCounter > 0) {
        mJustGotShotCounter -= 1;
    }
    // DieNoLoot runs once, on the step from 1 to 0; the resting value -1 does not enter this
    // block.
    if (mZombieFade > 0) {
        mZombieFade -= 1;
        if (mZombieFade == 0) {
            DieNoLoot();
        }
    }
    // The integer position follows at the end of the tick, so the attack rectangle and the house
    // check in UpdatePlaying work with the previous tick's place.
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mBodyReanim->update();
    // These effects belong to the zombie rather than to the board, so it advances them itself and
    // frees each one when it is finished.
    for (auto* effect : {&mArmEffect, &mHelmEffect, &mFlagEffect}) {
        if (*effect) {
            (*effect)->update();
            if ((*effect)->mDead) {
                effect->reset();
            }
        }
    }
}

void Zombie::UpdatePlaying() {
    // A failed chance leaves the zombie silent: the counter rests below 0 instead of running on.
    if (mGroanCounter >= 0) {
        mGroanCounter -= 1;
    }
    if (mGroanCounter == 0) {
        int32_t zombies = static_cast<int32_t>(mBoard->mZombies.size());
        // One chance in as many as there are zombies, so a crowd of five has each member pass
        // about one time in five.
        bool chance = platform::toInt32(Rand() * zombies) == 0;
        if (chance && mHasHead && !mBoard->HasLevelAwardDropped()) {
            PlayFoley(mVariant ? HixFoleyType::BRAINS : HixFoleyType::GROAN);
            mGroanCounter = platform::toInt32(Rand() * 1000 + 500);
        }
    }
    if (mChilledCounter > 0) {
        mChilledCounter -= 1;
        if (mChilledCounter == 0) {
            // The chill has just run out, so the halved rate must be worked out again.
            UpdateAnimSpeed();
        }
    }
    if (mZombiePhase == PHASE_RISING_FROM_GRAVE) {
        UpdateZombieRiseFromGrave();
        // A zombie still rising does not walk, bite or reach the house.
        return;
    }
    // The phase of these two kinds is updated before the movement, so a change of phase affects
    // this tick's step.
    if (mZombieType == ZOMBIE_POLEVAULTER) {
        UpdateZombiePolevaulter();
    } else if (mZombieType == ZOMBIE_NEWSPAPER) {
        UpdateZombieNewspaper();
    }
    UpdateZombiePosition();
    CheckIfPreyCaught();
    CheckForBoardEdge();
    if (!mHasHead && !IsDeadOrDying() && mFromWave != ZOMBIE_WAVE_WINNER) {
        // A headless zombie loses health on about one tick in four: 1 point, or 3 when its full
        // body health was at least 500. The winner is spared.
        if (platform::toInt32(Rand() * 4) == 0) {
            TakeDamage(mBodyMaxHealth >= 500 ? 3 : 1, DAMAGE_DOESNT_CAUSE_FLASH);
        }
    }
}

bool Zombie::ZombieNotWalking() const {
    return mIsEating || mZombiePhase == PHASE_NEWSPAPER_MADDENING;
}

void Zombie::UpdateZombieWalking() {
    if (ZombieNotWalking()) {
        return;
    }
    // In the vault mVelX is itself the step per tick; otherwise the step comes from the animation.
    if (mZombiePhase == PHASE_POLEVAULTER_IN_VAULT) {
        mPosX -= mVelX;
    } else {
        mPosX -= mBodyReanim->getTrackVelocity("_ground");
    }
}

void Zombie::UpdateZombiePosition() {
    UpdateZombieWalking();
    double target = GetPosYBasedOnRow(mRow);
    // Drifts towards the row by at most 1 per tick. The clamp stops it on the target, so a gap of
    // 0.4 closes in one step without overshooting.
    if (mPosY < target) {
        mPosY = std::min(mPosY + 1, target);
    } else if (mPosY > target) {
        mPosY = std::max(mPosY - 1, target);
    }
}

void Zombie::Animate() {
    mAnimCounter += 1;
    if (mIsEating && mHasHead) {
        int32_t frameLength = mChilledCounter > 0 ? 12 : 6;
        if (mAnimCounter >= 12 * frameLength) {
            // The eating cycle restarts at frame 1, not 0: at 6 ticks per frame the counter goes
            // from 72 back to 6. The walking cycle below restarts at 0.
            mAnimCounter = frameLength;
        }
        mFrame = mAnimCounter / frameLength;
        const ZombieKind& kind = Kind();
        // Bite sounds and flashes follow moments in the animation, separate from the health loss
        // that CheckIfPreyCaught times.
        for (int32_t i = 0; i < kind.chewMomentCount; ++i) {
            if (mBodyReanim->shouldTriggerTimedEvent(kind.chewMoments[i])) {
                Chew();
            }
        }
    } else {
        if (mAnimCounter >= 12 * mAnimTicksPerFrame) {
            mAnimCounter = 0;
        }
        mFrame = mAnimCounter / mAnimTicksPerFrame;
    }
}

// ---------------------------------------------------------------------------------------------
// Eating

void Zombie::CheckIfPreyCaught() {
    if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT || mZombiePhase == PHASE_POLEVAULTER_IN_VAULT ||
        mZombiePhase == PHASE_RISING_FROM_GRAVE || !mHasHead) {
        return;
    }
    // Chill doubles the gap between bites. EatPlant takes TICKS_BETWEEN_EATS health each time, so
    // a plant loses on average 1 health per tick, or half of that to a chilled zombie.
    int32_t interval = mChilledCounter > 0 ? TICKS_BETWEEN_EATS * 2 : TICKS_BETWEEN_EATS;
    if (mZombieAge % interval != 0) {
        return;
    }
    if (CPlant* plant = FindPlantTarget(ATTACKTYPE_CHEW)) {
        EatPlant(plant);
    } else if (mIsEating) {
        // The plant is gone or out of reach, and the search runs just on bite ticks, so walking
        // may resume a little later.
        StopEating();
    }
}

CPlant* Zombie::FindPlantTarget(int32_t theAttackType) {
    // On bowling levels plants are not chewed, but the pole vaulter may still look for one to
    // jump.
    if (mBoard->IsWallnutBowlingLevel() && theAttackType != ATTACKTYPE_VAULT) {
        return nullptr;
    }
    platform::Rectangle reach = GetZombieAttackRect();
    for (const auto& plant : mBoard->mPlants) {
        // A plant killed earlier in this tick waits for the board's delete pass; it is no prey.
        if (plant->getDead() || plant->mRow != mRow) {
            continue;
        }
        // Returns the first match in the board's order, not the nearest. The plant stays owned by
        // mPlants, so the pointer is for immediate use.
        if (mBoard->GetRectOverlap(plant->GetPlantRect(), reach) >= 20) {
            return plant.get();
        }
    }
    return nullptr;
}

void Zombie::EatPlant(CPlant* thePlant) {
    // These two are left before StartEating, so a walking zombie does not stop for them.
    if (thePlant->mSeedType == SEED_CHERRYBOMB || thePlant->mSeedType == SEED_SQUASH) {
        return;
    }
    StartEating();
    thePlant->mPlantHealth -= TICKS_BETWEEN_EATS;
    thePlant->mRecentlyEatenCountdown = 50;
    if (thePlant->mPlantHealth <= 0) {
        PlayFoley(HixFoleyType::GULP);
        thePlant->Die();
        // The plant can still be read after Die, because it stays in the list until the board's
        // delete pass. The hint is for a peashooter lost beyond column 4 on levels 2 to 4, with
        // fewer than 15 plants in the list.
        if (mBoard->mLevel >= 2 && mBoard->mLevel <= 4 && thePlant->mPlantCol > 4 &&
            mBoard->mPlants.size() < 15 && thePlant->mSeedType == SEED_PEASHOOTER) {
            mBoard->DisplayAdvice("[ADVICE_PEASHOOTER_DIED]", MESSAGE_STYLE_HINT_TALL_FAST,
                                  ADVICE_PEASHOOTER_DIED);
        }
    }
}

void Zombie::StartEating() {
    // EatPlant calls this on each bite, and without the guard the eating animation would restart
    // every time.
    if (mIsEating) {
        return;
    }
    // Set before the animation starts, because UpdateAnimSpeed reads it. On the board it then
    // replaces eatRate at once with its own bite rate, and eatRate remains as the remembered rate.
    mIsEating = true;
    // The gasp of a torn paper plays out even when the zombie bites meanwhile.
    if (mZombiePhase == PHASE_NEWSPAPER_MADDENING) {
        return;
    }
    PlayZombieReanim(mZombiePhase == PHASE_NEWSPAPER_MAD ? "anim_eat_nopaper" : "anim_eat",
                     Reanimation::LOOP_TYPE_ALWAYS, Kind().eatRate);
}

void Zombie::StopEating() {
    if (!mIsEating) {
        return;
    }
    // Cleared first, so that the walk started below gets a walking rate and not the bite rate.
    mIsEating = false;
    if (mZombiePhase == PHASE_NEWSPAPER_MADDENING) {
        return;
    }
    StartWalkAnim(0);
    UpdateAnimSpeed();
}

void Zombie::Chew() {
    // Searched again, because the plant bitten earlier may have died since. No health is taken
    // here.
    CPlant* plant = FindPlantTarget(ATTACKTYPE_CHEW);
    if (!plant) {
        return;
    }
    if (plant->mSeedType == SEED_WALLNUT) {
        PlayFoley(HixFoleyType::CHOMP_SOFT);
        AddBoardEffect(NewEffect("PARTICLE_WALLNUTEATSMALL", mPosX + 37, mPosY + 40 - mAltitude),
                       RENDER_LAYER_PARTICLE);
    } else {
        PlayFoley(HixFoleyType::CHOMP);
    }
    // Extends a short flash without cutting a longer one: 10 becomes 25, 40 stays 40.
    plant->mEatenFlashCountdown = std::max(plant->mEatenFlashCountdown, 25);
}

// ---------------------------------------------------------------------------------------------
// Chill and the house

bool Zombie::CanBeChilled() const {
    return !IsDeadOrDying() && mZombiePhase != PHASE_RISING_FROM_GRAVE;
}

void Zombie::ApplyChill() {
    if (!CanBeChilled()) {
        return;
    }
    // The sound marks the change from unchilled, so further hits during a chill just refresh the
    // counter silently.
    if (mChilledCounter == 0) {
        PlayFoley(HixFoleyType::FROZEN);
    }
    // Refreshes to 1000 ticks rather than adding up, and leaves a longer chill as it is.
    mChilledCounter = std::max(1000, mChilledCounter);
    UpdateAnimSpeed();
}

void Zombie::CheckForBoardEdge() {
    int32_t line = Kind().houseLine;
    if (mX <= line && mHasHead) {
        // Moves the real position off to the left at once; mX follows at the end of Update.
        mPosX = -95;
        mBoard->ZombiesWon(this);
        return;
    }
    // Headless zombies cannot win: from 35 before the line they take a hit of 1800. With a line of
    // -50 this starts at -15.
    if (mX <= line + 35 && !mHasHead) {
        TakeDamage(1800, DAMAGE_DOESNT_CAUSE_FLASH);
    }
}

void Zombie::WalkIntoHouse() {
    // This wave value lets Update continue past the scene check once play has stopped.
    mFromWave = ZOMBIE_WAVE_WINNER;
    if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT) {
        // The phase must change before StartWalkAnim, or PickRandomSpeed would still give the fast
        // run of the pole carrier.
        mZombiePhase = PHASE_POLEVAULTER_POST_VAULT;
        StartWalkAnim(0);
    }
    // The row drift in UpdateZombiePosition is not run after the loss, so this height holds during
    // the walk.
    mPosY = 196;
}

// ---------------------------------------------------------------------------------------------
// Rectangles

platform::Rectangle Zombie::GetZombieRect() const {
    // Worked out on the first call after Update or ZombieInitialize marks it stale, then reused by
    // later calls.
    if (mZombieRectStale) {
        mZombieRectCache = {mX + mZombieRect.x, mY - mAltitude + mZombieRect.y, mZombieRect.width,
                            mZombieRect.height};
        mZombieRectStale = false;
    }
    return mZombieRectCache;
}

platform::Rectangle Zombie::GetZombieAttackRect() const {
    return {mX + mZombieAttackRect.x, mY - mAltitude + mZombieAttackRect.y, mZombieAttackRect.width,
            mZombieAttackRect.height};
}

// Predicts where the middle of the hit box will be after theTime ticks at the present speed. A
// centre of 300 at speed 0.3 gives 270 after 100 ticks; an eating or gasping zombie stays at 300.
double Zombie::ZombieTargetLeadX(double theTime) const {
    double speed = mVelX;
    if (mChilledCounter > 0) {
        speed *= CHILLED_SPEED_FACTOR;
    }
    if (ZombieNotWalking()) {
        speed = 0;
    }
    platform::Rectangle rect = GetZombieRect();
    int32_t centre = platform::toInt32(rect.x + rect.width / 2);
    return centre - speed * theTime;
}

// ---------------------------------------------------------------------------------------------
// Services

void Zombie::PlayFoley(const framework::FoleyType& theType) {
    app->foleyManager().playFoley(theType);
}

std::unique_ptr<framework::Reanimation> Zombie::NewReanim(const char* theId) {
    return app->reanimator().createReanimation(theId);
}

// The caller owns the effect and must either keep and update it, as Update does with its three, or
// hand it to AddBoardEffect.
std::unique_ptr<framework::ParticleSystem> Zombie::NewEffect(const char* theId, double theX, double theY) {
    std::unique_ptr<framework::ParticleSystem> effect = app->particleManager().spawnParticleSystem(theId);
    effect->setPosition(theX, theY);
    return effect;
}

std::shared_ptr<framework::ImageInst> Zombie::NewImage(const char* theId) {
    return app->imageManager().getImageInst(theId);
}

void Zombie::AddBoardEffect(std::unique_ptr<framework::ParticleSystem> theEffect, double theDepth) {
    // Ownership moves into the board's render manager, so the effect can outlast the zombie that
    // made it.
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(std::move(theEffect), theDepth));
}

void Zombie::AddBoardReanim(std::unique_ptr<framework::Reanimation> theReanim, double theDepth) {
    mBoard->mRenderManager.add(std::make_shared<ReanimationRenderable>(std::move(theReanim), theDepth));
}

void Zombie::CountKill() {
    app->mTotalZombiesKilled += 1;
    // Sends the running total rather than one point per kill.
    app->adAPI->setScore(app->mTotalZombiesKilled);
}

bool Zombie::IsPuzzleMode() const {
    return app->DaVozorUdovezEvuvu();
}

} // namespace hix
