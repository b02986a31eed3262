#include "games/hix/logic/Zombies/Zombie.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace hix {

Zombie::Zombie() = default;
Zombie::~Zombie() = default;

void Zombie::ZombieInitialize(int32_t theRow, int32_t theType, bool theVariant, Zombie*, int32_t theFromWave,
                              HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mRow = theRow;
    mZombieType = theType;
    mVariant = theVariant;
    mFromWave = theFromWave;
    mWidth = 81;
    mHeight = 81;
    mDead = false;
}

void Zombie::Update() {}

void Zombie::Draw(framework::Graphics2D&) {}

bool Zombie::IsOnBoard() const {
    return mFromWave != ZOMBIE_WAVE_CUTSCENE;
}

platform::Rectangle Zombie::GetZombieRect() const {
    return {mZombieRect.x + mX, mZombieRect.y + mY - mAltitude, mZombieRect.width, mZombieRect.height};
}

platform::Rectangle Zombie::GetZombieAttackRect() const {
    return {mZombieAttackRect.x + mX, mZombieAttackRect.y + mY - mAltitude, mZombieAttackRect.width,
            mZombieAttackRect.height};
}

double Zombie::ZombieTargetLeadX(double) const {
    return mPosX;
}

void Zombie::ApplyChill() {}

bool Zombie::CanBeChilled() const {
    return !IsDeadOrDying();
}

void Zombie::WalkIntoHouse() {
    mFromWave = ZOMBIE_WAVE_WINNER;
}

void Zombie::TakeDamage(int32_t, int32_t) {}

int32_t Zombie::TakeHelmDamage(int32_t theDamage, int32_t) {
    return theDamage;
}

bool Zombie::IsDeadOrDying() const {
    return mDead;
}

bool Zombie::EffectedByDamage() const {
    return !IsDeadOrDying();
}

void Zombie::DieNoLoot() {
    mDead = true;
}

void Zombie::DieWithLoot() {
    DieNoLoot();
    DropLoot();
}

void Zombie::DropLoot() {}

bool Zombie::TrySpawnLevelAward() {
    return false;
}

void Zombie::ApplyBurn() {}

void Zombie::CheckForBoardEdge() {}

void Zombie::RiseFromGrave(int32_t, int32_t) {}

} // namespace hix
