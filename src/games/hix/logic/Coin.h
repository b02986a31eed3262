#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "games/hix/logic/GameObject.h"

namespace framework {
class ImageInst;
class ParticleSystem;
class Reanimation;
} // namespace framework

namespace hix {

struct HitResult;

// A collectable or timed object on the lawn, typed by its kind text (COIN_SUN ... COIN_NONE) and
// entering by a motion text. It keeps its own real position; GameObject's mX, mY are unused.
class Coin : public GameObject {
public:
    Coin();
    ~Coin() override;

    // Sets the coin up: position, kind, motion, size and animation; clears the dead flag.
    void CoinInitialize(int32_t theX, int32_t theY, const std::string& theType, const std::string& theMotion,
                        HixApp* theApp, Board* theBoard);
    void Update();
    void Draw(framework::Graphics2D& g);
    // True, filling the result, when the point (board pixels) lies in the clickable box.
    bool MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult);
    void MouseDown(int32_t x, int32_t y);
    void Collect();
    void ScoreCoin();
    int32_t GetSunValue() const;
    bool IsSun() const;
    void DroppedUsableSeed();
    void TryAutoCollectAfterLevelAward();
    void Die();
    bool IsLevelAward() const;
    int32_t GetDisappearTime() const;
    // The seed kind the board's level awards.
    int32_t GetFinalSeedPacketType() const;

    // Inner steps of the tick and the collection.
    void UpdateFall();
    void UpdateFade();
    void UpdateCollected();
    void StartFade();
    void PlayCollectSound();
    bool CoinGetsBouncyArrow() const;
    // Builds the packet picture of an award or a usable seed packet.
    void drawBufferedImage();

    std::string mType;
    std::string mCoinMotion;
    double mPosX = 0;
    double mPosY = 0;
    double mVelX = 0;
    double mVelY = 0;
    int32_t mGroundY = 0;
    double mScale = 1;
    int32_t mDisappearCounter = 0;
    int32_t mFadeCount = 0;
    int32_t mCoinAge = 0;
    bool mIsBeingCollected = false;
    bool mDead = false;
    double mCollectX = 0;
    double mCollectY = 0;
    double mCollectionDistance = 0;
    int32_t mUsableSeedType = SEED_NONE;
    int32_t mTimesDropped = 0;
    int32_t mExplode = 0;
    bool mNeedsBouncyArrow = false;
    bool mHasBouncyArrow = false;
    // Shared with their render entries on the board's list.
    std::shared_ptr<framework::ParticleSystem> mBouncyArrow;
    std::shared_ptr<framework::ParticleSystem> mSeedEffect;
    std::unique_ptr<framework::Reanimation> mReanimation;
    std::unique_ptr<framework::ImageInst> mShovelImage;
    std::unique_ptr<framework::ImageInst> mZombieNote;
    std::unique_ptr<framework::ImageInst> mBufferedImage;
    platform::Matrix mScaleMatrix;

private:
    double Gravity() const;
    // The dynamite's blast when its fuse runs out.
    void Explode();
    // Spawns an effect at the point and adds it to the board's render list at the depth.
    std::shared_ptr<framework::ParticleSystem> AddEffect(const char* theId, double theX, double theY,
                                                         int32_t theDepth);
    // The board's own hold on this coin, for the cursor's weak link.
    std::shared_ptr<Coin> SharedFromBoard() const;
    static void DrawScaled(framework::Graphics2D& g, const framework::ImageInst& theImage, double theScale,
                           double theX, double theY);
};

} // namespace hix
