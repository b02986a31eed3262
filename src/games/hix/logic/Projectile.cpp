/*
 * Moves a shot along its row and ends it at a zombie it meets or beyond the board's edge.
 * ProjectileInitialize must run first, as it supplies the app and board that the rest use; it also
 * resets a shot that is being used again. Each Update then steps the position, shifts the impact
 * rectangle and checks for a hit, and DoImpact deals the damage, leaves a splat behind and calls
 * Die.
 */
#include "games/hix/logic/Projectile.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/ParticleRenderable.h"

namespace hix {

namespace {

constexpr double SCALE = 0.675;
// Peas meet zombies from a little behind their picture.
constexpr double PEA_IMPACT_BACK = 15 * SCALE;
// Where the splat starts from the top-left of the picture, and how much further left for a puff
// and for a pea flying left.
constexpr double SPLAT_OFFSET = 12 * SCALE;
constexpr double PUFF_SPLAT_LEFT = 5;
constexpr double BACKWARDS_SPLAT_LEFT = 30;
// A puff grows from this size to full over its first ticks.
constexpr double PUFF_START_SCALE = 0.3;
constexpr int32_t PUFF_GROW_TIME = 30;

} // namespace

// Constructor and destructor are defined here because ImageInst is incomplete in the header, and
// unique_ptr needs the full type to delete it.
Projectile::Projectile() = default;

Projectile::~Projectile() = default;

void Projectile::ProjectileInitialize(int32_t theX, int32_t theY, int32_t, int32_t theRow,
                                      int32_t theProjectileType, HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mPosX = theX;
    mPosY = theY;
    mDamage = 20;
    // The picture belongs to the type, so a reused pea keeps its image, and a change of type drops
    // it for Draw to fetch anew.
    if (mProjectileType != theProjectileType) {
        mImage.reset();
    }
    mProjectileType = theProjectileType;
    // Overwrites any earlier motion, so a caller that wants MOTION_BACKWARDS has to set it after
    // this call.
    mMotionType = theProjectileType == PROJECTILE_PUFF ? MOTION_PUFF : MOTION_STRAIGHT;
    mRow = theRow;
    mDead = false;
    mProjectileAge = 0;
    mWidth = platform::toInt32(40 * SCALE);
    mHeight = platform::toInt32(40 * SCALE);
    mX = platform::toInt32(mPosX);
    mY = platform::toInt32(mPosY);
    if (mProjectileType == PROJECTILE_SNOWPEA) {
        mSnowPeaParticles = app->particleManager().spawnParticleSystem("PARTICLE_SNOWPEATRAIL");
        mSnowPeaParticles->setPosition(mX + 8 * SCALE, mY + 13 * SCALE);
    }
    mImpactRect = platform::Rectangle{static_cast<double>(mX), static_cast<double>(mY),
                                      static_cast<double>(mWidth), static_cast<double>(mHeight)};
}

void Projectile::Update() {
    int32_t scene = mBoard->mGameScene;
    if (scene == SCENE_ZOMBIES_WON || scene == SCENE_AWARD || scene == SCENE_LEVEL_INTRO) {
        return;
    }
    ++mProjectileAge;
    if (mProjectileType == PROJECTILE_SNOWPEA && mSnowPeaParticles != nullptr && !mSnowPeaParticles->mDead) {
        mSnowPeaParticles->update();
        mSnowPeaParticles->setPosition(mX + 6, mY + 10);
    }
    // One step is 3.33 * 0.67, about 2.23 pixels. The fraction builds up in mPosX; stepping the
    // whole-numbered mX would lose it each tick.
    mPosX += mMotionType == MOTION_BACKWARDS ? -PROJECTILE_SPEED : PROJECTILE_SPEED;
    mX = platform::toInt32(mPosX);
    // Hits are judged by row and horizontal span, so the rectangle's y can keep its starting
    // value.
    mImpactRect.x = mProjectileType == PROJECTILE_PUFF ? mX : mX - PEA_IMPACT_BACK;
    CheckForCollision();
}

void Projectile::CheckForCollision() {
    if (mX > BOARD_WIDTH || mX + mWidth < 0) {
        Die();
        return;
    }
    if (Zombie* zombie = FindCollisionTarget()) {
        DoImpact(zombie);
    }
}

Zombie* Projectile::FindCollisionTarget() {
    Zombie* best = nullptr;
    for (const auto& entry : mBoard->mZombies) {
        Zombie* zombie = entry.get();
        if (zombie->mRow != mRow || !zombie->EffectedByDamage()) {
            continue;
        }
        platform::Rectangle rect = zombie->GetZombieRect();
        if (rect.x > mImpactRect.right() || rect.right() < mImpactRect.x) {
            continue;
        }
        if (best == nullptr || zombie->mX < best->mX) {
            best = zombie;
        }
    }
    return best;
}

void Projectile::DoImpact(Zombie* theZombie) {
    theZombie->TakeDamage(mDamage, mProjectileType == PROJECTILE_SNOWPEA ? DAMAGE_FREEZE : 0);
    // Read after TakeDamage, so a hit that uses up the last of the helmet makes no helmet sound,
    // just the splat.
    if (theZombie->mHelmHealth > 0) {
        if (theZombie->mZombieType == ZOMBIE_TRAFFIC_CONE) {
            app->foleyManager().playFoley(HixFoleyType::PLASTIC_HIT);
        } else if (theZombie->mZombieType == ZOMBIE_PAIL) {
            app->foleyManager().playFoley(HixFoleyType::SHIELD_HIT);
        }
    }
    app->foleyManager().playFoley(HixFoleyType::SPLAT);
    const char* splat = mProjectileType == PROJECTILE_SNOWPEA ? "PARTICLE_SNOWPEASPLAT"
                        : mProjectileType == PROJECTILE_PUFF  ? "PARTICLE_PUFFSPLAT"
                                                              : "PARTICLE_PEASPLAT";
    // SPLAT_OFFSET is 12 * 0.675 = 8.1, so the splat starts at mX + 8.1 for a pea, mX + 3.1 for a
    // puff and mX - 21.9 for a pea flying left.
    double x = mX + SPLAT_OFFSET;
    if (mProjectileType == PROJECTILE_PUFF) {
        x -= PUFF_SPLAT_LEFT;
    }
    if (mMotionType == MOTION_BACKWARDS) {
        x -= BACKWARDS_SPLAT_LEFT;
    }
    // Shared with the board's render manager, so the splat can play on after this projectile is
    // dead or flying again.
    std::shared_ptr<framework::ParticleSystem> effect = app->particleManager().spawnParticleSystem(splat);
    effect->setPosition(x, mY + SPLAT_OFFSET);
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(effect, RENDER_LAYER_PARTICLE));
    Die();
}

void Projectile::Die() {
    // The trail object is kept after its death; Update and Draw test the type before using it, so
    // a reuse as a plain pea shows no old trail.
    if (mSnowPeaParticles != nullptr && !mSnowPeaParticles->mDead) {
        mSnowPeaParticles->die();
    }
    mDead = true;
}

void Projectile::Draw(framework::Graphics2D& g) {
    if (mImage == nullptr) {
        const char* id = mProjectileType == PROJECTILE_SNOWPEA ? "IMAGE_PROJECTILESNOWPEA"
                         : mProjectileType == PROJECTILE_PUFF  ? "IMAGE_PUFFSHROOM_PUFF1"
                                                               : "IMAGE_PROJECTILEPEA";
        mImage = app->imageManager().getImageInst(id);
    }
    if (mProjectileType == PROJECTILE_PUFF) {
        // At age 15 the size is 0.3 + 0.7 * 15 / 30 = 0.65; from 30 on it stays 1.
        double scale = RuvCommon::RuvAnimateCurveFloat(0, PUFF_GROW_TIME, mProjectileAge, PUFF_START_SCALE, 1,
                                                       RuvCommon::CURVE_LINEAR);
        g.pushState();
        g.scale(scale, scale);
        g.drawImage(*mImage, mX, mY);
        g.popState();
        return;
    }
    if (mProjectileType == PROJECTILE_SNOWPEA && mSnowPeaParticles != nullptr) {
        mSnowPeaParticles->draw(g);
    }
    g.drawImage(*mImage, mX, mY);
}

} // namespace hix
