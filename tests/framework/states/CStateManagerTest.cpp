/*
 * Checks the order in which the manager calls its states as they are changed, pushed and popped.
 * The recording states write each call to one shared journal, and a test empties it after its
 * setup so that only the calls of interest are compared. Updates are counted on the state itself
 * and do not appear in the journal.
 */
#include "framework/states/CStateManager.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/AppTestSupport.h"
#include "framework/graphics/Graphics2D.h"

using namespace hixtest;
using framework::CStateManager;

namespace {

// The states hold the address of the journal and the manager those of the states, so a Stack has
// to stay where it was built. The journal is declared first because the states need it, and it is
// destroyed last.
struct Stack {
    std::vector<std::string> journal;
    RecordingState a{"A", &journal};
    RecordingState b{"B", &journal};
    RecordingState m{"M", &journal};
    RecordingState d{"D", &journal};
    RecordingState e{"E", &journal};
    CStateManager manager;
    Stack() {
        manager.bindState("A", &a);
        manager.bindState("B", &b);
        manager.bindState("M", &m);
        manager.bindState("D", &d);
        manager.bindState("E", &e);
    }
    // Returns the entries and leaves the journal empty, so each comparison covers only the calls
    // since the last one.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

} // namespace

TEST(CStateManager, ChangePushAndPopCallTheStatesInOrder) {
    Stack s;
    s.manager.changeState("A");
    s.manager.pushState("B");
    s.take();
    s.manager.changeState("M");
    // A change clears the whole stack from the top down before the new state enters. A is exited
    // directly, without an onPop for being uncovered.
    EXPECT_EQ(s.take(), (Journal{"B.onExit", "A.onExit", "M.onEnter"}));
    s.manager.pushState("D");
    EXPECT_EQ(s.take(), (Journal{"M.onPush", "D.onEnter"}));
    // Only the top state is updated, but all stacked ones are drawn from the bottom up, so the top
    // one covers the rest.
    s.manager.update();
    EXPECT_EQ(s.d.updates, 1);
    EXPECT_EQ(s.m.updates, 0);
    platform::Bitmap target(1, 1);
    framework::Graphics2D g(target);
    s.manager.draw(g);
    EXPECT_EQ(s.take(), (Journal{"M.draw", "D.draw"}));
    s.manager.popState();
    EXPECT_EQ(s.take(), (Journal{"D.onExit", "M.onPop"}));
    s.manager.popState();
    EXPECT_EQ(s.take(), (Journal{"M.onExit"}));
    s.manager.popState();
    s.manager.update();
    EXPECT_TRUE(s.take().empty()) << "an empty stack does nothing";
}

TEST(CStateManager, ChangingToTheCurrentStateExitsAndEntersIt) {
    Stack s;
    s.manager.changeState("M");
    s.take();
    s.manager.changeState("M");
    // There is no shortcut for the same state, which makes this a way to restart it.
    EXPECT_EQ(s.take(), (Journal{"M.onExit", "M.onEnter"}));
    EXPECT_EQ(s.manager.stackedStates().size(), 1u);
}

TEST(CStateManager, OnEnterMayChangeStateAtOnce) {
    Stack s;
    s.a.onEnterDo = [&] { s.manager.changeState("E"); };
    s.manager.changeState("A");
    // A must already be on the stack when its onEnter runs, or the inner change would not exit it.
    // The outer change must then leave the stack alone after onEnter returns.
    EXPECT_EQ(s.take(), (Journal{"A.onEnter", "A.onExit", "E.onEnter"}));
    ASSERT_EQ(s.manager.stackedStates().size(), 1u);
    EXPECT_EQ(s.manager.stackedStates()[0], &s.e);
}

TEST(CStateManager, UnboundIdsThrowAndTouchNothing) {
    Stack s;
    s.manager.changeState("M");
    s.take();
    try {
        s.manager.changeState("Nowhere");
        FAIL();
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "ID Nowhere is unbound, cannot change states.");
    }
    try {
        s.manager.pushState("Nowhere");
        FAIL();
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "ID Nowhere is unbound, cannot push onto stack.");
    }
    // The id is looked up before any state is exited or told of a push.
    EXPECT_TRUE(s.take().empty());
    EXPECT_EQ(s.manager.stackedStates().size(), 1u);
}

TEST(CStateManager, TellsTheIdAStateIsBoundTo) {
    Stack s;
    s.manager.changeState("M");
    EXPECT_EQ(s.manager.idOf(s.manager.stackedStates().back()), "M");
    EXPECT_EQ(s.manager.idOf(&s.e), "E");
    // The label "U" is only what the state writes to the journal; ids come from bindState alone.
    RecordingState unbound{"U", &s.journal};
    EXPECT_EQ(s.manager.idOf(&unbound), "");
    EXPECT_EQ(s.manager.idOf(nullptr), "");
}
