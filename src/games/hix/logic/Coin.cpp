/*
 * Runs one collectable on the board, from its launch through its fall, wait and fade or collection
 * to its death. CoinInitialize sets size, speed and ground from the type and motion strings;
 * Update then picks one of fade, fall or collected flight each tick. A click goes through
 * MouseHitTest and MouseDown to Collect, which branches by type: suns fly to the counter and pay
 * on arrival, seed packets go to the cursor, and level awards end the level. mDisappearCounter is
 * shared: it times the wait on the ground and also the flight of an award. Dying just sets flags.
 */
#include "games/hix/logic/Coin.h"

#include <cmath>
#include <string>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/SeedPicture.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

// A fresh uniform real in [0, 1) from the game's stream.
double Rand() {
    return platform::random(platform::RandomStream::Game).next();
}

// The point the top-left corner of a collected sun flies to.
constexpr double SUN_DESTINATION_X = 16;
constexpr double SUN_DESTINATION_Y = 3;
// Lengths in ticks: the flight of a collected award, and below it the fade-out of an item that has
// timed out.
constexpr int32_t AWARD_FLIGHT_TIME = 236;
constexpr int32_t FADE_TIME = 15;

} // namespace

Coin::Coin() = default;
Coin::~Coin() = default;

// These types share a set of rules: they do not time out on the ground, they flash and get an
// arrow, and collecting one fades out the level.
bool Coin::IsLevelAward() const {
    return mType == COIN_FINAL_SEED_PACKET || mType == COIN_SHOVEL || mType == COIN_NOTE;
}

// The type is handled before the motion, and that order matters: the motion step reads the
// position the type may have shifted and may replace the scale the type has set.
void Coin::CoinInitialize(int32_t theX, int32_t theY, const std::string& theType,
                          const std::string& theMotion, HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mDead = false;
    mType = theType;
    mCoinMotion = theMotion;
    mPosX = theX;
    mPosY = theY;
    mWidth = 40;
    mHeight = 40;
    mDisappearCounter = 0;
    mFadeCount = 0;
    mCoinAge = 0;
    mTimesDropped = 0;
    mIsBeingCollected = false;
    mCollectionDistance = 0;
    mScale = 1;
    mUsableSeedType = SEED_NONE;
    mNeedsBouncyArrow = false;
    mHasBouncyArrow = false;

    if (IsSun()) {
        mReanimation = app->reanimator().createReanimation(HixReanims::REANIM_SUN);
        // Half of the 40 by 40 box, the same centre that Draw() sets again on each frame.
        mReanimation->setX(theX + 20);
        mReanimation->setY(theY + 20);
        mReanimation->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
        mReanimation->setAnimRate(6);
        mReanimation->setCurrentTrack("Sun1");
    } else if (mType == COIN_DYNAMITE) {
        mPosX = theX - 20;
        mPosY = theY - 20;
        // Fuse in ticks. Update() counts it down and calls Explode() when it reaches zero, so the
        // blast comes on the 100th counted update.
        mExplode = 100;
        mWidth = 54;
        mHeight = 54;
        mReanimation = app->reanimator().createReanimation(HixReanims::REANIM_DYNOMITE);
        mReanimation->setX(mPosX);
        mReanimation->setY(mPosY);
        mReanimation->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_DIE);
        mReanimation->setAnimRate(15);
        mReanimation->setCurrentTrack("dynomite");
        app->foleyManager().playFoley(HixFoleyType::REVERSE_EXPLOSION);
    } else if (mType == COIN_FINAL_SEED_PACKET) {
        mWidth = 68;
        mHeight = 95;
        mScale = 0.5;
    } else if (mType == COIN_SHOVEL) {
        mWidth = 41;
        mHeight = 41;
        mShovelImage = app->imageManager().getImageInst(HixImages::IMAGE_SHOVEL_SMALL);
    } else if (mType == COIN_NOTE) {
        mWidth = 53;
        mHeight = 35;
        mZombieNote = app->imageManager().getImageInst(HixImages::IMAGE_ZOMBIENOTESMALL);
    } else if (mType == COIN_USABLE_SEED_PACKET) {
        mWidth = 34;
        mHeight = 48;
        mScale = 0.5;
    }

    if (mCoinMotion == COIN_MOTION_FROM_SKY) {
        mVelX = 0;
        mVelY = 0.67;
        // Falls at a steady speed, as this motion has no gravity, and lands at a random height
        // between 202 and 371.
        mGroundY = platform::toInt32(202 + 169 * Rand());
    } else if (mCoinMotion == COIN_MOTION_FROM_PLANT) {
        // Hops up and drifts up to 0.4 to either side per tick. Negative speeds go up, and
        // Gravity() turns the hop into a fall.
        mVelX = -0.4 + 0.8 * Rand();
        mVelY = -1.7 - 1.7 * Rand();
        mGroundY = platform::toInt32(mPosY + 10 + 13 * Rand());
        // Replaces the scale set for the type; UpdateFall() grows it back by 0.02 a tick, so full
        // size takes about 30 ticks.
        mScale = 0.4;
    } else if (mCoinMotion == COIN_MOTION_COIN) {
        mVelX = -0.4 + 0.7 * Rand();
        mVelY = -2.1 - 1.3 * Rand();
        mGroundY = platform::toInt32(mPosY + 30 + 13 * Rand());
        // The clamp comes before the lift below, so the final ground of an award can be as high as
        // 54 - 21 = 33, and that of the dynamite as high as 0.
        mGroundY = RuvCommon::ClampInt(mGroundY, 54, BOARD_HEIGHT - 53);
        if (IsLevelAward() || mType == COIN_USABLE_SEED_PACKET) {
            mGroundY -= 21;
        } else if (mType == COIN_DYNAMITE) {
            mGroundY -= 54;
            mVelX = 0;
        }
        // After the clamp and the lift the ground may lie above the start. Without this step
        // UpdateFall() could take the item as landed at once; started on the ground, its upward
        // speed still gives it a hop.
        if (mPosY > mGroundY) {
            mPosY = mGroundY;
        }
    }

    mNeedsBouncyArrow = CoinGetsBouncyArrow();
}

bool Coin::CoinGetsBouncyArrow() const {
    return IsLevelAward();
}

// In the three scenes tested first the item is frozen, fuse and animation included. In other
// scenes outside play it still ages and animates but does not move, fade or fly.
void Coin::Update() {
    const int32_t scene = mBoard->mGameScene;
    if (scene == SCENE_ZOMBIES_WON || scene == SCENE_AWARD || scene == SCENE_LEVEL_INTRO) {
        return;
    }
    if (mExplode > 0) {
        --mExplode;
        if (mExplode == 0) {
            Explode();
        }
    }
    ++mCoinAge;
    if (mReanimation != nullptr) {
        mReanimation->update();
    }
    if (scene == SCENE_PLAYING) {
        // Fading comes before collecting on purpose: a collected note has both set and so fades
        // where it lies instead of flying.
        if (mFadeCount > 0) {
            UpdateFade();
        } else if (!mIsBeingCollected) {
            UpdateFall();
        } else {
            UpdateCollected();
        }
    }
    if (mSeedEffect != nullptr) {
        // The award glow is moved after the item, so it stays centred on this tick's position.
        mSeedEffect->setPosition(mPosX + mWidth / 2.0, mPosY + mHeight / 2.0);
    }
}

double Coin::Gravity() const {
    if (mCoinMotion == COIN_MOTION_FROM_PLANT) {
        return 0.09;
    }
    if (mCoinMotion == COIN_MOTION_COIN) {
        return 0.15;
    }
    return 0;
}

void Coin::UpdateFall() {
    // Tests the next position, not the present one, so the item does not pass below the ground;
    // the else branch then sets it exactly on the ground.
    if (mPosY + mVelY < mGroundY) {
        mPosY += mVelY;
        mVelY += Gravity();
        mPosX += mVelX;
        if (mPosX > BOARD_WIDTH - mWidth) {
            mPosX = BOARD_WIDTH - mWidth;
            // At a side edge the drift is replaced by a new random speed of 0.4 to 0.8 back into
            // the board.
            mVelX = -0.4 - 0.4 * Rand();
        } else if (mPosX < 0) {
            mPosX = 0;
            mVelX = 0.4 + 0.4 * Rand();
        }
    } else {
        // The arrow waits for the landing, and the flag keeps it to one although this branch runs
        // on every tick spent on the ground.
        if (mNeedsBouncyArrow && !mHasBouncyArrow) {
            // For a packet of 68 by 95 at scale 0.5 this is x + 17 + 17 = x + 34 and y + 23.75 -
            // 15 = y + 8.75.
            double arrowX = mPosX + mWidth / 2.0 * mScale + 17;
            double arrowY = mPosY + mHeight / 2.0 * mScale - 15;
            if (mType == COIN_SHOVEL || mType == COIN_NOTE) {
                arrowX -= 20;
                arrowY -= 30;
            }
            mBouncyArrow =
                AddEffect(HixParticles::PARTICLE_SEEDPACKET, arrowX, arrowY, RENDER_LAYER_PARTICLE);
            mHasBouncyArrow = true;
        }
        mPosY = mGroundY;
        if (!IsLevelAward()) {
            // Counts ticks on the ground, not in the air. Awards are left out, so their counter is
            // still 0 when they are collected, which UpdateCollected() relies on.
            ++mDisappearCounter;
            if (mDisappearCounter >= GetDisappearTime()) {
                StartFade();
            }
        }
    }
    if (mCoinMotion == COIN_MOTION_FROM_PLANT) {
        // Outside the branches above, so that the item goes on growing after it has landed.
        mScale = mScale < 1 ? mScale + 0.02 : 1;
    }
}

void Coin::UpdateFade() {
    if (mType == COIN_FINAL_SEED_PACKET || mType == COIN_SHOVEL) {
        return;
    }
    // Fifteen ticks after StartFade() the count reaches zero and the item dies. Collect() sets the
    // count back to zero, so a click during the fade still saves the item.
    --mFadeCount;
    if (mFadeCount == 0) {
        Die();
    }
}

void Coin::StartFade() {
    mFadeCount = FADE_TIME;
}

// Ticks an item may lie on the ground. Draw() uses the same value to time the blinking of a seed
// packet before it goes.
int32_t Coin::GetDisappearTime() const {
    if (mType == COIN_USABLE_SEED_PACKET && app->DaVozorUdovezEvuvu()) {
        return 1500;
    }
    return 750;
}

void Coin::UpdateCollected() {
    if (IsSun() || mType == COIN_NONE) {
        const double destX = IsSun() ? SUN_DESTINATION_X : 0;
        const double destY = IsSun() ? SUN_DESTINATION_Y : 0;
        // Measured before the move, so the distance tested below is the one at the start of this
        // tick. Each tick covers 1/21 of the way left, which makes the sun slow down as it nears;
        // it would not arrive exactly, hence the limit of 8.
        const double dx = std::abs(mPosX - destX);
        const double dy = std::abs(mPosY - destY);
        mPosX += (destX - mPosX) / 21;
        mPosY += (destY - mPosY) / 21;
        mCollectionDistance = std::sqrt(dx * dx + dy * dy);
        if (mCollectionDistance < 8) {
            ScoreCoin();
        }
        // Shrinks over the last stretch: full size from 20 pixels away, 0.8 at 16, and half size
        // from 10 down.
        mScale = RuvCommon::ClampFloat(mCollectionDistance * 0.05, 0.5, 1);
    } else if (mType == COIN_USABLE_SEED_PACKET) {
        // A packet held by the cursor goes on ageing, but its fade can start only from
        // UpdateFall(), after it has been dropped.
        ++mDisappearCounter;
    } else if (IsLevelAward()) {
        ++mDisappearCounter;
        // The counter starts from 0 here and serves as the clock of the flight.
        const int32_t t = mDisappearCounter;
        double destX = 236;
        double destY = 87;
        if (mType == COIN_SHOVEL) {
            destX = 250;
            destY = 115;
            mScale = 1;
        } else {
            // The growth runs over 270 ticks and the flight over 236, so the packet is still
            // growing a little after it has arrived.
            mScale = RuvCommon::RuvAnimateCurveFloat(0, 270, t, 0.51, 1, RuvCommon::CURVE_EASE_IN_OUT);
        }
        // Both curves run from the point saved by Collect(), not from the current position, so
        // each tick is computed afresh and no error adds up.
        mPosX = RuvCommon::RuvAnimateCurveFloat(0, AWARD_FLIGHT_TIME, t, mCollectX, destX,
                                                RuvCommon::CURVE_EASE_OUT);
        mPosY = RuvCommon::RuvAnimateCurveFloat(0, AWARD_FLIGHT_TIME, t, mCollectY, destY,
                                                RuvCommon::CURVE_EASE_OUT);
    }
}

bool Coin::MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult) {
    if (mType == COIN_DYNAMITE) {
        // Dynamite cannot be clicked. This exit leaves theHitResult as it was, while an ordinary
        // miss below clears it.
        return false;
    }
    // Makes the full sun easier to hit: 40 pixels wide at scale 1, it takes clicks over 70.
    const double margin = mType == COIN_SUN ? 15 : 0;
    double offsetX = 0;
    double offsetY = 0;
    if (mType == COIN_FINAL_SEED_PACKET) {
        // Draw() centres the shrunken packet in its full box, and the clickable area has to move
        // with it. At scale 0.5 the 68 wide box gives an offset of 17.
        offsetX = platform::toInt32((mWidth - mWidth * mScale) / 2);
        offsetY = platform::toInt32((mHeight - mHeight * mScale) / 2);
    }
    // A seed packet can be picked up only with the normal cursor, so it cannot replace something
    // the cursor already holds.
    const bool refused =
        mDead || mIsBeingCollected ||
        (mType == COIN_USABLE_SEED_PACKET && mBoard->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL);
    const double left = mPosX - margin + offsetX;
    const double right = mPosX + mWidth * mScale + margin + offsetX;
    const double top = mPosY + offsetY - margin;
    const double bottom = mPosY + mHeight * mScale + offsetY + margin;
    if (!refused && x >= left && x < right && y >= top && y < bottom) {
        theHitResult.mObject = this;
        theHitResult.mObjectType = OBJECT_TYPE_COIN;
        return true;
    }
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

// The guards repeat part of the hit test because the item's state matters at the click itself; a
// second click on a collected item does nothing, so its effects are not started twice.
void Coin::MouseDown(int32_t, int32_t) {
    if (mBoard == nullptr || mBoard->mPaused || mBoard->mGameScene != SCENE_PLAYING || mDead ||
        mIsBeingCollected) {
        return;
    }
    if (mBoard->mLevel == 1) {
        mBoard->DisplayAdvice("[ADVICE_CLICKED_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY,
                              ADVICE_CLICKED_ON_SUN);
    }
    PlayCollectSound();
    Collect();
}

void Coin::PlayCollectSound() {
    if (IsSun()) {
        app->foleyManager().playFoley(HixFoleyType::SUN);
    } else if (mType == COIN_USABLE_SEED_PACKET) {
        app->foleyManager().playFoley(HixFoleyType::SEEDLIFT);
    }
}

void Coin::Collect() {
    if (mDead) {
        return;
    }
    // Start point of the award's flight; it must be saved here, before UpdateCollected() begins to
    // change the position.
    mCollectX = mPosX;
    mCollectY = mPosY;
    mIsBeingCollected = true;
    mFadeCount = 0;

    if (IsLevelAward()) {
        if (mBouncyArrow != nullptr) {
            // Ends the arrow through its shared particle system, which the render entry holds as
            // well.
            mBouncyArrow->mDead = true;
        }
        const double centreX = mPosX + mWidth * mScale / 2;
        const double centreY = mPosY + mHeight * mScale / 2;
        if (mBoard->mLevel == 4) {
            app->foleyManager().playFoley(HixFoleyType::SHOVEL);
        } else {
            app->foleyManager().playFoley(HixFoleyType::SEEDLIFT);
            app->foleyManager().playFoley(HixFoleyType::DROP);
            AddEffect(HixParticles::PARTICLE_STARBURST, centreX, centreY, RENDER_LAYER_SCREEN_FADE);
        }
        mBoard->FadeOutLevel();
        // The note stays in place and fades out. The other awards get a glow that is kept in
        // mSeedEffect, so that Update() can carry it along on the flight.
        if (mType == COIN_NOTE) {
            AddEffect(HixParticles::PARTICLE_PRESENTPICKUP, centreX, centreY, 0);
            StartFade();
        } else {
            mSeedEffect = AddEffect(HixParticles::PARTICLE_AWARD, centreX, centreY, RENDER_LAYER_PARTICLE);
        }
        return;
    }
    if (mType == COIN_USABLE_SEED_PACKET) {
        CursorObject& cursor = *mBoard->mCursorObject;
        cursor.mType = mUsableSeedType;
        cursor.mCursorType = CURSOR_TYPE_PLANT_FROM_USABLE_COIN;
        // The cursor gets a shared hold on this very item, so both work on one object and the item
        // lives at least as long as the cursor keeps it.
        cursor.mCoin = SharedFromBoard();
        // Moves the ground up to where the packet was picked up, so a falling packet that is
        // dropped again rests there instead of falling on.
        mGroundY = platform::toInt32(mPosY);
        mFadeCount = 0;
        return;
    }
    if (IsSun() && !mBoard->HasConveyorBeltSeedBank()) {
        SeedBank& bank = *mBoard->mSeedBank;
        for (int32_t i = 0; i < bank.mNumPackets && i < static_cast<int32_t>(bank.mSeedPackets.size()); ++i) {
            SeedPacket& packet = *bank.mSeedPackets[i];
            const int32_t cost = mBoard->GetCurrentPlantCost(packet.mPacketType);
            const int32_t over = mBoard->mSunMoney + mBoard->CountSunBeingCollected() - cost;
            // Picks the packets whose price is covered by the total but would not be without this
            // sun's value. With a total of 100 and a sun of 25, a price of 100 leaves 0 and
            // flashes; a price of 75 leaves 25 and does not.
            if (over >= 0 && over < GetSunValue()) {
                packet.FlashIfReady();
            }
        }
    }
}

// The object has just its raw address, and building a new shared pointer from that would give it a
// second owner. So the board's own pointer is looked up; the result is null when the item is not
// on the list.
std::shared_ptr<Coin> Coin::SharedFromBoard() const {
    for (const std::shared_ptr<Coin>& coin : mBoard->mCoins) {
        if (coin.get() == this) {
            return coin;
        }
    }
    return nullptr;
}

void Coin::ScoreCoin() {
    if (IsSun()) {
        // Cleared before the payment, so the sun is not marked as on its way while its value is
        // already in the bank.
        mIsBeingCollected = false;
        mBoard->AddSunMoney(GetSunValue());
    }
    Die();
}

int32_t Coin::GetSunValue() const {
    return mType == COIN_SMALLSUN ? 15 : 25;
}

bool Coin::IsSun() const {
    return mType == COIN_SUN || mType == COIN_SMALLSUN;
}

// Puts the packet back under UpdateFall(). The first drop caps the age at 1200, which leaves at
// least 300 ticks when the limit is 1500; later drops give no time back, so a packet cannot be
// kept by picking it up again and again.
void Coin::DroppedUsableSeed() {
    mIsBeingCollected = false;
    if (mTimesDropped == 0 && mDisappearCounter > 1200) {
        mDisappearCounter = 1200;
    }
    ++mTimesDropped;
}

void Coin::TryAutoCollectAfterLevelAward() {
    // Other types are left alone: collecting a packet would load the cursor, and collecting an
    // award would fade out the level again.
    if (IsSun()) {
        PlayCollectSound();
        Collect();
    }
}

// Marks the item and its animation as dead and removes nothing itself, so it can be called in the
// middle of an update.
void Coin::Die() {
    mDead = true;
    if (mReanimation != nullptr) {
        mReanimation->mIsDead = true;
    }
}

// Each area brings eight kinds, and its fifth and tenth levels add none. In the first area, level
// 4 gives 4, level 5 gives 5 - 1 = 4, level 9 gives 8 and level 10 gives 10 - 2 = 8. The result is
// capped at 40.
int32_t Coin::GetFinalSeedPacketType() const {
    const int32_t level = mBoard->mLevel;
    const int32_t area = (level - 1) / LEVELS_PER_AREA + 1;
    const int32_t sub = (level - 1) % LEVELS_PER_AREA + 1;
    int32_t kind = (area - 1) * 8 + sub;
    if (sub >= 10) {
        kind -= 2;
    } else if (sub >= 5) {
        kind -= 1;
    }
    return std::min(kind, 40);
}

void Coin::Explode() {
    // The blast's centre lies right of and below the item's corner; the same point is used for the
    // effect, the vases and the plants, so they agree on where it happened.
    const int32_t blastX = platform::toInt32(mPosX + 40);
    const int32_t blastY = platform::toInt32(mPosY + 50);
    app->foleyManager().playFoley(HixFoleyType::CHERRYBOMB);
    app->foleyManager().playFoley(HixFoleyType::JUICY);
    AddEffect(HixParticles::PARTICLE_POWIE, blastX, blastY, RENDER_LAYER_PARTICLE);
    mBoard->ShakeBoard(10, -15);
    mBoard->mChallenge->ScaryPotterJackExplode(blastX, blastY);
    mBoard->KillAllPlantsInRadius(blastX, blastY, 90);
    Die();
}

// Starts a particle effect and hands it to the board's renderer at the given depth. The returned
// pointer is shared with the render entry, so a caller that keeps it can still move or end the
// effect, and one that drops it need do nothing more.
std::shared_ptr<framework::ParticleSystem> Coin::AddEffect(const char* theId, double theX, double theY,
                                                           int32_t theDepth) {
    std::shared_ptr<framework::ParticleSystem> effect = app->particleManager().spawnParticleSystem(theId);
    effect->setPosition(theX, theY);
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(effect, theDepth));
    return effect;
}

// Runs once, on the first draw, and the picture is then reused. The seed type of a usable packet
// therefore has to be set before that; a later change would not show.
void Coin::drawBufferedImage() {
    const int32_t seedType = mType == COIN_USABLE_SEED_PACKET ? mUsableSeedType : GetFinalSeedPacketType();
    mBufferedImage = SeedPicture::ComposePacket(app->imageManager(), HixImages::IMAGE_SEEDPACKET_LARGER,
                                                seedType, SeedPicture::LargePacket(seedType));
    if (mType == COIN_FINAL_SEED_PACKET) {
        std::shared_ptr<framework::FontInst> font = app->fontManager().getFontInst(HixFonts::FONT_PICO129);
        font->setScale(1.6);
        font->setColor(1, 0, 0, 0);
        const std::string cost = std::to_string(mBoard->GetCurrentPlantCost(seedType));
        framework::Graphics2D& g = mBufferedImage->graphics();
        g.setFont(font);
        // Subtracting the text's width lines the price up on its right edge at x = 45, whatever
        // its number of digits.
        g.drawString(cost, 45 - font->stringWidth(cost), 72);
    }
}

void Coin::Draw(framework::Graphics2D& g) {
    framework::Color flash = framework::Color::ARGB(1, 1, 1, 1);
    if (IsLevelAward() && !mIsBeingCollected) {
        flash = RuvCommon::GetFlashingColor(mCoinAge, 75);
    }
    if (mReanimation != nullptr) {
        // Animations are placed by the centre of the box, while the images further down are placed
        // by its corner.
        mReanimation->setX(mPosX + platform::toInt32(mWidth / 2));
        mReanimation->setY(mPosY + platform::toInt32(mHeight / 2));
        // Both suns use the same animation; the small one is drawn at half its scale.
        const double scale = mType == COIN_SMALLSUN ? mScale / 2 : mScale;
        mScaleMatrix = platform::Matrix{scale, 0, 0, scale, 0, 0};
        double alpha = 1;
        if (IsSun() && mIsBeingCollected) {
            // A collected sun turns transparent as it nears its goal: opaque beyond about 29
            // pixels, 0.7 at 20, and no less than 0.35 from 10 down.
            alpha = RuvCommon::ClampFloat(mCollectionDistance * 0.035, 0.35, 1);
        } else if (mFadeCount > 0) {
            // The count runs down from 15, so the curve starts at 15 and ends at 0; a count of 6
            // gives 102 / 255 = 0.4.
            alpha =
                RuvCommon::RuvAnimateCurve(FADE_TIME, 0, mFadeCount, 255, 0, RuvCommon::CURVE_LINEAR) / 255.0;
        }
        mReanimation->drawLerp(g, &mScaleMatrix, alpha);
    }
    // Suns and dynamite are complete with their animation; the rest below are the types drawn from
    // still images.
    if (IsSun() || mType == COIN_DYNAMITE || mType == COIN_NONE || mDead) {
        return;
    }
    if (mType == COIN_FINAL_SEED_PACKET) {
        if (mBufferedImage == nullptr) {
            drawBufferedImage();
        }
        // The tint is set on every frame because the picture is kept between frames and would hold
        // on to its last colour.
        mBufferedImage->setColor(flash.alpha, flash.red, flash.green, flash.blue);
        mBufferedImage->useColor = true;
        const double offsetX = platform::toInt32((mWidth - mWidth * mScale) / 2);
        const double offsetY = platform::toInt32((mHeight - mHeight * mScale) / 2);
        DrawScaled(g, *mBufferedImage, mScale, mPosX + offsetX, mPosY + offsetY);
    } else if (mType == COIN_SHOVEL || mType == COIN_NOTE) {
        framework::ImageInst& image = mType == COIN_SHOVEL ? *mShovelImage : *mZombieNote;
        image.setColor(flash.alpha, flash.red, flash.green, flash.blue);
        image.useColor = true;
        DrawScaled(g, image, mScale, mPosX, mPosY);
    } else if (mType == COIN_USABLE_SEED_PACKET) {
        double grey = 255;
        if (mIsBeingCollected) {
            grey = 128;
        } else if (mDisappearCounter > GetDisappearTime() - 300 && mDisappearCounter % 60 < 30) {
            grey = 192;
        }
        if (mBufferedImage == nullptr) {
            drawBufferedImage();
        }
        mBufferedImage->setColor(1, grey / 255, grey / 255, grey / 255);
        mBufferedImage->useColor = true;
        // Uses a fixed scale and not mScale, so the packet is drawn at the same size even while a
        // motion is still changing mScale.
        DrawScaled(g, *mBufferedImage, 0.5, mPosX, mPosY);
    }
}

void Coin::DrawScaled(framework::Graphics2D& g, const framework::ImageInst& theImage, double theScale,
                      double theX, double theY) {
    // The drawing position is added after the scale, so the top-left corner stays at the point.
    g.pushState();
    g.scale(theScale, theScale);
    g.drawImage(theImage, theX, theY);
    g.popState();
}

} // namespace hix
