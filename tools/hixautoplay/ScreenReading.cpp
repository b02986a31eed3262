/*
 * Scores plants, zombies and coins on a board and turns the scores into yes-or-no answers. The
 * judgements build on each other: KeptInReserve asks NeedsSquash about the zombies, NeedsSquash
 * combines IsThreat with RowCanStop, and RowCanStop weighs RowFire, a sum of Firepower values,
 * against Toughness. A changed number low in that chain therefore shifts the answers above it. The
 * functions keep no state between calls, so an answer holds only for the board as it was when
 * asked.
 */
#include "hixautoplay/ScreenReading.h"

#include <algorithm>

#include "framework/widgets/CWidget.h"

#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix::autoplay {

namespace {

using C = BoardConstants;

} // namespace

Role RoleOf(int32_t seed) {
    switch (seed) {
    case C::SEED_SUNFLOWER:
    case C::SEED_SUNSHROOM:
        return Role::Sun;
    case C::SEED_PEASHOOTER:
    case C::SEED_SNOWPEA:
    case C::SEED_REPEATER:
        return Role::Shooter;
    case C::SEED_PUFFSHROOM:
    case C::SEED_FUMESHROOM:
        return Role::Short;
    case C::SEED_WALLNUT:
        return Role::Wall;
    case C::SEED_CHERRYBOMB:
        return Role::Bomb;
    case C::SEED_SQUASH:
        return Role::Squash;
    case C::SEED_GRAVEBUSTER:
        return Role::Grave;
    default:
        return Role::Other;
    }
}

// The scale is tied to RowCanStop, whose damage rate takes a peashooter as 2. Seeds that don't
// shoot give 0, which lets RowFire add up a row without filtering by role.
int32_t Firepower(int32_t seed) {
    switch (seed) {
    case C::SEED_REPEATER:
        return 4;
    case C::SEED_FUMESHROOM:
        return 4;
    case C::SEED_SNOWPEA:
        return 3;
    case C::SEED_PEASHOOTER:
        return 2;
    case C::SEED_PUFFSHROOM:
        return 1;
    default:
        return 0;
    }
}

bool IsAwardCoin(const std::string& type) {
    return type == C::COIN_FINAL_SEED_PACKET || type == C::COIN_SHOVEL || type == C::COIN_NOTE;
}

bool Clickable(const framework::CWidget* widget) {
    return widget != nullptr && widget->visible && !widget->disabled;
}

bool IsThreat(const Zombie& zombie) {
    return !zombie.mDead && zombie.mZombiePhase != Zombie::PHASE_ZOMBIE_DYING && zombie.mHasHead &&
           zombie.mFromWave != C::ZOMBIE_WAVE_CUTSCENE && zombie.mFromWave != C::ZOMBIE_WAVE_UI &&
           zombie.mPosX < 620;
}

int32_t Toughness(const Zombie& zombie) {
    return zombie.mBodyHealth + zombie.mHelmHealth + zombie.mShieldHealth;
}

int32_t RowFire(const Board& board, int32_t row) {
    int32_t fire = 0;
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead && plant->getRow() == row) {
            fire += Firepower(plant->mSeedType);
        }
    }
    return fire;
}

bool RowCanStop(const Board& board, const Zombie& zombie) {
    double front = -1;
    int32_t plants = 0;
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() != zombie.mRow) {
            continue;
        }
        const double x = Board::GridToPixelX(plant->getCol(), plant->getRow());
        // Plants 40 or more past the zombie's position are behind it and can't delay it.
        if (x >= zombie.mPosX + 40) {
            continue;
        }
        if (plant->mSeedType == C::SEED_SQUASH) {
            return true;
        }
        front = std::max(front, x);
        ++plants;
    }
    if (plants == 0) {
        return false;
    }
    const double pace = zombie.mZombieType == C::ZOMBIE_FOOTBALL ? 0.4 : 0.2;
    constexpr double TICKS_TO_EAT_A_PLANT = 250;
    // A pea (firepower 2) takes 20 from a zombie every 150 ticks.
    constexpr double DAMAGE_PER_FIRE_TICK = 20.0 / 150 / 2;
    // Walking time plus eating time. With a zombie at 500, one peashooter at 200 and pace 0.2,
    // that is 260 / 0.2 + 250 = 1550 ticks, worth about 206 damage. The clamp keeps a zombie
    // already at the plant from getting negative walking time.
    const double ticks = std::max(0.0, zombie.mPosX - front - 40) / pace + plants * TICKS_TO_EAT_A_PLANT;
    return RowFire(board, zombie.mRow) * DAMAGE_PER_FIRE_TICK * ticks >= Toughness(zombie);
}

bool NeedsSquash(const Board& board, const Zombie& zombie) {
    return IsThreat(zombie) && !RowCanStop(board, zombie) &&
           (Toughness(zombie) >= 1000 || RowFire(board, zombie.mRow) == 0 || zombie.mPosX < 250);
}

bool KeptInReserve(const Board& board, const Coin& coin) {
    if (coin.mUsableSeedType != C::SEED_SQUASH && coin.mUsableSeedType != C::SEED_WALLNUT) {
        return false;
    }
    // In the last 300 counts before it fades, the coin is released whatever the zombies do.
    if (coin.mDisappearCounter >= coin.GetDisappearTime() - 300) {
        return false;
    }
    for (const auto& zombie : board.mZombies) {
        if (NeedsSquash(board, *zombie)) {
            return false;
        }
    }
    return true;
}

// A plant marked dead doesn't occupy its cell, even while it is still in the list.
bool HasPlantAt(const Board& board, int32_t col, int32_t row) {
    return std::any_of(board.mPlants.begin(), board.mPlants.end(), [&](const std::shared_ptr<CPlant>& plant) {
        return !plant->mDead && plant->getCol() == col && plant->getRow() == row;
    });
}

} // namespace hix::autoplay
