/*
 * Runs a started application on the headless runtime and checks how the manager turns mouse and
 * key input into widget hooks. Screen owns the application and the journal; the tests place
 * probes, send input through the runtime and compare what take returns. Since take also empties
 * the journal, each comparison covers only the steps since the one before. The cases run from
 * pointer capture and hit testing over focus and modal layers to widgets that are removed or
 * destroyed while they hold a role. The order of the entries matters as much as their content.
 */
#include "framework/widgets/CWidgetManager.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Error.h"
#include "platform/KeyCodes.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/WidgetTestSupport.h"

using framework::CFlagsMod;
using framework::CWidget;
using framework::CWidgetManager;
using framework::test::Probe;
using Journal = std::vector<std::string>;
namespace key = platform::key;

namespace {

// A started application on the headless runtime; input goes in through the runtime and reaches
// the widget manager the way the shell forwards it.
struct Screen {
    // The pointer starts away from every widget the tests place.
    explicit Screen(bool cheats = false) : app(cheats) {
        app.startUp();
        runtime().mouseMove(1000, 1000);
    }

    // Looked up on each call, so it may be used only while the application exists; one test
    // destroys it early.
    CWidgetManager& manager() { return app.app->widgetManager(); }
    platform::HeadlessRuntime& runtime() { return *app.runtime; }
    // The caller owns the probe and the manager only refers to it, so dropping the returned
    // pointer destroys a widget that is still in the tree.
    std::unique_ptr<Probe> add(const std::string& name, double x, double y, double w, double h) {
        auto probe = std::make_unique<Probe>(name, &journal, x, y, w, h);
        manager().addWidget(probe.get());
        return probe;
    }
    // The journal since the last call.
    Journal take() { return std::exchange(journal, {}); }

    hixtest::AppFixture app;
    Journal journal;
};

} // namespace

TEST(WidgetInput, PressCapturesThePointerUntilTheRelease) {
    Screen s;
    auto a = s.add("A", 0, 0, 50, 50);
    auto b = s.add("B", 100, 0, 50, 50);
    bool overAtRelease = true;
    // Records the hover state as it is inside the up hook, which could differ from the state after
    // the release has been handled.
    a->then = [&](const std::string& hook) {
        if (hook == "up") {
            overAtRelease = a->isOver;
        }
    };
    s.runtime().mouseMove(10, 10);
    s.runtime().mouseDown(10, 10);
    EXPECT_EQ(s.take(), (Journal{"A.enter", "A.move 10,10", "A.down 10,10"}));
    EXPECT_TRUE(a->isDown);

    s.runtime().mouseMove(20, 10);
    EXPECT_EQ(s.take(), (Journal{"A.drag 20,10"})) << "no move while dragging over the pressed widget";
    // Drag positions are relative to the pressed widget and move positions to the hovered one:
    // screen x 110 is 110 for A at 0 and 10 for B at 100.
    s.runtime().mouseMove(110, 10);
    EXPECT_EQ(s.take(), (Journal{"A.drag 110,10", "A.leave", "B.enter", "B.move 10,10"}));
    s.runtime().mouseMove(120, 10);
    EXPECT_EQ(s.take(), (Journal{"B.leave", "A.drag 120,10", "B.enter", "B.move 20,10"}))
        << "another widget is left and entered again on every move of the press";
    s.runtime().mouseMove(30, 10);
    EXPECT_EQ(s.take(), (Journal{"B.leave", "A.drag 30,10", "A.enter"}));
    s.runtime().mouseMove(120, 10);
    s.take();
    // The release goes to A, which holds the press, though the pointer is over B. The position is
    // again relative to A.
    s.runtime().mouseUp(120, 10);
    EXPECT_EQ(s.take(), (Journal{"A.up 120,10"}));
    EXPECT_FALSE(overAtRelease);
    EXPECT_FALSE(a->isDown);

    // B was entered during the drag and is still hovered, so only a move arrives, without a second
    // enter.
    s.runtime().mouseMove(125, 10);
    EXPECT_EQ(s.take(), (Journal{"B.move 25,10"})) << "hover is normal again";

    // A second press while a press is still held (its release was lost) goes to the held widget.
    s.runtime().mouseDown(125, 10);
    // The pointer is over A, but B still holds the first press and gets this one too, at 10 - 100
    // = -90.
    s.runtime().mouseDown(10, 10);
    EXPECT_EQ(s.take(), (Journal{"B.down 25,10", "B.leave", "A.enter", "A.move 10,10", "B.down -90,10"}));
}

TEST(WidgetInput, APressOnNothingCapturesNothing) {
    Screen s;
    auto b = s.add("B", 100, 0, 50, 50);
    // B begins at 100, so nothing lies under this press. Hover still behaves as in a press, with B
    // left and entered again on each move, until the button is released.
    s.runtime().mouseDown(70, 10);
    s.runtime().mouseMove(110, 10);
    s.runtime().mouseMove(111, 10);
    EXPECT_EQ(s.take(), (Journal{"B.enter", "B.move 10,10", "B.leave", "B.enter", "B.move 11,10"}));
    s.runtime().mouseUp(111, 10);
    s.runtime().mouseMove(112, 10);
    EXPECT_EQ(s.take(), (Journal{"B.move 12,10"}));
}

TEST(WidgetInput, TheTopmostVisibleWidgetIsHitAndADisabledOneSwallowsThePointer) {
    Screen s;
    auto low = s.add("L", 0, 0, 100, 100);
    auto high = s.add("T", 50, 0, 50, 50);
    auto hidden = s.add("H", 0, 50, 50, 50);
    auto hiddenChild = std::make_unique<Probe>("HC", &s.journal, 0, 0, 50, 50);
    hidden->addWidget(hiddenChild.get());
    hidden->setVisible(false);
    auto disabled = s.add("D", 50, 50, 50, 50);
    disabled->setDisabled(true);
    // A widget of size 0 lies on top of L at 10,10 and is not hit; the case at that point expects
    // L.
    auto empty = s.add("Z", 10, 10, 0, 0);
    auto panel = s.add("P", 200, 0, 100, 100);
    auto child = std::make_unique<Probe>("C", &s.journal, 10, 10, 20, 20);
    panel->addWidget(child.get());

    // Each case gives a screen point, the widget expected there and the position inside it. The
    // far edges are outside: T spans 50 to 100, so 99.5 hits it and 100 does not. At 10,60 the
    // hidden H lets L through, while at 60,60 the disabled D yields nothing although L lies
    // beneath it.
    struct Case {
        double x, y;
        const CWidget* hit;
        platform::Point local;
    } cases[] = {
        {60, 10, high.get(), {10, 10}}, {10, 10, low.get(), {10, 10}},      {10, 60, low.get(), {10, 60}},
        {60, 60, nullptr, {}},          {99.5, 10, high.get(), {49.5, 10}}, {100, 10, nullptr, {}},
        {210, 10, child.get(), {0, 0}}, {229, 29, child.get(), {19, 19}},   {250, 50, panel.get(), {50, 50}},
    };
    for (const auto& c : cases) {
        // Starts from a position that no case expects, so a hit that failed to fill it in would be
        // noticed.
        platform::Point local{-1, -1};
        EXPECT_EQ(s.manager().getWidgetAt(c.x, c.y, local), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(local.x, c.local.x) << c.x << "," << c.y;
            EXPECT_EQ(local.y, c.local.y) << c.x << "," << c.y;
        }
        // Sends the same point through the real input path as well, so that hovering and the
        // direct lookup have to agree.
        s.runtime().mouseMove(c.x, c.y);
        EXPECT_EQ(s.manager().overWidget.get(), c.hit) << c.x << "," << c.y;
    }
    platform::Point local;
    // This lookup also reports disabled widgets, unlike getWidgetAt, which found nothing at the
    // same point.
    EXPECT_EQ(s.manager().getAnyWidgetAt(60, 60, local), disabled.get());
}

TEST(WidgetInput, ContainsTestsTheBoxThenThePolygon) {
    CWidget w;
    w.x = 10;
    w.y = 10;
    w.width = 10;
    w.height = 10;
    struct Case {
        double x, y;
        bool inside;
    } box[] = {{10, 10, true}, {19.9, 19.9, true}, {20, 15, false}, {15, 20, false}, {9.9, 15, false}};
    for (const auto& c : box) {
        EXPECT_EQ(w.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // Setting the polygon also sets the widget's box to the polygon's bounds, replacing the 10,10
    // box from above.
    w.setPolyShape({{0, 0}, {40, 0}, {0, 40}});
    EXPECT_EQ(w.getRect(), (platform::Rectangle{0, 0, 40, 40}));
    // The slanted side runs where x + y = 40. 19,19 sums to 38 and is inside; 21,21 sums to 42 and
    // is outside, though the 40 by 40 box contains it.
    Case triangle[] = {{5, 5, true}, {19, 19, true}, {21, 21, false}, {39, 39, false}};
    for (const auto& c : triangle) {
        EXPECT_EQ(w.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    w.setPolyShape({{0, 0}, {40, 40}});
    // Gives the box a size by hand, so that the box test passes and the two-point polygon alone
    // causes the refusal.
    w.width = 40;
    w.height = 40;
    EXPECT_FALSE(w.contains(5, 5)) << "fewer than 3 vertices";
    w.width = 0;
    w.mUsePolyShape = false;
    EXPECT_FALSE(w.contains(0, 0)) << "zero size";
}

TEST(WidgetInput, KeysAndTheWheelGoToTheFocusWidgetAndTabFollowsTheLinks) {
    Screen s;
    auto a = s.add("A", 0, 0, 50, 50);
    auto b = s.add("B", 100, 0, 50, 50);
    auto tab = s.add("D", 200, 0, 50, 50);
    // The links are separate: Tab follows tabNext from A to B, and Shift with Tab follows tabPrev
    // from B back to A.
    a->tabNext = b.get();
    b->tabPrev = a.get();
    s.manager().defaultTab = tab.get();
    s.manager().setFocus(a.get());
    // Setting the focus to the widget that already has it runs no hook, so the journal shows one
    // gotFocus.
    s.manager().setFocus(a.get());
    EXPECT_EQ(s.take(), (Journal{"A.gotFocus"}));

    // The focus moves before the key hooks run. The key-down still goes to A, which had the focus
    // when Tab was pressed, and the character goes to B, which has it now.
    s.runtime().keyDown(key::TAB, 9);
    EXPECT_EQ(s.take(), (Journal{"A.lostFocus", "B.gotFocus", "A.keyDown 9", "B.keyChar 9"}));
    s.runtime().keyUp(key::TAB);
    s.runtime().keyDown(key::SHIFT);
    // With Shift held the same split runs backwards: B gets the key-down and A the character, and
    // then A also gets the release of Shift.
    s.runtime().keyDown(key::TAB, 9);
    s.runtime().keyUp(key::SHIFT);
    EXPECT_EQ(s.take(), (Journal{"B.keyUp 9", "B.keyDown 16", "B.keyChar 0", "B.lostFocus", "A.gotFocus",
                                 "B.keyDown 9", "A.keyChar 9", "A.keyUp 16"}));

    s.runtime().mouseMove(110, 10);
    s.take();
    s.runtime().mouseWheel(-3);
    EXPECT_EQ(s.take(), (Journal{"A.wheel -3"})) << "not the widget under the pointer";

    // With Control held, Tab still reaches the focus widget's key-down; its character goes to the
    // default-tab widget and its release to nobody.
    s.runtime().keyDown(key::CONTROL);
    s.take();
    // The focus itself still follows tabNext to B and does not go to D, so the release of Control
    // arrives at B.
    s.runtime().keyDown(key::TAB, 9);
    s.runtime().keyUp(key::TAB);
    s.runtime().keyUp(key::CONTROL);
    EXPECT_EQ(s.take(), (Journal{"A.lostFocus", "B.gotFocus", "A.keyDown 9", "D.keyChar 9", "B.keyUp 17"}));

    // X was never added to this manager, so it cannot take the focus; B loses it all the same, and
    // later keys and wheel turns reach nobody.
    Probe stranger("X", &s.journal);
    s.manager().setFocus(&stranger);
    EXPECT_EQ(s.take(), (Journal{"B.lostFocus"}));
    EXPECT_FALSE(s.manager().focusWidget);
    s.runtime().keyDown(key::A, 'a');
    s.runtime().mouseWheel(1);
    EXPECT_TRUE(s.take().empty());
}

TEST(WidgetInput, AKeyBoundToACheatAlsoReachesTheFocusWidget) {
    Screen s(true);
    auto a = s.add("A", 0, 0, 50, 50);
    s.manager().setFocus(a.get());
    // Drops the gotFocus entry, so that only the effect of the key is compared.
    s.take();
    s.runtime().keyDown(key::F1, 0);
    EXPECT_TRUE(s.app.app->showDebugInfo()) << "F1 is bound to toggleDebug";
    EXPECT_EQ(s.take(), (Journal{"A.keyDown 112", "A.keyChar 0"}));
}

TEST(WidgetInput, AnyKeyCodeIsRecordedWithoutATable) {
    Screen s;
    auto& held = s.manager().keyDown;
    for (int code : {-1, 0, 254, 255, 70000, 0x40000052}) {
        s.runtime().keyDown(code);
        // Codes are kept as unsigned 32-bit values, so -1 is found as 4294967295. The check after
        // the loop expects six separate entries, so no two codes may fall together.
        EXPECT_TRUE(held.contains(static_cast<uint32_t>(code))) << code;
    }
    EXPECT_EQ(held.size(), 6u);
    for (int code : {-1, 0, 254, 255, 70000, 0x40000052}) {
        s.runtime().keyUp(code);
    }
    EXPECT_TRUE(held.empty());
}

TEST(WidgetInput, DisablingOrRemovingEndsHoverPressAndFocusWithTheirHooks) {
    for (bool remove : {false, true}) {
        Screen s;
        auto a = s.add("A", 0, 0, 50, 50);
        s.manager().setFocus(a.get());
        s.runtime().mouseDown(10, 10);
        // Moves the last known pointer position to 12,10. The release that the manager makes up
        // below carries that position, not the place of the press.
        s.runtime().mouseMove(12, 10);
        s.take();
        if (remove) {
            s.manager().removeWidget(a.get());
        } else {
            a->setDisabled(true);
        }
        // Disabling and removing run the same three hooks in the same order: hover ends first,
        // then the press, then the focus.
        EXPECT_EQ(s.take(), (Journal{"A.leave", "A.up 12,10", "A.lostFocus"})) << remove;
        EXPECT_EQ(s.manager().downButtons, 0);
        // The press has already been ended, so the real release must not bring A a second up.
        s.runtime().mouseUp(12, 10);
        EXPECT_TRUE(s.take().empty()) << remove;
        if (!remove) {
            a->setDisabled(false);
            EXPECT_EQ(s.take(), (Journal{"A.enter", "A.move 12,10"})) << "enabling under the pointer hovers";
        }
    }
}

TEST(WidgetInput, ARemovedWidgetsChildrenKeepNoRoleThatItsHooksHandedThem) {
    Screen s;
    auto panel = s.add("P", 0, 0, 100, 100);
    auto child = std::make_unique<Probe>("C", &s.journal, 0, 0, 50, 50);
    panel->addWidget(child.get());
    s.manager().setFocus(panel.get());
    s.runtime().mouseMove(10, 10);
    // Evaluates the hover again in the middle of the removal, while C still lies under the
    // pointer, and so hands C a role that had just been taken from it.
    panel->then = [&](const std::string& hook) {
        if (hook == "lostFocus") {
            s.manager().rehupMouse();
        }
    };
    s.take();
    s.manager().removeWidget(panel.get());
    // The second C.leave is the point: the hover that the hook gave back is ended again before the
    // panel is detached.
    EXPECT_EQ(s.take(), (Journal{"C.leave", "P.lostFocus", "C.enter", "C.move 10,10", "C.leave"}));
    EXPECT_FALSE(s.manager().overWidget);
    EXPECT_EQ(child->widgetManager(), nullptr);
}

TEST(WidgetInput, RehupDuringAPressEndsAHoverButNeverStartsOne) {
    Screen s;
    auto a = s.add("A", 0, 0, 50, 50);
    s.runtime().mouseDown(10, 10);
    s.take();
    // Moving A evaluates the hover again without any mouse input. The pointer at 10,10 is now
    // outside A, so the hover ends while the button is still down.
    a->move(100, 0);
    EXPECT_EQ(s.take(), (Journal{"A.leave"}));
    // A lies under the pointer again, but during a press an enter has to wait for real mouse
    // input.
    a->move(0, 0);
    EXPECT_TRUE(s.take().empty());
    EXPECT_FALSE(s.manager().overWidget);
    auto b = s.add("B", 0, 0, 50, 50);
    EXPECT_TRUE(s.take().empty()) << "adding a widget under the pointer during a press";
}

TEST(WidgetInput, TheHandPointerFollowsTheHoveredWidgetsWish) {
    Screen s;
    auto a = s.add("A", 0, 0, 50, 50);
    auto b = s.add("B", 100, 0, 50, 50);
    a->doFinger = true;
    s.runtime().mouseMove(10, 10);
    s.runtime().frame(10);
    EXPECT_TRUE(s.manager().mShowFinger);
    EXPECT_TRUE(s.runtime().handCursor());
    b->showFinger(false);
    EXPECT_TRUE(s.manager().mShowFinger) << "only the hovered widget's wish counts";
    s.runtime().mouseMove(110, 10);
    s.runtime().frame(10);
    EXPECT_FALSE(s.runtime().handCursor());
    // Nothing lies at x 300, so no hovered widget is left to overrule B's wish.
    s.runtime().mouseMove(300, 10);
    b->showFinger(true);
    EXPECT_TRUE(s.manager().mShowFinger) << "with nothing hovered any wish counts";
}

TEST(WidgetInput, AModalLayerWithdrawsPointerAndFocusFromTheWidgetsBelow) {
    Screen s;
    auto below = s.add("W", 0, 0, 100, 100);
    auto modal = s.add("M", 200, 0, 50, 50);
    auto inner = s.add("N", 300, 0, 50, 50);
    s.manager().setFocus(below.get());
    s.runtime().mouseDown(10, 10);
    s.take();
    CFlagsMod withdraw;
    withdraw.removeFlags = CWidgetManager::WIDGETFLAGS_ALLOW_MOUSE | CWidgetManager::WIDGETFLAGS_ALLOW_FOCUS;
    // W lies below the layer, so it loses hover, press and focus at once, each with its hook, and
    // the release is reported at the pointer's last position.
    s.manager().addBaseModal(modal.get(), withdraw);
    EXPECT_EQ(s.take(), (Journal{"W.leave", "W.up 10,10", "W.lostFocus"}));
    EXPECT_EQ(s.manager().baseModalWidget.get(), modal.get());
    s.manager().setFocus(modal.get());

    s.manager().addBaseModal(inner.get(), withdraw);
    // M is not the top entry while N is above it, so this call changes nothing.
    s.manager().removeBaseModal(modal.get());
    EXPECT_EQ(s.manager().baseModalWidget.get(), inner.get()) << "only the top entry can be removed";
    s.manager().removeBaseModal(inner.get());
    EXPECT_EQ(s.manager().baseModalWidget.get(), modal.get());
    // Empties the focus first, so that the gotFocus seen below can come only from removing the
    // last layer.
    s.manager().setFocus(nullptr);
    s.take();
    s.manager().removeBaseModal(modal.get());
    EXPECT_FALSE(s.manager().baseModalWidget);
    EXPECT_EQ(s.take(), (Journal{"W.gotFocus"})) << "the focus from before the modal layer comes back";
    EXPECT_EQ(framework::test::errorOf([&] { s.manager().removeBaseModal(modal.get()); }),
              "Empty modal list.");

    // An entry whose previous modal widget was removed is popped on the way down.
    s.manager().addBaseModal(modal.get());
    s.manager().addBaseModal(inner.get());
    // M goes while it is the modal widget that N's entry would return to. Removing N then finds
    // nothing to go back to and clears the whole list.
    s.manager().removeWidget(modal.get());
    s.manager().removeBaseModal(inner.get());
    EXPECT_TRUE(s.manager().preModalInfoList.empty());
    EXPECT_FALSE(s.manager().baseModalWidget);
}

TEST(WidgetInput, RemoveAllWidgetsDuringAPressKeepsTheCaptureUntilTheWidgetGoes) {
    for (bool destroy : {false, true}) {
        Screen s;
        auto a = s.add("A", 0, 0, 50, 50);
        // Takes A out from inside its own down hook, while the press is still being delivered, and
        // in the second round destroys it there too.
        a->then = [&](const std::string& hook) {
            if (hook == "down") {
                s.manager().removeAllWidgets();
                if (destroy) {
                    a.reset();
                }
            }
        };
        s.runtime().mouseDown(10, 10);
        s.runtime().mouseMove(20, 10);
        s.runtime().mouseUp(20, 10);
        s.runtime().frame(10);
        if (destroy) {
            EXPECT_EQ(s.take(), (Journal{"A.enter", "A.move 10,10", "A.down 10,10"}));
            EXPECT_FALSE(s.manager().overWidget);
        } else {
            // The removal keeps the capture, so drag and up still arrive. The leave comes because
            // the hover search no longer finds A in the tree.
            EXPECT_EQ(s.take(), (Journal{"A.enter", "A.move 10,10", "A.down 10,10", "A.drag 20,10", "A.leave",
                                         "A.up 20,10"}))
                << "a widget taken out by removeAllWidgets keeps its roles";
        }
        EXPECT_FALSE(s.manager().lastDownWidget);
    }
}

TEST(WidgetInput, RemoveAllWidgetsDuringAKeyPressKeepsTheFocusUntilTheWidgetGoes) {
    for (bool destroy : {false, true}) {
        Screen s;
        auto a = s.add("A", 0, 0, 50, 50);
        s.manager().setFocus(a.get());
        s.take();
        // The removal happens between the key-down and the character of one key press, so the
        // manager has to look at the focus again before the second hook.
        a->then = [&](const std::string& hook) {
            if (hook == "keyDown") {
                s.manager().removeAllWidgets();
                if (destroy) {
                    a.reset();
                }
            }
        };
        s.runtime().keyDown(key::A, 'a');
        s.runtime().keyUp(key::A);
        if (destroy) {
            EXPECT_EQ(s.take(), (Journal{"A.keyDown 65"})) << "no hook runs as the widget goes";
            EXPECT_FALSE(s.manager().focusWidget);
        } else {
            EXPECT_EQ(s.take(), (Journal{"A.keyDown 65", "A.keyChar 97", "A.keyUp 65"}));
            EXPECT_EQ(s.manager().focusWidget.get(), a.get());
        }
    }
}

TEST(WidgetInput, DestroyingAWidgetEndsEveryRoleSilently) {
    Screen s;
    auto parent = s.add("P", 0, 0, 100, 100);
    auto child = std::make_unique<Probe>("C", &s.journal, 0, 0, 50, 50);
    auto other = s.add("O", 200, 0, 50, 50);
    auto orphan = std::make_unique<Probe>("G", &s.journal, 0, 0, 10, 10);
    parent->addWidget(child.get());
    child->addWidget(orphan.get());
    child->doFinger = true;
    // Piles as many roles as possible on C: link target, default tab, focus, modal widget and,
    // with the press below, hover and capture. Destroying it has to clear them together.
    other->tabNext = child.get();
    s.manager().defaultTab = child.get();
    s.manager().setFocus(child.get());
    s.manager().addBaseModal(child.get());
    s.runtime().mouseDown(20, 20);
    s.take();
    ASSERT_EQ(s.manager().overWidget.get(), child.get());
    ASSERT_EQ(s.manager().lastDownWidget.get(), child.get());

    child.reset();
    EXPECT_TRUE(s.take().empty());
    EXPECT_TRUE(parent->widgets().empty());
    EXPECT_FALSE(s.manager().overWidget || s.manager().lastDownWidget || s.manager().focusWidget ||
                 s.manager().baseModalWidget || s.manager().defaultTab || other->tabNext);
    EXPECT_FALSE(s.manager().mShowFinger);
    // G outlives its parent and must not keep a link to it.
    EXPECT_EQ(orphan->parent(), nullptr);

    s.manager().setFocus(other.get());
    // With both the tab link and the default tab gone, Tab has nowhere to go, so O keeps the focus
    // and gets the key-down as well as the character.
    s.runtime().keyDown(key::TAB, 9);
    s.runtime().mouseMove(30, 30);
    // The widget that held the press is gone, so the release reaches nobody, not even P, which is
    // hovered by now.
    s.runtime().mouseUp(30, 30);
    s.runtime().frame(10);
    EXPECT_EQ(s.take(), (Journal{"O.gotFocus", "O.keyDown 9", "O.keyChar 9", "P.enter", "P.move 30,30"}));
    s.manager().removeBaseModal(nullptr);
    EXPECT_TRUE(s.manager().preModalInfoList.empty()) << "the entry of the destroyed widget reads as none";

    // The manager going first leaves its widgets detached.
    s.app.app.reset();
    // The probes outlive the manager here, so their links must have been cleared when it was
    // destroyed.
    EXPECT_EQ(parent->widgetManager(), nullptr);
    EXPECT_EQ(parent->parent(), nullptr);
}
