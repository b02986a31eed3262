#include "games/hix/logic/Projectile.h"

#include "platform/Numbers.h"

#include "framework/resources/particles/ParticleSystem.h"

namespace hix {

Projectile::Projectile() = default;
Projectile::~Projectile() = default;

void Projectile::ProjectileInitialize(int32_t theX, int32_t theY, int32_t, int32_t theRow,
                                      int32_t theProjectileType, HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mPosX = theX;
    mPosY = theY;
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    mRow = theRow;
    mProjectileType = theProjectileType;
    mMotionType = MOTION_STRAIGHT;
    mDamage = 20;
    mWidth = 27;
    mHeight = 27;
    mProjectileAge = 0;
    mDead = false;
}

void Projectile::Update() {}

void Projectile::CheckForCollision() {}

Zombie* Projectile::FindCollisionTarget() {
    return nullptr;
}

void Projectile::DoImpact(Zombie*) {}

void Projectile::Die() {
    mDead = true;
}

void Projectile::Draw(framework::Graphics2D&) {}

} // namespace hix
