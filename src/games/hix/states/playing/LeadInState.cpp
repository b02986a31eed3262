/*
 * Runs the widget frame before the subclass's step, so a board position set in Step is the one the
 * next draw shows, and gives the steps a shared clock and access to the board's x.
 */
#include "games/hix/states/playing/LeadInState.h"

#include "platform/Numbers.h"

#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"

namespace hix {

void LeadInState::update() {
    app.widgetManager().updateFrame();
    Step();
}

void LeadInState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
}

int32_t LeadInState::AdvanceClock() {
    app.mCutsceneTime += 10;
    return app.mCutsceneTime;
}

void LeadInState::MoveBoard(int32_t theX) {
    if (app.mBoard != nullptr) {
        app.mBoard->move(theX, 0);
    }
}

int32_t LeadInState::BoardX() const {
    // Without a board this reads 0, the same value as a board that has come to rest.
    return app.mBoard != nullptr ? platform::toInt32(app.mBoard->x) : 0;
}

} // namespace hix
