#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HostGame.h"
#include "games/hix/ScreenFixture.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/UI/ToolTipWidget.h"

namespace hix::test {

// The game with a level of the mode set up on a board of its own, as the level intro leaves it, and
// journal states in place of the states around play that are built elsewhere (the lead-in, the
// menu, the upsell screen), so a test enters a play state directly and sees where it leads.
struct PlayFlow {
    explicit PlayFlow(int mode, int level, GameConfig config = {}) : game(config) {
        HixApp& app = game.app();
        auto& states = app.stateManager();
        states.bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        states.bindState(HixApp::STATE_SEEDCHOOSER, &chooser);
        states.bindState(HixApp::STATE_PAN_LEFT, &panLeft);
        states.bindState(HixApp::STATE_PAN_RIGHT, &panRight);
        states.bindState(HixApp::STATE_SLIDE_UI, &slideUI);
        states.bindState(HixApp::STATE_MAIN_MENU, &menu);
        states.bindState(HixApp::STATE_UPSELL_SCREEN, &upsell);
        // The lead-in stands in front, so the start's states are gone before the lawn is made; a
        // few ticks take the clock past the foley's repeat guard at its start.
        states.changeState(HixApp::STATE_LEVEL_INTRO);
        game.tick(20);
        app.mGameMode = mode;
        app.mLevel = level;
        HostGame::Announce(app, mode, level, [] {});
        if (config.hostInterface) {
            game.answer("onGameStart");
        }
        app.mBoard = std::make_shared<Board>(&app);
        app.widgetManager().addWidget(app.mBoard.get());
        app.widgetManager().addWidget(app.mBoard->mMenuButton.get());
        app.mBoard->mGameScene = HixApp::SCENE_LEVEL_INTRO;
        app.mBoard->initLevel();
        app.mBoard->mSeedBank->mVisible = false;
        app.mBoard->mToolTip->mVisible = false;
        game.takeHostCalls();
        journal.clear();
    }

    HixApp& app() { return game.app(); }
    Board& board() { return *game.app().mBoard; }
    framework::IState* top() {
        const auto& stack = dynamic_cast<framework::CStateManager&>(app().stateManager()).stackedStates();
        return stack.empty() ? nullptr : stack.back();
    }
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }
    // One update of the top state, without drawing a frame.
    void updateOnly(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app().stateManager().update();
        }
    }

    ScreenFixture game;
    std::vector<std::string> journal;
    JournalState intro{"LevelIntro", &journal};
    JournalState chooser{"SeedChooser", &journal};
    JournalState panLeft{"PanLeft", &journal};
    JournalState panRight{"PanRight", &journal};
    JournalState slideUI{"SlideUI", &journal};
    JournalState menu{"MainMenu", &journal};
    JournalState upsell{"UpsellScreen", &journal};
};

} // namespace hix::test
