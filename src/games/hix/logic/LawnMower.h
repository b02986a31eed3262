#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class Graphics2D;
class Reanimation;
} // namespace framework

namespace hix {

class Board;
class HixApp;
class Zombie;

// The mower of one row: it waits at the house and, once started, drives along the row mowing.
class LawnMower : public BoardConstants {
public:
    static constexpr int MOWER_READY = 1;
    static constexpr int MOWER_TRIGGERED = 2;
    static constexpr int CHOMP_TIME = 50;

    // A ready mower of that row at x -108, visible.
    LawnMower(HixApp* theApp, Board* theBoard, int32_t theRow);
    ~LawnMower();
    LawnMower(const LawnMower&) = delete;
    LawnMower& operator=(const LawnMower&) = delete;

    void Update();
    void Draw(framework::Graphics2D& g);
    void MowZombie(Zombie* theZombie);
    // Starts driving, once: records the wave in the board's mWaveRowGotLawnMowered.
    void StartMower();
    // (mPosX, mPosY, 50, 54).
    platform::Rectangle GetLawnMowerAttackRect() const;
    void Die();

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    int32_t mRow = 0;
    double mPosX = -108;
    double mPosY = 0;
    int32_t mMowerState = MOWER_READY;
    int32_t mChompCounter = 0;
    bool mVisible = true;
    bool mDead = false;
    std::unique_ptr<framework::Reanimation> mReanim;
};

} // namespace hix
