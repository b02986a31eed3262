#pragma once

#include "framework/states/IState.h"

namespace hix {

class HixApp;

// The state "PlayLevel": steps the board every update and, once the board reports its level
// complete, moves on by mode: the neighbour's last talk, the award screen or the next survival
// stage. Puzzle stages follow one another on the board itself.
class PlayLevelState : public framework::IState {
public:
    explicit PlayLevelState(HixApp& app) : app(app) {}

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override {}

    void CheckForGameEnd();
    // Takes the board out of the widget tree and drops it; nothing without a board.
    void KillBoard();

private:
    HixApp& app;
};

} // namespace hix
