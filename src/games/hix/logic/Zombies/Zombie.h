#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "framework/graphics/Color.h"

#include "games/hix/logic/GameObject.h"
#include "games/hix/logic/Zombies/ZombieDrawPosition.h"

namespace framework {
class FoleyType;
class ImageInst;
class ParticleSystem;
class Reanimation;
class ReanimLoopType;
} // namespace framework

namespace hix {

class CPlant;
struct ZombieKind;

// One zombie of any of the eight kinds, made only by the board (AddZombieInRow, the street
// preview and vases) and stepped and drawn by its render entry.
//
// The implementation is split by concern over three files of this one class: Zombie.cpp (the
// model, set-up, movement and eating), ZombieDamage.cpp (damage, dropped parts, death and the level
// award, drawing) and ZombieSpecials.cpp (the vault, the newspaper's rage, rising from a grave,
// burning and mowing).
class Zombie : public GameObject {
public:
    // Phases; plants, projectiles and mowers compare them by these numbers (2 and 3 are unused).
    static constexpr int32_t PHASE_ZOMBIE_NORMAL = 0;
    static constexpr int32_t PHASE_ZOMBIE_DYING = 1;
    static constexpr int32_t PHASE_POLEVAULTER_PRE_VAULT = 4;
    static constexpr int32_t PHASE_POLEVAULTER_IN_VAULT = 5;
    static constexpr int32_t PHASE_POLEVAULTER_POST_VAULT = 6;
    static constexpr int32_t PHASE_NEWSPAPER_READING = 7;
    static constexpr int32_t PHASE_NEWSPAPER_MADDENING = 8;
    static constexpr int32_t PHASE_NEWSPAPER_MAD = 9;
    static constexpr int32_t PHASE_RISING_FROM_GRAVE = 10;

    static constexpr int32_t ATTACKTYPE_CHEW = 0;
    static constexpr int32_t ATTACKTYPE_VAULT = 1;

    // The bite interval in ticks, and the health one bite takes.
    static constexpr int32_t TICKS_BETWEEN_EATS = 4;
    static constexpr double CHILLED_SPEED_FACTOR = 0.4;

    static const framework::Color gChilledColor;

    Zombie();
    ~Zombie() override;

    // Sets the zombie up for its row, kind and wave: start position right of the lawn, health,
    // animation (idle for the street preview); clears the dead flag. The parent zombie may be null.
    void ZombieInitialize(int32_t theRow, int32_t theType, bool theVariant, Zombie* theParentZombie,
                          int32_t theFromWave, HixApp* theApp, Board* theBoard);
    // One tick, from the render entry.
    void Update();
    void Draw(framework::Graphics2D& g);

    // False only for a street preview zombie (wave ZOMBIE_WAVE_CUTSCENE).
    bool IsOnBoard() const;
    // The hit rectangle in board pixels.
    platform::Rectangle GetZombieRect() const;
    // The reach rectangle in board pixels.
    platform::Rectangle GetZombieAttackRect() const;
    // Where the zombie's centre will be after theTime ticks.
    double ZombieTargetLeadX(double theTime) const;
    void ApplyChill();
    bool CanBeChilled() const;
    // The zombie that reached the house walks on into it.
    void WalkIntoHouse();

    // A hit through shield, helm and body; nothing for a dead or dying zombie.
    void TakeDamage(int32_t theDamage, int32_t theDamageFlags);
    // The helm stage alone; returns the damage the helm did not absorb.
    int32_t TakeHelmDamage(int32_t theDamage, int32_t theDamageFlags);
    // Dead, or in its dying phase.
    bool IsDeadOrDying() const;
    // Attackers skip a zombie for which this is false.
    bool EffectedByDamage() const;
    // Counts the kill (on the lawn), tries the level award once and marks the zombie dead.
    void DieNoLoot();
    void DieWithLoot();
    void DropLoot();
    // Drops the level award when this was the last enemy; true when it dropped now.
    bool TrySpawnLevelAward();
    // Burns the zombie to ash (a strong football helm takes 1800 instead).
    void ApplyBurn();
    // A zombie with its head at the house line ends the game.
    void CheckForBoardEdge();
    // Rises out of the grave on that cell.
    void RiseFromGrave(int32_t theCol, int32_t theRow);
    // Run over by a lawn mower: its parts fly off and it dies at once.
    void MowDown();

    // Steps the rest of the class shares; the blend time has no effect.
    void StopEating();
    void StartWalkAnim(int32_t theBlendTime);
    // Sets the track (from time 0), the loop type and the rate, then the walking rate.
    void PlayZombieReanim(const std::string& theTrackName,
                          const std::shared_ptr<framework::ReanimLoopType>& theLoopType, double theAnimRate);
    void UpdateAnimSpeed();
    // The first plant of the row that the reach rectangle overlaps by 20 pixels, or null.
    CPlant* FindPlantTarget(int32_t theAttackType);
    void ShowDoorArms(bool theShow);
    bool ZombieNotWalking() const;
    void UpdateZombieWalking();
    void UpdateZombiePolevaulter();
    void UpdateZombieNewspaper();
    void UpdateZombieRiseFromGrave();

    int32_t mZombieType = ZOMBIE_INVALID;
    bool mVariant = false;
    int32_t mFromWave = 0;
    double mPosX = 0;
    double mPosY = 0;
    double mVelX = 0;
    double mAltitude = 0;
    std::unique_ptr<framework::Reanimation> mBodyReanim;
    int32_t mBodyHealth = 0;
    int32_t mBodyMaxHealth = 0;
    int32_t mHelmType = HELMTYPE_NONE;
    int32_t mHelmHealth = 0;
    int32_t mHelmMaxHealth = 0;
    int32_t mShieldType = SHIELDTYPE_NONE;
    int32_t mShieldHealth = 0;
    int32_t mShieldMaxHealth = 0;
    bool mHasHead = true;
    bool mHasArm = true;
    bool mHasObject = false;
    int32_t mZombiePhase = 0;
    int32_t mPhaseCounter = 0;
    bool mIsEating = false;
    int32_t mChilledCounter = 0;
    int32_t mGroanCounter = 0;
    int32_t mZombieAge = 0;
    double mOrginalAnimRate = 0;
    int32_t mAnimCounter = 0;
    int32_t mAnimTicksPerFrame = 0;
    int32_t mFrame = 0;
    // Relative to (mX, mY).
    platform::Rectangle mZombieRect;
    platform::Rectangle mZombieAttackRect;
    // Never set true in this game.
    bool mMindControlled = false;
    bool mDead = false;
    bool mDroppedLoot = false;
    int32_t mZombieFade = -1;
    int32_t mJustGotShotCounter = 0;

private:
    const ZombieKind& Kind() const;
    bool IsPlainBodied() const;
    double GetPosYBasedOnRow(int32_t theRow) const;
    void PickRandomSpeed();
    void StreetIdle();
    void SetupPlainLooks();
    void SetupDoorArms(bool theShow);
    void AttachShield();
    void DetachShield();
    void UpdatePlaying();
    void UpdateZombiePosition();
    void UpdateDeath();
    void Animate();
    void CheckIfPreyCaught();
    void EatPlant(CPlant* thePlant);
    void StartEating();
    void Chew();
    int32_t TakeShieldDamage(int32_t theDamage, int32_t theDamageFlags);
    void TakeBodyDamage(int32_t theDamage, int32_t theDamageFlags);
    void UpdateDamageStates(int32_t theDamageFlags);
    void ApplyWearLook(int32_t theIndex);
    void DropArm(int32_t theDamageFlags);
    void DropHead(int32_t theDamageFlags);
    void DropHelm(int32_t theDamageFlags);
    void DropShield(int32_t theDamageFlags);
    void DropFlag();
    void DropPole();
    void PlayDeathAnim(int32_t theDamageFlags);
    void GetDrawPos(ZombieDrawPosition& theDrawPos);
    void DrawReanim(framework::Graphics2D& g);
    void SetupDrawZombieWon(framework::Graphics2D& g);

    void SetTrack(const char* theTrack, bool theVisible);
    void TintFirstEmitter(framework::ParticleSystem& theEffect) const;
    void PlayFoley(const framework::FoleyType& theType);
    std::unique_ptr<framework::Reanimation> NewReanim(const char* theId);
    std::unique_ptr<framework::ParticleSystem> NewEffect(const char* theId, double theX, double theY);
    std::shared_ptr<framework::ImageInst> NewImage(const char* theId);
    // Effects and animations that outlive the zombie go to the board's render list.
    void AddBoardEffect(std::unique_ptr<framework::ParticleSystem> theEffect, double theDepth);
    void AddBoardReanim(std::unique_ptr<framework::Reanimation> theReanim, double theDepth);
    void CountKill();
    bool IsPuzzleMode() const;

    // The hit rectangle is worked out once per tick, on the first request after the tick began.
    bool mKillCounted = false;
    mutable platform::Rectangle mZombieRectCache;
    mutable bool mZombieRectStale = true;
    ZombieDrawPosition mDrawPos;
    framework::Color mOverrideColor{1, 1, 1, 1};
    framework::Color mAdditiveColor{0, 0, 0, 0};
    // Falling arm, helm and flag pieces: the zombie's own, ended with it.
    std::unique_ptr<framework::ParticleSystem> mArmEffect;
    std::unique_ptr<framework::ParticleSystem> mHelmEffect;
    std::unique_ptr<framework::ParticleSystem> mFlagEffect;
};

} // namespace hix
