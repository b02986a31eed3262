#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"

#include "framework/resources/particles/ParticleSystem.h"

#include "games/hix/logic/GameObject.h"

namespace framework {
class Graphics2D;
class ImageInst;
} // namespace framework

namespace hix {

class Zombie;

// A pea, snow pea or puff in flight along one row. The board pools them: a dead projectile waits
// in the pool until a plant starts it again.
class Projectile : public GameObject {
public:
    static constexpr int MOTION_STRAIGHT = 0;
    static constexpr int MOTION_PUFF = 1;
    static constexpr int MOTION_BACKWARDS = 2;
    static constexpr double PROJECTILE_SPEED = 3.33 * 0.67;

    Projectile();
    ~Projectile() override;

    // Starts or restarts it at the pixel in the row; the render order is not used.
    void ProjectileInitialize(int32_t theX, int32_t theY, int32_t theRenderOrder, int32_t theRow,
                              int32_t theProjectileType, HixApp* theApp, Board* theBoard);
    void Update();
    void CheckForCollision();
    // The zombie of its row that it meets furthest left, or none.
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
    // The picture of the current type, fetched at the first drawing.
    std::unique_ptr<framework::ImageInst> mImage;
};

} // namespace hix
