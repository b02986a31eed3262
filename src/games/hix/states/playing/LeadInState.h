#pragma once

#include <cstdint>

#include "framework/states/IState.h"

namespace hix {

class Board;
class HixApp;

// The common frame of the level's lead-in cut-scenes: each update runs one update of the widget
// manager (the board and the other widgets advance one tick) and then the state's own step; each
// draw has the widget manager draw the screen.
class LeadInState : public framework::IState {
public:
    explicit LeadInState(HixApp& theApp) : app(theApp) {}

    void update() override;
    void draw(framework::Graphics2D& g) override;
    void onEnter() override {}
    void onExit() override {}
    void onPush() override {}
    void onPop() override {}

protected:
    // One step after the widgets' update.
    virtual void Step() {}
    // The cut-scene clock after adding one update's 10 ms.
    int32_t AdvanceClock();
    // Places the board widget at x, its y at 0.
    void MoveBoard(int32_t theX);
    int32_t BoardX() const;

    HixApp& app;
};

} // namespace hix
