#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "games/hix/logic/GameObject.h"

namespace framework {
class Reanimation;
}

namespace hix {

class Zombie;

// The base of the fourteen plant kinds, one class per seed kind, made only by Board::NewPlant.
// Every operation may be overridden; the render entry calls Update and Draw.
class CPlant : public GameObject {
public:
    // Values of mState.
    static constexpr int STATE_NOTREADY = 0;
    static constexpr int STATE_READY = 1;
    static constexpr int STATE_SQUASH_LOOK = 3;
    static constexpr int STATE_SQUASH_PRE_LAUNCH = 4;
    static constexpr int STATE_SQUASH_RISING = 5;
    static constexpr int STATE_SQUASH_FALLING = 6;
    static constexpr int STATE_SQUASH_DONE_FALLING = 7;
    static constexpr int STATE_CHOMPER_BITING = 8;
    static constexpr int STATE_CHOMPER_BITING_GOT_ONE = 9;
    static constexpr int STATE_CHOMPER_BITING_MISSED = 10;
    static constexpr int STATE_CHOMPER_DIGESTING = 11;
    static constexpr int STATE_CHOMPER_SWALLOWING = 12;
    static constexpr int STATE_BOWLING_UP = 13;
    static constexpr int STATE_BOWLING_DOWN = 14;
    static constexpr int STATE_SUNSHROOM_SMALL = 15;
    static constexpr int STATE_SUNSHROOM_GROWING = 16;
    static constexpr int STATE_SUNSHROOM_BIG = 17;
    static constexpr int STATE_GRAVEBUSTER_LANDING = 18;
    static constexpr int STATE_GRAVEBUSTER_EATING = 19;

    static constexpr int TICKS_PER_SECOND = 100;
    static constexpr int GRAVE_BUSTER_EAT_TIME = 400;
    static constexpr int WEAPON_PRIMARY = 0;

    // Places the plant on its cell (GridToPixelX/Y) with the shared starting values; the kind's
    // constructor adds its own. Adds itself to no list.
    CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
    ~CPlant() override;

    virtual platform::Rectangle GetPlantAttackRect(int32_t thePlantWeapon);
    virtual void UpdateReanim();
    virtual void DoSpecial();
    // The leftmost damageable zombie of the row that overlaps the attack rectangle, or null.
    virtual Zombie* FindTargetZombie(int32_t theRow, int32_t thePlantWeapon);
    virtual void PlayBodyReanim(const std::string& theTrackName, int32_t theLoopType, int32_t theBlendTime,
                                double theRate);
    virtual void SetSleeping(bool theIsAsleep);
    // One tick of a rolling nut on the bowling level.
    virtual void UpdateBowling();
    virtual bool IsOnBoard();
    virtual void DoBlink();
    virtual bool IsNocturnal(int32_t theSeedtype);
    virtual void Animate();
    virtual int32_t getRow();
    virtual void MouseDown(int32_t x, int32_t y);
    virtual int32_t getCol();
    virtual void UpdateReanimColor();
    // A new rectangle (mX + 10, mY, mWidth - 8, mHeight), 20 further right for the left peater.
    virtual platform::Rectangle GetPlantRect();
    virtual bool IsInPlay();
    virtual void Draw(framework::Graphics2D& g);
    virtual void EndBlink();
    virtual void Update();
    virtual bool getDead();
    virtual void UpdateBlink();
    // Only sets mDead: the board and the render list drop the plant.
    virtual void Die();
    virtual void PlayIdleAnim(double theRate);

    int32_t mSeedType = SEED_NONE;
    int32_t mPlantCol = 0;
    int32_t mStartRow = 0;
    int32_t mPlantHealth = 300;
    int32_t mPlantMaxHealth = 300;
    bool mDead = false;
    int32_t mState = STATE_NOTREADY;
    int32_t mStateCountdown = 0;
    int32_t mLaunchRate = 0;
    int32_t mLaunchCounter = 0;
    int32_t mShootingCounter = 0;
    int32_t mDoSpecialCountdown = 0;
    int32_t mRecentlyEatenCountdown = 0;
    int32_t mEatenFlashCountdown = 0;
    bool mHighlighted = false;
    bool mIsAsleep = false;
    // The squash's target: it may die before the squash lands.
    std::weak_ptr<Zombie> mTargetZombie;
    int32_t mTargetX = -1;
    int32_t mTargetY = -1;
    std::unique_ptr<framework::Reanimation> mBodyReanimation;
    std::unique_ptr<framework::Reanimation> mHeadReanimation;
};

} // namespace hix
