#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/GameObject.h"
#include "games/hix/logic/Plants/PlantDefinition.h"

namespace framework {
class FoleyType;
class Graphics2D;
} // namespace framework

namespace hix {

class Zombie;

// The base of the fourteen plant kinds: place, health, state and counters, animations, the hit
// and attack rectangles with the target search, colour flashes, sleep, the bowling roll, drawing
// and death. Made only by Board.NewPlant, one kind class per seed kind.
class CPlant : public GameObject {
public:
    static constexpr int32_t STATE_NOTREADY = 0;
    static constexpr int32_t STATE_READY = 1;
    static constexpr int32_t STATE_SQUASH_LOOK = 3;
    static constexpr int32_t STATE_SQUASH_PRE_LAUNCH = 4;
    static constexpr int32_t STATE_SQUASH_RISING = 5;
    static constexpr int32_t STATE_SQUASH_FALLING = 6;
    static constexpr int32_t STATE_SQUASH_DONE_FALLING = 7;
    static constexpr int32_t STATE_CHOMPER_BITING = 8;
    static constexpr int32_t STATE_CHOMPER_BITING_GOT_ONE = 9;
    static constexpr int32_t STATE_CHOMPER_BITING_MISSED = 10;
    static constexpr int32_t STATE_CHOMPER_DIGESTING = 11;
    static constexpr int32_t STATE_CHOMPER_SWALLOWING = 12;
    static constexpr int32_t STATE_BOWLING_UP = 13;
    static constexpr int32_t STATE_BOWLING_DOWN = 14;
    static constexpr int32_t STATE_SUNSHROOM_SMALL = 15;
    static constexpr int32_t STATE_SUNSHROOM_GROWING = 16;
    static constexpr int32_t STATE_SUNSHROOM_BIG = 17;
    static constexpr int32_t STATE_GRAVEBUSTER_LANDING = 18;
    static constexpr int32_t STATE_GRAVEBUSTER_EATING = 19;

    static constexpr int32_t TICKS_PER_SECOND = 100;
    static constexpr int32_t GRAVE_BUSTER_EAT_TIME = 400;
    static constexpr int32_t WEAPON_PRIMARY = 0;

    // Places the plant on its cell and sets it up from its kind's row; the kind's constructor adds
    // its own. Adds itself to no list.
    CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);
    ~CPlant() override;

    // A new rectangle of the kind's reach; on the bowling level every kind's own box less 14.
    virtual platform::Rectangle GetPlantAttackRect(int32_t thePlantWeapon);
    virtual void UpdateReanim();
    virtual void DoSpecial();
    // The leftmost damageable zombie of the row that reaches the attack rectangle (the first of
    // equals), or null; the chomper's reach widens for eaters and while it bites.
    virtual Zombie* FindTargetZombie(int32_t theRow, int32_t thePlantWeapon);
    virtual void PlayBodyReanim(const std::string& theTrackName, int32_t theLoopType, int32_t theBlendTime,
                                double theRate);
    // Switches the body between its sleep and idle tracks at the same time; nothing else.
    virtual void SetSleeping(bool theIsAsleep);
    // One tick of a rolling nut on the bowling level: roll, cross rows, hit and bounce.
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

    int32_t mSeedType;
    int32_t mPlantCol;
    int32_t mStartRow;
    int32_t mPlantHealth = 0;
    int32_t mPlantMaxHealth = 0;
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
    std::weak_ptr<Zombie> mTargetZombie;
    int32_t mTargetX = -1;
    int32_t mTargetY = -1;
    std::unique_ptr<framework::Reanimation> mBodyReanimation;
    // Shared with the body, which updates and draws it at its stem.
    std::shared_ptr<framework::Reanimation> mHeadReanimation;

protected:
    // The kinds whose set-up depends on the lawn (the rolling nuts) pass their row themselves.
    CPlant(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard,
           const PlantDefinition& theDefinition);

    // True while the lawn stands still: the level intro, a zombies' win and the award.
    bool IsSceneFrozen() const;
    // The eaten counters, each down by one while above 0.
    void CountDownEatenCounters();
    void CountDownState();
    // Plays a track of the body from its start at the rate with the loop type.
    void SetBodyTrack(const std::string& theTrackName, double theRate,
                      std::shared_ptr<framework::ReanimLoopType> theLoopType);
    // One production step of the sun makers.
    void UpdateProductionPlant();
    void PlayFoley(const framework::FoleyType& theType);
    // Starts an effect at the pixel and adds it to the lawn's render list at the depth.
    void AddEffect(std::string_view theId, double theX, double theY, double theDepth);
};

} // namespace hix
