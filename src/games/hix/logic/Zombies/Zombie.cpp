#include "games/hix/logic/Zombies/Zombie.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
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
constexpr const char* DOOR_ARMS_OFF[] = {
    "anim_innerarm1",       "anim_innerarm2",        "anim_innerarm3", "Zombie_outerarm_lower",
    "Zombie_outerarm_hand", "Zombie_outerarm_upper", "anim_innerarm"};
constexpr const char* DOOR_ARMS_ON[] = {"Zombie_outerarm_screendoor", "Zombie_innerarm_screendoor",
                                        "Zombie_innerarm_screendoor_hand"};

// Head offsets by frame of the 12-frame counter.
constexpr int32_t HEAD_X[] = {33, 33, 33, 32, 32, 32, 32, 33, 33, 33, 33};
constexpr int32_t HEAD_Y[] = {2, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4};

const platform::Matrix IDENTITY{};

} // namespace

const framework::Color Zombie::gChilledColor{1, 0.29, 0.29, 1};

Zombie::Zombie() = default;
Zombie::~Zombie() = default;

const ZombieKind& Zombie::Kind() const {
    return ZombieKind::Of(mZombieType);
}

bool Zombie::IsPlainBodied() const {
    return Kind().plainBodied;
}

bool Zombie::IsOnBoard() const {
    return mFromWave != ZOMBIE_WAVE_CUTSCENE;
}

double Zombie::GetPosYBasedOnRow(int32_t theRow) const {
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
    const ZombieKind& kind = ZombieKind::Of(theType);
    app = theApp;
    mBoard = theBoard;
    mRow = theRow;
    mFromWave = theFromWave;
    mZombieType = theType;
    mVariant = theVariant;
    mPosX = 527 + Rand() * 27;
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
    if (kind.ownStartX) {
        mPosX = kind.startX + (kind.startXSpread > 0 ? Rand() * kind.startXSpread : 0);
    }
    mHasObject = mZombieType == ZOMBIE_FLAG || mZombieType == ZOMBIE_DOOR ||
                 mZombieType == ZOMBIE_NEWSPAPER || mZombieType == ZOMBIE_POLEVAULTER;
    if (!kind.plainBodied) {
        mVariant = false;
    }
    switch (mZombieType) {
    case ZOMBIE_NEWSPAPER:
        AttachShield();
        break;
    case ZOMBIE_POLEVAULTER:
        if (mBoard->IsWallnutBowlingLevel()) {
            mZombieAttackRect = {-154, 0, 182, 77};
        } else {
            mZombieAttackRect = {-20, 0, 47, 77};
        }
        break;
    case ZOMBIE_FOOTBALL:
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
    if (!kind.plainBodied) {
        if (IsOnBoard()) {
            mBodyReanim->setCurrentTrack(mZombieType == ZOMBIE_POLEVAULTER ? "anim_run" : "anim_walk");
            mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
            PickRandomSpeed();
        } else {
            StreetIdle();
        }
    }

    if (mBoard->IsFlagWave(mFromWave)) {
        mPosX += 27;
    }

    if (kind.plainBodied) {
        SetupPlainLooks();
        if (IsOnBoard()) {
            StartWalkAnim(0);
        } else {
            bool secondIdle = platform::toInt32(Rand() * 3) < 2;
            mBodyReanim->setCurrentTrack(secondIdle ? "anim_idle2" : "anim_idle");
            mBodyReanim->setAnimRate(secondIdle ? RandRange(12, 24) : RandRange(12, 18));
            mBodyReanim->setAnimTime(RandRange(0, 0.99));
        }
        mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
        PickRandomSpeed();
    }

    UpdateAnimSpeed();

    mBodyMaxHealth = mBodyHealth;
    mHelmMaxHealth = mHelmHealth;
    mShieldMaxHealth = mShieldHealth;
    mDead = false;
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mZombieRectStale = true;
    mBodyReanim->update();
}

void Zombie::StreetIdle() {
    mBodyReanim->setCurrentTrack("anim_idle");
    mBodyReanim->setLoopType(Reanimation::LOOP_TYPE_ALWAYS);
    mBodyReanim->setAnimTime(RandRange(0, 0.99));
    mBodyReanim->setAnimRate(RandRange(12, 24));
}

void Zombie::SetupPlainLooks() {
    for (const char* track : PLAIN_HIDDEN) {
        SetTrack(track, false);
    }
    switch (mZombieType) {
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
        mAnimTicksPerFrame = mVelX < 0.3 ? 12 : 15;
    }
    UpdateAnimSpeed();
}

void Zombie::UpdateAnimSpeed() {
    if (!IsOnBoard() || !mBodyReanim) {
        return;
    }
    bool chilled = mChilledCounter > 0;
    if (IsDeadOrDying()) {
        mBodyReanim->setAnimRate(mOrginalAnimRate);
        return;
    }
    // A newspaper zombie that bites while it gasps keeps the gasp's rate, so the gasp plays out.
    if (mIsEating && mZombiePhase != PHASE_NEWSPAPER_MADDENING) {
        double rate = mZombieType == ZOMBIE_POLEVAULTER ? 20 : 36;
        mBodyReanim->setAnimRate(chilled ? rate / 2 : rate);
        return;
    }
    if (mZombiePhase == PHASE_NEWSPAPER_MADDENING) {
        mBodyReanim->setAnimRate(mOrginalAnimRate);
        return;
    }
    double distance = mBodyReanim->getTrackVelocity("_ground", true);
    if (!(distance >= RuvCommon::EPSILON)) {
        return;
    }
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
    if (mBoard->mGameScene != SCENE_PLAYING && IsOnBoard() && mFromWave != ZOMBIE_WAVE_WINNER) {
        return;
    }
    if (mZombiePhase == PHASE_ZOMBIE_DYING) {
        UpdateDeath();
        UpdateZombieWalking();
    } else {
        if (mPhaseCounter > 0) {
            mPhaseCounter -= 1;
        }
        if (mBoard->mGameScene == SCENE_ZOMBIES_WON) {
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
    if (mZombieFade > 0) {
        mZombieFade -= 1;
        if (mZombieFade == 0) {
            DieNoLoot();
        }
    }
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mBodyReanim->update();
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
        bool chance = platform::toInt32(Rand() * zombies) == 0;
        if (chance && mHasHead && !mBoard->HasLevelAwardDropped()) {
            PlayFoley(mVariant ? HixFoleyType::BRAINS : HixFoleyType::GROAN);
            mGroanCounter = platform::toInt32(Rand() * 1000 + 500);
        }
    }
    if (mChilledCounter > 0) {
        mChilledCounter -= 1;
        if (mChilledCounter == 0) {
            UpdateAnimSpeed();
        }
    }
    if (mZombiePhase == PHASE_RISING_FROM_GRAVE) {
        UpdateZombieRiseFromGrave();
        return;
    }
    if (mZombieType == ZOMBIE_POLEVAULTER) {
        UpdateZombiePolevaulter();
    } else if (mZombieType == ZOMBIE_NEWSPAPER) {
        UpdateZombieNewspaper();
    }
    UpdateZombiePosition();
    CheckIfPreyCaught();
    CheckForBoardEdge();
    if (!mHasHead && !IsDeadOrDying() && mFromWave != ZOMBIE_WAVE_WINNER) {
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
    if (mZombiePhase == PHASE_POLEVAULTER_IN_VAULT) {
        mPosX -= mVelX;
    } else {
        mPosX -= mBodyReanim->getTrackVelocity("_ground");
    }
}

void Zombie::UpdateZombiePosition() {
    UpdateZombieWalking();
    double target = GetPosYBasedOnRow(mRow);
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
            mAnimCounter = frameLength;
        }
        mFrame = mAnimCounter / frameLength;
        const ZombieKind& kind = Kind();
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
    int32_t interval = mChilledCounter > 0 ? TICKS_BETWEEN_EATS * 2 : TICKS_BETWEEN_EATS;
    if (mZombieAge % interval != 0) {
        return;
    }
    if (CPlant* plant = FindPlantTarget(ATTACKTYPE_CHEW)) {
        EatPlant(plant);
    } else if (mIsEating) {
        StopEating();
    }
}

CPlant* Zombie::FindPlantTarget(int32_t theAttackType) {
    if (mBoard->IsWallnutBowlingLevel() && theAttackType != ATTACKTYPE_VAULT) {
        return nullptr;
    }
    platform::Rectangle reach = GetZombieAttackRect();
    for (const auto& plant : mBoard->mPlants) {
        // A plant killed earlier in this tick waits for the board's delete pass; it is no prey.
        if (plant->getDead() || plant->mRow != mRow) {
            continue;
        }
        if (mBoard->GetRectOverlap(plant->GetPlantRect(), reach) >= 20) {
            return plant.get();
        }
    }
    return nullptr;
}

void Zombie::EatPlant(CPlant* thePlant) {
    if (thePlant->mSeedType == SEED_CHERRYBOMB || thePlant->mSeedType == SEED_SQUASH) {
        return;
    }
    StartEating();
    thePlant->mPlantHealth -= TICKS_BETWEEN_EATS;
    thePlant->mRecentlyEatenCountdown = 50;
    if (thePlant->mPlantHealth <= 0) {
        PlayFoley(HixFoleyType::GULP);
        thePlant->Die();
        if (mBoard->mLevel >= 2 && mBoard->mLevel <= 4 && thePlant->mPlantCol > 4 &&
            mBoard->mPlants.size() < 15 && thePlant->mSeedType == SEED_PEASHOOTER) {
            mBoard->DisplayAdvice("[ADVICE_PEASHOOTER_DIED]", MESSAGE_STYLE_HINT_TALL_FAST,
                                  ADVICE_PEASHOOTER_DIED);
        }
    }
}

void Zombie::StartEating() {
    if (mIsEating) {
        return;
    }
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
    mIsEating = false;
    if (mZombiePhase == PHASE_NEWSPAPER_MADDENING) {
        return;
    }
    StartWalkAnim(0);
    UpdateAnimSpeed();
}

void Zombie::Chew() {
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
    if (mChilledCounter == 0) {
        PlayFoley(HixFoleyType::FROZEN);
    }
    mChilledCounter = std::max(1000, mChilledCounter);
    UpdateAnimSpeed();
}

void Zombie::CheckForBoardEdge() {
    int32_t line = Kind().houseLine;
    if (mX <= line && mHasHead) {
        mPosX = -95;
        mBoard->ZombiesWon(this);
        return;
    }
    if (mX <= line + 35 && !mHasHead) {
        TakeDamage(1800, DAMAGE_DOESNT_CAUSE_FLASH);
    }
}

void Zombie::WalkIntoHouse() {
    mFromWave = ZOMBIE_WAVE_WINNER;
    if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT) {
        mZombiePhase = PHASE_POLEVAULTER_POST_VAULT;
        StartWalkAnim(0);
    }
    mPosY = 196;
}

// ---------------------------------------------------------------------------------------------
// Rectangles

platform::Rectangle Zombie::GetZombieRect() const {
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
// Damage

bool Zombie::IsDeadOrDying() const {
    return mDead || mZombiePhase == PHASE_ZOMBIE_DYING;
}

bool Zombie::EffectedByDamage() const {
    return !IsDeadOrDying() && mZombiePhase != PHASE_POLEVAULTER_IN_VAULT &&
           mZombiePhase != PHASE_RISING_FROM_GRAVE;
}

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

int32_t Zombie::TakeShieldDamage(int32_t theDamage, int32_t theDamageFlags) {
    if (theDamageFlags != DAMAGE_HITS_SHIELD_AND_BODY && theDamageFlags != DAMAGE_DOESNT_CAUSE_FLASH &&
        mShieldType == SHIELDTYPE_DOOR) {
        PlayFoley(HixFoleyType::SHIELD_HIT);
    }
    int32_t oldIndex = ZombieKind::DamageIndex(mShieldHealth, mShieldMaxHealth);
    int32_t absorbed = std::min(mShieldHealth, theDamage);
    mShieldHealth -= absorbed;
    int32_t result = theDamage - absorbed;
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
    UpdateDamageStates(theDamageFlags);
    if (mBodyHealth <= 0) {
        mBodyHealth = 0;
        PlayDeathAnim(theDamageFlags);
        DropLoot();
    }
}

void Zombie::UpdateDamageStates(int32_t theDamageFlags) {
    double ratio = static_cast<double>(mBodyHealth) / mBodyMaxHealth;
    if (mHasArm && ratio <= 0.66 && mBodyHealth > 0) {
        DropArm(theDamageFlags);
    }
    if (mHasHead && ratio <= 0.33) {
        DropHead(theDamageFlags);
        DropLoot();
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
    theDrawPos.mBodyY = -mAltitude;
}

void Zombie::TintFirstEmitter(framework::ParticleSystem& theEffect) const {
    if (mChilledCounter > 0 && !theEffect.mEmitterList.empty()) {
        theEffect.mEmitterList.front()->mColorOverride.copy(gChilledColor);
    }
}

void Zombie::DropArm(int32_t theDamageFlags) {
    (void)theDamageFlags;
    if (!mHasArm || mShieldType == SHIELDTYPE_DOOR || mShieldType == SHIELDTYPE_NEWSPAPER ||
        mZombiePhase == PHASE_NEWSPAPER_READING) {
        return;
    }
    const ZombieKind& kind = Kind();
    mHasArm = false;
    for (const char* track : kind.armTracks) {
        SetTrack(track, false);
    }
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
    platform::Point offset = mBodyReanim->getTrackPosition(kind.wearTracks[2]);
    double x = mPosX + mDrawPos.mImageOffsetX + mDrawPos.mHeadX + 10 + offset.x;
    double y = mPosY + mDrawPos.mImageOffsetY + mDrawPos.mHeadY + mDrawPos.mBodyY + 13 + offset.y;
    for (const char* track : kind.wearTracks) {
        SetTrack(track, false);
    }
    SetTrack("anim_hair", true);
    mHelmEffect = NewEffect(kind.helmEffect, x, y);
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
    mShieldHealth = 0;
}

// ---------------------------------------------------------------------------------------------
// Death and the level award

void Zombie::PlayDeathAnim(int32_t theDamageFlags) {
    // A zombie already removed (by the award it just dropped) has nothing left to play.
    if (IsDeadOrDying()) {
        return;
    }
    if (theDamageFlags == DAMAGE_DOESNT_LEAVE_BODY) {
        DieNoLoot();
        return;
    }
    StopEating();
    mZombiePhase = PHASE_ZOMBIE_DYING;
    mVelX = 0;
    double rate = mZombieType == ZOMBIE_FOOTBALL ? 24 : RandRange(24, 30);
    PlayZombieReanim("anim_death", Reanimation::LOOP_TYPE_ONCE_AND_HOLD, rate);
}

void Zombie::UpdateDeath() {
    double fall = Kind().fallMoment;
    if (fall >= 0 && mBodyReanim->shouldTriggerTimedEvent(fall)) {
        PlayFoley(HixFoleyType::ZOMBIE_FALLING);
    }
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
    if (puzzle) {
        if (!mBoard->mChallenge->ScaryPotterIsCompleted()) {
            return false;
        }
    } else if (mBoard->mCurrentWave < mBoard->mNumWaves || mBoard->AreEnemyZombiesOnScreen()) {
        return false;
    }
    mBoard->mLevelAwardSpawned = true;
    platform::Rectangle rect = GetZombieRect();
    int32_t x = platform::toInt32(rect.x + rect.width / 2);
    int32_t y = platform::toInt32(rect.y + rect.height / 4);
    mBoard->RemoveAllZombies();
    std::string coin = "none";
    if (mBoard->mLevel == 14) {
        mBoard->FadeOutLevel();
    } else if (puzzle) {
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
    for (auto* effect : {&mArmEffect, &mHelmEffect, &mFlagEffect}) {
        if (*effect) {
            (*effect)->draw(g);
        }
    }
}

void Zombie::SetupDrawZombieWon(framework::Graphics2D& g) {
    // The winner vanishes into the dark doorway: nothing of it is drawn left of the open door.
    platform::Matrix m = g.getTransform();
    g.setClipRect(m.tx - 85, m.ty, BOARD_WIDTH + 85, BOARD_HEIGHT);
}

void Zombie::DrawReanim(framework::Graphics2D& g) {
    double alpha = 1;
    if (mZombieFade >= 0) {
        alpha = std::clamp(mZombieFade / 10.0, 0.0, 1.0);
    }
    mOverrideColor = {alpha, 1, 1, 1};
    mAdditiveColor = {0, 0, 0, 0};
    bool useColor = false;
    if (mChilledCounter > 0) {
        mOverrideColor.red = mAdditiveColor.red = gChilledColor.red;
        mOverrideColor.green = mAdditiveColor.green = gChilledColor.green;
        mOverrideColor.blue = mAdditiveColor.blue = gChilledColor.blue;
        useColor = true;
    }
    if (mJustGotShotCounter > 0) {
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
        g.setClipRect(m.tx + mX, m.ty + mY, 81, 81);
        mBodyReanim->setX(mX);
        mBodyReanim->setY(mY - mAltitude);
        mBodyReanim->drawLerp(g, &IDENTITY);
    } else {
        mBodyReanim->setX(mX);
        mBodyReanim->setY(mY);
        mBodyReanim->draw(g);
    }
    g.clearClipRect();
}

// ---------------------------------------------------------------------------------------------
// Specials

void Zombie::UpdateZombiePolevaulter() {
    if (mZombiePhase == PHASE_POLEVAULTER_PRE_VAULT && mHasHead) {
        CPlant* plant = FindPlantTarget(ATTACKTYPE_VAULT);
        if (!plant) {
            return;
        }
        mZombiePhase = PHASE_POLEVAULTER_IN_VAULT;
        PlayZombieReanim("anim_jump", Reanimation::LOOP_TYPE_ONCE_AND_HOLD, 24);
        double duration = mBodyReanim->frameCount() / mBodyReanim->animRate() * 100;
        int32_t distance = mBoard->IsWallnutBowlingLevel() ? 0 : platform::toInt32(mX - plant->mX - 54);
        // A jump without frames or rate has no duration to spread the distance over: it leaps in place.
        mVelX = duration > 0 && std::isfinite(duration) ? distance / duration : 0;
        mHasObject = false;
    } else if (mZombiePhase == PHASE_POLEVAULTER_IN_VAULT) {
        bool landed = false;
        if (mBodyReanim->animTime() == 1) {
            PlayZombieReanim("anim_walk", Reanimation::LOOP_TYPE_ALWAYS, 24);
            mPosX -= 101;
            landed = true;
        }
        if (mBodyReanim->shouldTriggerTimedEvent(0.4)) {
            PlayFoley(HixFoleyType::POLEVAULT);
        }
        if (landed) {
            mX = platform::toInt32(mPosX);
            mZombiePhase = PHASE_POLEVAULTER_POST_VAULT;
            mZombieAttackRect = {10, 0, 33, 77};
            StartWalkAnim(0);
        } else {
            mPosY = GetPosYBasedOnRow(mRow);
        }
    }
}

void Zombie::UpdateZombieNewspaper() {
    if (mZombiePhase != PHASE_NEWSPAPER_MADDENING || mBodyReanim->currentTrack() != "anim_walk_nopaper") {
        return;
    }
    mZombiePhase = PHASE_NEWSPAPER_MAD;
    PlayFoley(HixFoleyType::NEWSPAPER_RARRGH);
    StartWalkAnim(0);
    // It bit through its gasp: it goes on biting without the paper.
    if (mIsEating) {
        PlayZombieReanim("anim_eat_nopaper", Reanimation::LOOP_TYPE_ALWAYS, Kind().eatRate);
    }
    mBodyReanim->overrideImage("anim_head1", NewImage("IMAGE_REANIM_ZOMBIE_PAPER_MADHEAD"));
}

void Zombie::RiseFromGrave(int32_t theCol, int32_t theRow) {
    mPosX = mBoard->GridToPixelX(theCol, theRow);
    mPosY = GetPosYBasedOnRow(theRow);
    mRow = theRow;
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
    mAltitude = RuvCommon::RuvAnimateCurve(50, 0, mPhaseCounter, -200, 0, RuvCommon::CURVE_LINEAR);
    if (mPhaseCounter == 0) {
        mZombiePhase = PHASE_ZOMBIE_NORMAL;
    }
}

void Zombie::ApplyBurn() {
    if (mDead) {
        return;
    }
    if (mZombieType == ZOMBIE_FOOTBALL && mHelmHealth >= 1800) {
        TakeDamage(1800, DAMAGE_HITS_SHIELD_AND_BODY);
        return;
    }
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
    AddBoardReanim(std::move(charred), RENDER_LAYER_ZOMBIE + mRow);
    DieWithLoot();
}

void Zombie::MowDown() {
    if (mDead) {
        return;
    }
    AddBoardEffect(NewEffect("PARTICLE_MOWERCLOUD", mPosX + 20, mPosY + 20), RENDER_LAYER_PARTICLE);
    DropHead(DAMAGE_BYPASSES_SHIELD);
    DropArm(DAMAGE_BYPASSES_SHIELD);
    DropHelm(DAMAGE_BYPASSES_SHIELD);
    DropShield(DAMAGE_BYPASSES_SHIELD);
    DieWithLoot();
}

// ---------------------------------------------------------------------------------------------
// Services

void Zombie::PlayFoley(const framework::FoleyType& theType) {
    app->foleyManager().playFoley(theType);
}

std::unique_ptr<framework::Reanimation> Zombie::NewReanim(const char* theId) {
    return app->reanimator().createReanimation(theId);
}

std::unique_ptr<framework::ParticleSystem> Zombie::NewEffect(const char* theId, double theX, double theY) {
    std::unique_ptr<framework::ParticleSystem> effect = app->particleManager().spawnParticleSystem(theId);
    effect->setPosition(theX, theY);
    return effect;
}

std::shared_ptr<framework::ImageInst> Zombie::NewImage(const char* theId) {
    return app->imageManager().getImageInst(theId);
}

void Zombie::AddBoardEffect(std::unique_ptr<framework::ParticleSystem> theEffect, double theDepth) {
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(std::move(theEffect), theDepth));
}

void Zombie::AddBoardReanim(std::unique_ptr<framework::Reanimation> theReanim, double theDepth) {
    mBoard->mRenderManager.add(std::make_shared<ReanimationRenderable>(std::move(theReanim), theDepth));
}

void Zombie::CountKill() {
    app->mTotalZombiesKilled += 1;
    app->adAPI->setScore(app->mTotalZombiesKilled);
}

bool Zombie::IsPuzzleMode() const {
    return app->DaVozorUdovezEvuvu();
}

} // namespace hix
