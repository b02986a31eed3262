/*
 * A mower waits left of the lawn until a zombie with a head in its row overlaps its rectangle;
 * that hit starts it, and it then drives right, mowing what it overlaps, until it passes the
 * board's edge. Update runs this cycle: hits go through MowZombie, which calls StartMower for the
 * first one, and the move comes after. mMowerState goes from ready to triggered and not back.
 * Outside SCENE_PLAYING, Update leaves everything as it is.
 */
#include "games/hix/logic/LawnMower.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

constexpr double MOWER_SPEED = 2.33;

} // namespace

LawnMower::LawnMower(HixApp* theApp, Board* theBoard, int32_t theRow)
    : app(theApp), mBoard(theBoard), mRow(theRow) {
    mPosX = -108;
    mPosY = mBoard->GetPosYBasedOnRow(mPosX, mRow) + 10;
    mMowerState = MOWER_READY;
    mChompCounter = 0;
    mVisible = true;
    mReanim = app->reanimator().createReanimation(HixReanims::REANIM_LAWNMOWER);
    mReanim->setCurrentTrack("anim_normal");
    mReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
    mReanim->setAnimRate(0);
    mReanim->setX(mPosX);
    mReanim->setY(mPosY);
}

LawnMower::~LawnMower() = default;

void LawnMower::Update() {
    if (mBoard->mGameScene != SCENE_PLAYING) {
        return;
    }
    const platform::Rectangle attack = GetLawnMowerAttackRect();
    // Index walk: mowing kills zombies but adds none, and the list is only shortened by the
    // board's delete pass.
    for (size_t i = 0; i < mBoard->mZombies.size(); ++i) {
        Zombie* zombie = mBoard->mZombies[i].get();
        if (zombie->mRow != mRow || Board::GetRectOverlap(zombie->GetZombieRect(), attack) <= 0) {
            continue;
        }
        // A headless zombie can't start a waiting mower, but a running one takes it. The state is
        // read afresh for each zombie, so those later in the list than the one that started the
        // mower are mown in the same tick, with or without a head.
        if (mMowerState == MOWER_TRIGGERED || zombie->mHasHead) {
            MowZombie(zombie);
        }
    }
    if (mMowerState != MOWER_TRIGGERED) {
        return;
    }
    double speed = MOWER_SPEED;
    if (mChompCounter > 0) {
        --mChompCounter;
        speed = RuvCommon::RuvAnimateCurveFloat(CHOMP_TIME, 0, mChompCounter, MOWER_SPEED, 1,
                                                RuvCommon::CURVE_BOUNCE_SLOW_MIDDLE);
    }
    mPosX += speed;
    mPosY = mBoard->GetPosYBasedOnRow(mPosX, mRow) + 16;
    if (mPosX > BOARD_WIDTH) {
        Die();
    }
    mReanim->update();
}

void LawnMower::Draw(framework::Graphics2D& g) {
    if (!mVisible) {
        return;
    }
    g.pushState();
    mReanim->setX(mPosX + 4);
    mReanim->setY(mPosY);
    mReanim->draw(g);
    g.popState();
}

void LawnMower::MowZombie(Zombie* theZombie) {
    if (mMowerState == MOWER_READY) {
        StartMower();
        // The starting hit slows the mower for 25 ticks, half as long as a later hit, which sets
        // the count back to 50.
        mChompCounter = CHOMP_TIME / 2;
    } else {
        mChompCounter = CHOMP_TIME;
    }
    app->foleyManager().playFoley(HixFoleyType::SPLAT);
    theZombie->MowDown();
}

void LawnMower::StartMower() {
    // Without this guard a second call would overwrite the recorded wave and count the mower
    // twice.
    if (mMowerState == MOWER_TRIGGERED) {
        return;
    }
    mReanim->setAnimRate(70);
    app->foleyManager().playFoley(HixFoleyType::LAWNMOWER);
    mBoard->mWaveRowGotLawnMowered[mRow] = mBoard->mCurrentWave;
    ++mBoard->mTriggeredLawnMowers;
    mMowerState = MOWER_TRIGGERED;
}

platform::Rectangle LawnMower::GetLawnMowerAttackRect() const {
    return {mPosX, mPosY, 50, 54};
}

void LawnMower::Die() {
    // Sets a flag and frees nothing, so Update can still step mReanim after calling this.
    mDead = true;
}

} // namespace hix
