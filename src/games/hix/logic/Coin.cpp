#include "games/hix/logic/Coin.h"

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/HitResult.h"

namespace hix {

Coin::Coin() = default;
Coin::~Coin() = default;

void Coin::CoinInitialize(int32_t theX, int32_t theY, const std::string& theType,
                          const std::string& theMotion, HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mPosX = theX;
    mPosY = theY;
    mType = theType;
    mCoinMotion = theMotion;
    mWidth = 40;
    mHeight = 40;
    mDead = false;
}

void Coin::Update() {}

void Coin::Draw(framework::Graphics2D&) {}

bool Coin::MouseHitTest(int32_t, int32_t, HitResult& theHitResult) {
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

void Coin::MouseDown(int32_t, int32_t) {}

void Coin::Collect() {
    mIsBeingCollected = true;
}

void Coin::ScoreCoin() {}

int32_t Coin::GetSunValue() const {
    return mType == COIN_SMALLSUN ? 15 : 25;
}

bool Coin::IsSun() const {
    return mType == COIN_SUN || mType == COIN_SMALLSUN;
}

void Coin::DroppedUsableSeed() {}

void Coin::TryAutoCollectAfterLevelAward() {}

void Coin::Die() {
    mDead = true;
}

} // namespace hix
