#pragma once

#include <memory>

#include "platform/headless/HeadlessRuntime.h"

#include "framework/states/IState.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"

namespace hix::test {

// A state that only counts its entries: the lawn's rules change to it (a zombie at the house).
class CountingState : public framework::IState {
public:
    void onEnter() override { ++entries; }
    void onExit() override {}
    void onPush() override {}
    void onPop() override {}
    void update() override {}
    void draw(framework::Graphics2D&) override {}
    int entries = 0;
};

// The game's application over the built data folder with the resource library attached, as the
// title screen leaves it, but without the game states: one for the whole test program.
class LawnApp {
public:
    static LawnApp& get();

    platform::HeadlessRuntime& runtime() { return *mRuntime; }
    HixApp& app() { return *mApp; }
    // Bound as the zombies' win, the one state the lawn itself changes to.
    CountingState& zombiesWon() { return mZombiesWon; }

    // A new board for the mode and level, made current as the level intro makes it (no level set-up).
    std::shared_ptr<Board> newBoard(int32_t mode = HixApp::GAMEMODE_ADVENTURE, int32_t level = 1);

private:
    LawnApp();

    CountingState mZombiesWon;
    platform::HeadlessRuntime* mRuntime = nullptr;
    std::unique_ptr<HixApp> mApp;
};

} // namespace hix::test
