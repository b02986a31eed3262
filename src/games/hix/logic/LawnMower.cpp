#include "games/hix/logic/LawnMower.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace hix {

LawnMower::LawnMower(HixApp* theApp, Board* theBoard, int32_t theRow)
    : app(theApp), mBoard(theBoard), mRow(theRow) {}

LawnMower::~LawnMower() = default;

void LawnMower::Update() {}

void LawnMower::Draw(framework::Graphics2D&) {}

void LawnMower::MowZombie(Zombie*) {}

void LawnMower::StartMower() {}

platform::Rectangle LawnMower::GetLawnMowerAttackRect() const {
    return {mPosX, mPosY, 50, 54};
}

void LawnMower::Die() {
    mDead = true;
}

} // namespace hix
