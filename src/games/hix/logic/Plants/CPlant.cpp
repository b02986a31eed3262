#include "games/hix/logic/Plants/CPlant.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/Board.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

CPlant::CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mPlantCol = theCol;
    mRow = theRow;
    if (mBoard) {
        mX = mBoard->GridToPixelX(theCol, theRow);
        mY = mBoard->GridToPixelY(theCol, theRow);
    }
    mSeedType = theSeedType;
    mWidth = 54;
    mHeight = 54;
    mStartRow = theRow;
}

CPlant::~CPlant() = default;

platform::Rectangle CPlant::GetPlantAttackRect(int32_t) {
    return {double(mX), double(mY), 0, double(mHeight)};
}

void CPlant::UpdateReanim() {}

void CPlant::DoSpecial() {}

Zombie* CPlant::FindTargetZombie(int32_t, int32_t) {
    return nullptr;
}

void CPlant::PlayBodyReanim(const std::string&, int32_t, int32_t, double) {}

void CPlant::SetSleeping(bool theIsAsleep) {
    mIsAsleep = theIsAsleep;
}

void CPlant::UpdateBowling() {}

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

void CPlant::UpdateReanimColor() {}

platform::Rectangle CPlant::GetPlantRect() {
    double left = mX + 10;
    if (mSeedType == SEED_LEFTPEATER) {
        left += 20;
    }
    return {left, double(mY), double(mWidth - 8), double(mHeight)};
}

bool CPlant::IsInPlay() {
    return true;
}

void CPlant::Draw(framework::Graphics2D&) {}

void CPlant::EndBlink() {}

void CPlant::Update() {}

bool CPlant::getDead() {
    return mDead;
}

void CPlant::UpdateBlink() {}

void CPlant::Die() {
    mDead = true;
}

void CPlant::PlayIdleAnim(double) {}

} // namespace hix
