#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"

#include "games/hix/logic/GameObject.h"

namespace framework {
class ParticleSystem;
}

namespace hix {

class Zombie;

// A pea, snow pea or puff flying along one row. The board pools them: a dead projectile stays in
// the board's list and is started again by ProjectileInitialize.
class Projectile : public GameObject {
public:
    static constexpr int MOTION_STRAIGHT = 0;
    static constexpr int MOTION_PUFF = 1;
    static constexpr int MOTION_BACKWARDS = 2;
    static constexpr double PROJECTILE_SPEED = 3.33 * 0.67;

    Projectile();
    ~Projectile() override;

    // Starts (or restarts) the projectile at (theX, theY) in theRow, damage 20, 27 x 27; clears the
    // dead flag. The render order is not kept.
    void ProjectileInitialize(int32_t theX, int32_t theY, int32_t theRenderOrder, int32_t theRow,
                              int32_t theProjectileType, HixApp* theApp, Board* theBoard);
    void Update();
    void CheckForCollision();
    Zombie* FindCollisionTarget();
    void DoImpact(Zombie* theZombie);
    void Die();
    void Draw(framework::Graphics2D& g);

    int32_t mProjectileType = PROJECTILE_PEA;
    int32_t mMotionType = MOTION_STRAIGHT;
    int32_t mDamage = 20;
    bool mDead = false;
    int32_t mProjectileAge = 0;

private:
    double mPosX = 0;
    double mPosY = 0;
    platform::Rectangle mImpactRect;
    std::unique_ptr<framework::ParticleSystem> mSnowPeaParticles;
};

} // namespace hix
