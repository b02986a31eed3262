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
// title screen leaves it, but with a state that does nothing bound under every state id: one for
// the whole test program.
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
    friend class BoundState;

    CountingState mZombiesWon;
    platform::HeadlessRuntime* mRuntime = nullptr;
    std::unique_ptr<HixApp> mApp;
};

// Binds a test's own state under the id for the life of the guard; afterwards the id gets the
// state that does nothing again, so no later test reaches a destroyed state.
class BoundState {
public:
    BoundState(const char* id, framework::IState* state);
    ~BoundState();
    BoundState(const BoundState&) = delete;
    BoundState& operator=(const BoundState&) = delete;

private:
    const char* mId;
};

} // namespace hix::test
