#pragma once

#include <cstdint>
#include <string>

#include "framework/states/CStateManager.h"

#include "games/hix/HixApp.h"

namespace framework {
class CWidget;
}

namespace hix {

class Board;
class Coin;
class Zombie;

// What the autoplayer reads off the game to decide: the top state, whether a widget takes a click,
// and the lawn as a player reckons it (what plants do, which zombies threaten, what a row holds).
namespace autoplay {

// What a plant does for the player.
enum class Role { Sun, Shooter, Short, Wall, Bomb, Squash, Grave, Other };

Role RoleOf(int32_t seed);

// How much a shooter adds to its row, to pick the best one affordable.
int32_t Firepower(int32_t seed);

bool IsAwardCoin(const std::string& type);

template <typename T>
T* TopStateAs(HixApp& app) {
    auto* states = dynamic_cast<framework::CStateManager*>(&app.stateManager());
    if (!states || states->stackedStates().empty()) {
        return nullptr;
    }
    return dynamic_cast<T*>(states->stackedStates().back());
}

bool Clickable(const framework::CWidget* widget);

// A zombie the lawn must stop: on the lawn's side of the street, alive and walking.
bool IsThreat(const Zombie& zombie);

int32_t Toughness(const Zombie& zombie);

// The fire of a row's shooters.
int32_t RowFire(const Board& board, int32_t row);

// Whether the zombie's row holds it: a squash in its way, or fire enough to wear it down before it
// has walked to the row's first plant and eaten through the plants there. The pace and rates are
// a player's reckoning, on the safe side.
bool RowCanStop(const Board& board, const Zombie& zombie);

// A zombie that only a squash stops in time: a tough one, one in a row without fire, or one near
// the house, which its row cannot hold.
bool NeedsSquash(const Board& board, const Zombie& zombie);

// A squash or wall-nut from a vase may lie until a zombie needs it: it waits on the lawn, and is
// only planted where it stands guard when it is about to fade.
bool KeptInReserve(const Board& board, const Coin& coin);

bool HasPlantAt(const Board& board, int32_t col, int32_t row);

} // namespace autoplay

} // namespace hix
