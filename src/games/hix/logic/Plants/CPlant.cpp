/*
 * Holds the behaviour plants share: setup from a PlantDefinition, reach and target search, sun
 * production, colour flashes and the rolling of bowling nuts. The constructor builds the body
 * animation that most later methods use without a null check. GetPlantAttackRect gives the reach,
 * FindTargetZombie picks a zombie in it, and UpdateBowling acts on that choice.
 * mEatenFlashCountdown links several parts: UpdateProductionPlant raises it,
 * CountDownEatenCounters lowers it and UpdateReanimColor turns it into brightness. A plant may be
 * built without a board, but targeting, rolling, producing and effects need one.
 */
#include "games/hix/logic/Plants/CPlant.h"

#include <algorithm>

#include "platform/Numbers.h"

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/ParticleRenderable.h"

namespace hix {

namespace {

// The chomper also takes a zombie this far beyond its bite while the zombie eats or it bites.
constexpr int32_t CHOMPER_GAP = 60;
// A rolling nut moves this far up or down a tick between rows, and counts as arrived this close.
constexpr int32_t BOWLING_STEP = 2;
// Must stay wide enough for BOWLING_STEP: with steps of 2, a window from -2 to 2 can't be jumped
// over, so a nut can't miss its row.
constexpr int32_t BOWLING_ROW_WINDOW = 2;
constexpr int32_t EXPLODE_O_NUT_RADIUS = 90;
constexpr int32_t NUT_HELM_DAMAGE = 900;
constexpr int32_t NUT_DAMAGE = 1800;

// The queue is a new object for each call, while the other two results are shared constants.
std::shared_ptr<framework::ReanimLoopType> LoopOf(PlantLoop theLoop) {
    switch (theLoop) {
    case PlantLoop::OnceAndHold:
        return framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD;
    case PlantLoop::OnceThenIdle:
        return std::make_shared<framework::ReanimLoopQueue>(std::vector<std::string>{"anim_idle"});
    case PlantLoop::Always:
        break;
    }
    return framework::Reanimation::LOOP_TYPE_ALWAYS;
}

} // namespace

CPlant::CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard)
    : CPlant(theCol, theRow, theSeedType, theApp, theBoard, PlantDefinition::Get(theSeedType)) {}

CPlant::CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard,
               const PlantDefinition& theDefinition)
    : mSeedType(theSeedType), mPlantCol(theCol), mStartRow(theRow) {
    app = theApp;
    mBoard = theBoard;
    mRow = theRow;
    // Without a board there is no grid to place the plant on, so its position keeps the default
    // and it stays awake in the check further down.
    if (mBoard != nullptr) {
        mX = mBoard->GridToPixelX(theCol, theRow) + theDefinition.mOffsetX;
        mY = mBoard->GridToPixelY(theCol, theRow) + theDefinition.mOffsetY;
    }
    mWidth = 54;
    mHeight = 54;
    mPlantHealth = theDefinition.mHealth;

    mLaunchRate = theDefinition.mLaunchRate;
    // The first wait is drawn from its own range; later waits of a producing plant come from
    // mLaunchRate.
    if (theDefinition.mDrawsLaunchCounter) {
        mLaunchCounter = RuvCommon::RandRangeInt(theDefinition.mLaunchMin, theDefinition.mLaunchMax);
    }
    const std::string reanim(theDefinition.mReanim);
    mBodyReanimation = app->reanimator().createReanimation(reanim);
    mBodyReanimation->setLoopType(LoopOf(theDefinition.mLoop));
    mBodyReanimation->setAnimRate(RuvCommon::RandRangeFloat(theDefinition.mRateMin, theDefinition.mRateMax));
    mBodyReanimation->setCurrentTrack(std::string(theDefinition.mFirstTrack));
    if (theDefinition.mHasHead) {
        mHeadReanimation = app->reanimator().createReanimation(reanim);
        mHeadReanimation->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
        // The body's rate was drawn at random, so the head copies it instead of drawing its own;
        // otherwise the two would move at different speeds.
        mHeadReanimation->setAnimRate(mBodyReanimation->animRate());
        mHeadReanimation->setCurrentTrack("anim_head_idle");
        mBodyReanimation->attachReanimation(mHeadReanimation, "anim_stem");
    }
    // Comes after the body exists, because SetSleeping reads and changes its animation.
    if (IsNocturnal(mSeedType) && mBoard != nullptr && !mBoard->StageIsNight()) {
        SetSleeping(true);
    }
    mPlantMaxHealth = mPlantHealth;
}

CPlant::~CPlant() = default;

platform::Rectangle CPlant::GetPlantAttackRect(int32_t) {
    // The default reach starts 41 right of the plant and is a full 540 wide, so it runs past the
    // right edge from any column.
    double x = mX + 41;
    double width = 540;
    // Tested first, so on a bowling level every plant has contact reach: 54 - 14 = 40 pixels from
    // its own left edge, whatever its type.
    if (mBoard != nullptr && mBoard->IsWallnutBowlingLevel()) {
        x = mX;
        width = mWidth - 14;
    } else if (mSeedType == SEED_SQUASH) {
        x = mX + 14;
        width = mWidth - 23;
    } else if (mSeedType == SEED_CHOMPER) {
        x = mX + 54;
        width = 28;
    } else if (mSeedType == SEED_PUFFSHROOM) {
        // At mX 100 this covers 140 to 295.
        x = mX + 40;
        width = 155;
    } else if (mSeedType == SEED_FUMESHROOM) {
        x = mX + 40;
        width = 230;
    } else if (mSeedType == SEED_LEFTPEATER) {
        // Reaches backwards, from the board's left edge up to the plant.
        x = 0;
        width = mX;
    }
    return platform::Rectangle{x, static_cast<double>(mY), width, static_cast<double>(mHeight)};
}

void CPlant::UpdateReanim() {
    mBodyReanimation->update();
}

void CPlant::DoSpecial() {}

// Returns the leftmost fitting zombie of the row, or null when there is none. The pointer belongs
// to the board's mZombies.
Zombie* CPlant::FindTargetZombie(int32_t theRow, int32_t thePlantWeapon) {
    platform::Rectangle reach = GetPlantAttackRect(thePlantWeapon);
    Zombie* best = nullptr;
    int32_t bestWeight = 0;
    for (const auto& entry : mBoard->mZombies) {
        Zombie* zombie = entry.get();
        if (zombie->mRow != theRow || !zombie->EffectedByDamage() ||
            zombie->mFromWave == ZOMBIE_WAVE_CUTSCENE) {
            continue;
        }
        int32_t gap = 0;
        if (mSeedType == SEED_CHOMPER) {
            if (!zombie->mHasHead) {
                continue;
            }
            // An eating zombie, or a bite already under way, widens the reach so that the target
            // isn't lost over a small gap.
            if (zombie->mIsEating || mState == STATE_CHOMPER_BITING) {
                gap = CHOMPER_GAP;
            }
        }
        platform::Rectangle rect = zombie->GetZombieRect();
        // The overlap is negative when the rectangles are apart. With a gap of 60 a zombie 45 away
        // (-45) still counts and one 61 away doesn't; with a gap of 0 they must at least touch.
        if (mBoard->GetRectOverlap(reach, rect) < -gap) {
            continue;
        }
        // The negated x makes the leftmost zombie the heaviest: x 200 gives -200, which beats
        // -320. As weights are mostly below the initial 0, the first candidate is taken through
        // the null test, and on a tie the earlier one in the list stays.
        int32_t weight = platform::toInt32(-rect.x);
        if (best == nullptr || weight > bestWeight) {
            best = zombie;
            bestWeight = weight;
        }
    }
    return best;
}

void CPlant::PlayBodyReanim(const std::string&, int32_t, int32_t, double) {}

void CPlant::SetSleeping(bool theIsAsleep) {
    // A repeated call must not restart the track.
    if (mIsAsleep == theIsAsleep) {
        return;
    }
    mIsAsleep = theIsAsleep;
    // The time is carried over to the new track, so the animation goes on from the same point of
    // its cycle.
    double time = mBodyReanimation->animTime();
    mBodyReanimation->setCurrentTrack(theIsAsleep ? "anim_sleep" : "anim_idle");
    mBodyReanimation->setAnimTime(time);
}

void CPlant::UpdateBowling() {
    double velocity = mBodyReanimation->getTrackVelocity("_ground");
    // The ground track's velocity is subtracted, so a negative one rolls the nut to the right.
    mX = platform::toInt32(mX - velocity);
    if (mX > BOARD_WIDTH) {
        Die();
    }
    if (mState == STATE_BOWLING_UP) {
        mY -= BOWLING_STEP;
    } else if (mState == STATE_BOWLING_DOWN) {
        mY += BOWLING_STEP;
    }
    // mRow is the row the nut is heading for, since it changes as soon as a bounce is decided.
    // Until mY is within 2 pixels of that row the method stops here, so a nut between rows hits
    // nothing.
    int32_t distance = mBoard->GridToPixelY(0, mRow) - mY;
    if (distance > BOWLING_ROW_WINDOW || distance < -BOWLING_ROW_WINDOW) {
        return;
    }
    // Keeping the state means that a nut moving diagonally goes on to the next row when it meets
    // no zombie: going up it passes from row 2 to row 1. At the top or bottom row it turns round.
    int32_t next = mState;
    if (mState == STATE_BOWLING_UP && mRow == 0) {
        next = STATE_BOWLING_DOWN;
    } else if (mState == STATE_BOWLING_DOWN && mRow == GRIDSIZEY - 1) {
        next = STATE_BOWLING_UP;
    }
    if (Zombie* zombie = FindTargetZombie(mRow, WEAPON_PRIMARY)) {
        int32_t centerX = mX + 27;
        int32_t centerY = mY + 27;
        // This nut ends with its first contact: the blast is centred on it, 27 being half of its
        // 54 pixels, and the return skips the bounce.
        if (mSeedType == SEED_EXPLODE_O_NUT) {
            PlayFoley(HixFoleyType::CHERRYBOMB);
            PlayFoley(HixFoleyType::BOWLINGIMPACT2);
            mBoard->KillAllZombiesInRadius(mRow, centerX, centerY, EXPLODE_O_NUT_RADIUS, 1, true);
            AddEffect("PARTICLE_POWIE", centerX, centerY, 0);
            mBoard->ShakeBoard(2, -4);
            Die();
            return;
        }
        PlayFoley(HixFoleyType::BOWLINGIMPACT);
        // A helmet takes the whole hit in place of the body, at 900 instead of 1800.
        if (zombie->mHelmType != HELMTYPE_NONE) {
            if (zombie->mHelmType == HELMTYPE_PAIL) {
                PlayFoley(HixFoleyType::SHIELD_HIT);
            } else if (zombie->mHelmType == HELMTYPE_TRAFFIC_CONE) {
                PlayFoley(HixFoleyType::PLASTIC_HIT);
            }
            zombie->TakeHelmDamage(NUT_HELM_DAMAGE, 0);
        } else {
            zombie->TakeDamage(NUT_DAMAGE, 0);
        }
        // A hit reverses a diagonal nut and sends a straight one off at random, except at the edge
        // rows, where just one direction stays on the lawn. A nut going down that hits in row 2
        // heads for row 1.
        if (mRow == GRIDSIZEY - 1 || mState == STATE_BOWLING_DOWN) {
            next = STATE_BOWLING_UP;
        } else if (mRow == 0 || mState == STATE_BOWLING_UP) {
            next = STATE_BOWLING_DOWN;
        } else {
            next = RuvCommon::RandRangeInt(0, 1) == 0 ? STATE_BOWLING_DOWN : STATE_BOWLING_UP;
        }
    }
    // Changing the row at once also prevents a second hit on the same zombie: from the next tick
    // the nut is far from its new row and the window check stops it. A nut rolling straight
    // without a hit matches neither case and keeps its row.
    if (next == STATE_BOWLING_UP) {
        mState = STATE_BOWLING_UP;
        --mRow;
    } else if (next == STATE_BOWLING_DOWN) {
        mState = STATE_BOWLING_DOWN;
        ++mRow;
    }
}

bool CPlant::IsOnBoard() {
    return true;
}

void CPlant::DoBlink() {}

bool CPlant::IsNocturnal(int32_t theSeedtype) {
    return theSeedtype == SEED_PUFFSHROOM || theSeedtype == SEED_SUNSHROOM || theSeedtype == SEED_FUMESHROOM;
}

void CPlant::Animate() {}

int32_t CPlant::getRow() {
    return mRow;
}

void CPlant::MouseDown(int32_t, int32_t) {}

int32_t CPlant::getCol() {
    return mPlantCol;
}

void CPlant::UpdateReanimColor() {
    framework::Reanimation& body = *mBodyReanimation;
    // The highlight wins over a flash, whose countdown isn't touched here and shows again once the
    // highlight ends if any of it is left.
    if (mHighlighted) {
        body.useColor = true;
        body.overrideColor = framework::Color{1, 1, 1, 1};
        body.additiveColor = framework::Color{50 / 255.0, 0.25, 0.25, 0.25};
    } else if (mEatenFlashCountdown > 0) {
        // Full brightness down to a count of 85, then a fade: 25 gives 75 / 255, about 0.29.
        double flash = std::min(3 * mEatenFlashCountdown, 255) / 255.0;
        body.useColor = true;
        body.additiveColor = framework::Color{0, flash, flash, flash};
    } else {
        // The interpolated drawing of the bowling level adds this colour even with the colour
        // off, so a plant the shovel or a bite has left would stay lit.
        body.useColor = false;
        body.additiveColor = framework::Color{1, 0, 0, 0};
    }
}

platform::Rectangle CPlant::GetPlantRect() {
    // The box is narrower than the plant: at mX 100 it covers 110 to 156, or 130 to 176 for
    // SEED_LEFTPEATER.
    double x = mX + 10;
    if (mSeedType == SEED_LEFTPEATER) {
        x += 20;
    }
    return platform::Rectangle{x, static_cast<double>(mY), static_cast<double>(mWidth - 8),
                               static_cast<double>(mHeight)};
}

bool CPlant::IsInPlay() {
    return true;
}

void CPlant::Draw(framework::Graphics2D& g) {
    // The animation keeps its own position, so it is brought up to date before each draw.
    mBodyReanimation->setX(mX);
    mBodyReanimation->setY(mY);
    if (mBoard != nullptr && mBoard->IsWallnutBowlingLevel()) {
        mBodyReanimation->drawLerp(g);
    } else {
        mBodyReanimation->draw(g);
    }
}

void CPlant::EndBlink() {}

void CPlant::Update() {}

bool CPlant::getDead() {
    return mDead;
}

void CPlant::UpdateBlink() {}

void CPlant::Die() {
    // Marks the plant and returns; a caller such as UpdateBowling goes on using it for the rest of
    // the tick.
    mDead = true;
}

void CPlant::PlayIdleAnim(double) {}

bool CPlant::IsSceneFrozen() const {
    int32_t scene = mBoard->mGameScene;
    return scene == SCENE_ZOMBIES_WON || scene == SCENE_AWARD || scene == SCENE_LEVEL_INTRO;
}

void CPlant::CountDownEatenCounters() {
    if (mRecentlyEatenCountdown > 0) {
        --mRecentlyEatenCountdown;
    }
    if (mEatenFlashCountdown > 0) {
        --mEatenFlashCountdown;
    }
}

void CPlant::CountDownState() {
    if (mStateCountdown > 0) {
        --mStateCountdown;
    }
}

void CPlant::SetBodyTrack(const std::string& theTrackName, double theRate,
                          std::shared_ptr<framework::ReanimLoopType> theLoopType) {
    mBodyReanimation->setCurrentTrack(theTrackName);
    mBodyReanimation->setAnimRate(theRate);
    mBodyReanimation->setLoopType(std::move(theLoopType));
}

void CPlant::UpdateProductionPlant() {
    // Once the award has dropped, the counter stands still and no more sun comes.
    if (mBoard->HasLevelAwardDropped()) {
        return;
    }
    --mLaunchCounter;
    if (mLaunchCounter <= 100) {
        // The glow grows over the last 100 ticks before a sun: 40 ticks left give 60. The larger
        // value is kept, so it doesn't weaken a stronger bite flash.
        int32_t glow = RuvCommon::RuvAnimateCurve(100, 0, mLaunchCounter, 0, 100, RuvCommon::CURVE_LINEAR);
        mEatenFlashCountdown = std::max(mEatenFlashCountdown, glow);
    }
    if (mLaunchCounter <= 0) {
        // Each new wait lies between mLaunchRate - 150 and mLaunchRate, so the rate must be above
        // 150 for the wait to be positive.
        mLaunchCounter = RuvCommon::RandRangeInt(mLaunchRate - 150, mLaunchRate);
        PlayFoley(HixFoleyType::SPAWN_SUN);
        bool small = mSeedType == SEED_SUNSHROOM && mState == STATE_SUNSHROOM_SMALL;
        mBoard->AddCoin(mX, mY, std::string(small ? COIN_SMALLSUN : COIN_SUN),
                        std::string(COIN_MOTION_FROM_PLANT));
    }
}

void CPlant::PlayFoley(const framework::FoleyType& theType) {
    app->foleyManager().playFoley(theType);
}

void CPlant::AddEffect(std::string_view theId, double theX, double theY, double theDepth) {
    std::shared_ptr<framework::ParticleSystem> effect =
        app->particleManager().spawnParticleSystem(std::string(theId));
    effect->setPosition(theX, theY);
    // The render entry holds a share of the effect, so it lives on after this call and after the
    // plant, as with a nut that dies in its blast.
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(effect, theDepth));
}

} // namespace hix
