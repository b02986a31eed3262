/*
 * Builds small widget trees by hand under a bare manager and checks how they are kept, walked and
 * laid out. Probe widgets write the hooks they receive into one shared journal, so a test reads
 * the order of calls by comparing that list. Update and draw entries have to be switched on per
 * probe. The tests act on the container or the manager, run a tick or a draw, then check the
 * journal together with the child lists, parent links and dirty marks. Clearing the journal midway
 * drops what the preparation wrote.
 */
#include "framework/widgets/CWidgetContainer.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/WidgetTestSupport.h"

using framework::CFlagsMod;
using framework::CWidget;
using framework::CWidgetManager;
using framework::Graphics2D;
using framework::test::Probe;

namespace {

// Each test declares its Tree before the widgets, so the widgets are destroyed while the manager
// and the journal still exist.
struct Tree {
    CWidgetManager manager{nullptr};
    std::vector<std::string> journal;
    // Of size 0 unless given one, so that no hover gets into the journal.
    std::unique_ptr<Probe> make(const std::string& name, double x = 0, double y = 0, double w = 0,
                                double h = 0) {
        // The probe is handed the address of this journal, so the Tree has to stay in place for as
        // long as its probes can write.
        return std::make_unique<Probe>(name, &journal, x, y, w, h);
    }
};

// Copies the child list into a vector of plain pointers, so that a test compares both members and
// order in one step.
std::vector<const CWidget*> listOf(const framework::CWidgetContainer& c) {
    return {c.widgets().begin(), c.widgets().end()};
}

} // namespace

TEST(WidgetTree, AddingTwiceKeepsThePlaceAndAddingElsewhereMovesWithBookkeeping) {
    Tree t;
    auto a = t.make("A");
    auto b = t.make("B");
    auto panel = t.make("P", 100, 0, 50, 50);
    t.manager.addWidget(a.get());
    t.manager.addWidget(b.get());
    // A is already a child here. Were it taken out and appended again, the list would read B, A.
    t.manager.addWidget(a.get());
    EXPECT_EQ(listOf(t.manager), (std::vector<const CWidget*>{a.get(), b.get()}));

    t.manager.addWidget(panel.get());
    // The focus gives the move something to take away: leaving the manager's list ends it with one
    // lostFocus, although A stays under the same manager. Clearing the journal drops the hooks of
    // the focus change itself.
    t.manager.setFocus(a.get());
    t.journal.clear();
    panel->addWidget(a.get());
    EXPECT_EQ(t.journal, (std::vector<std::string>{"A.lostFocus"}));
    EXPECT_EQ(listOf(t.manager), (std::vector<const CWidget*>{b.get(), panel.get()}));
    EXPECT_EQ(a->parent(), panel.get());
    EXPECT_EQ(a->widgetManager(), &t.manager);
    // A sits at 0 inside a panel at 100, so its absolute x is 100 + 0.
    EXPECT_EQ(a->getAbsPos().x, 100);

    // A is the panel's child by now, so this call would close a loop. It throws, and the panel
    // keeps its place under the manager.
    EXPECT_EQ(framework::test::errorOf<platform::ArgumentError>([&] { a->addWidget(panel.get()); }),
              "A widget cannot be added to itself or to one of its children.");
    EXPECT_EQ(panel->parent(), &t.manager);
}

TEST(WidgetTree, WidgetsTakenOutByRemoveAllNeedRemoveWidgetBeforeTheyCanReturn) {
    Tree t;
    auto a = t.make("A");
    auto child = t.make("C");
    auto stranger = t.make("S");
    a->addWidget(child.get());
    t.manager.addWidget(a.get());
    // Removing a widget that was never added has to pass without effect.
    t.manager.removeWidget(stranger.get());

    // Empties the child lists down through the tree but leaves the parent links standing, so A and
    // C still name their former parents.
    t.manager.removeAllWidgets();
    EXPECT_TRUE(t.manager.widgets().empty());
    EXPECT_TRUE(a->widgets().empty()) << "recursive by default";
    EXPECT_EQ(a->parent(), &t.manager);
    EXPECT_EQ(child->parent(), a.get());

    // The parent link decides whether a widget counts as already added, not the list. A still
    // points at the manager, so nothing is inserted.
    t.manager.addWidget(a.get());
    EXPECT_TRUE(t.manager.widgets().empty()) << "still names the manager as its parent";
    // Works although the list no longer holds A: it clears the parent and manager links, and the
    // next addWidget inserts A again.
    t.manager.removeWidget(a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->widgetManager(), nullptr);
    t.manager.addWidget(a.get());
    EXPECT_EQ(listOf(t.manager), (std::vector<const CWidget*>{a.get()}));
}

TEST(WidgetTree, UpdateWalkReachesEveryAttachedWidgetOncePerTickParentsFirst) {
    Tree t;
    auto p1 = t.make("P1");
    auto a = t.make("A");
    auto p2 = t.make("P2");
    auto p3 = t.make("P3");
    auto late = t.make("L");
    for (Probe* p : {p1.get(), a.get(), p2.get(), p3.get(), late.get()}) {
        p->noteUpdates = true;
    }
    // Hidden and disabled widgets are still updated, which is why P2 appears in both expected
    // journals.
    p2->visible = false;
    p2->disabled = true;
    p1->addWidget(a.get());
    for (Probe* p : {p1.get(), p2.get(), p3.get()}) {
        t.manager.addWidget(p);
    }
    // During the walk A moves behind its place in walk order and a new widget is appended: A is
    // not updated twice, the new widget waits for the next tick.
    p2->then = [&](const std::string& hook) {
        // The parent test lets the rearrangement happen once, on the first tick. By the second, L
        // has a parent and the tree stays as it is.
        if (hook == "update" && !late->parent()) {
            p3->addWidget(a.get());
            t.manager.addWidget(late.get());
        }
    };
    t.manager.updateFrame();
    EXPECT_EQ(t.journal, (std::vector<std::string>{"P1.update", "A.update", "P2.update", "P3.update"}));
    t.journal.clear();
    // The new order shows now: A follows P3, its new parent, and L comes last as the newest child
    // of the manager.
    t.manager.updateFrame();
    EXPECT_EQ(t.journal,
              (std::vector<std::string>{"P1.update", "P2.update", "P3.update", "A.update", "L.update"}));
    EXPECT_EQ(t.manager.updateCount, 2);
}

TEST(WidgetTree, DrawWalkTranslatesEachWidgetAndSkipsHiddenOnes) {
    Tree t;
    platform::Bitmap target = framework::test::clearBitmap(200, 100);
    Graphics2D g(target);
    auto a = t.make("A", 10, 20);
    auto child = t.make("C", 5, 5);
    auto grandchild = t.make("G", 1, 1);
    auto hidden = t.make("H", 50, 50);
    auto top = t.make("T", 30, 0);
    for (Probe* p : {a.get(), child.get(), grandchild.get(), hidden.get(), top.get()}) {
        p->noteDraws = true;
    }
    child->addWidget(grandchild.get());
    a->addWidget(child.get());
    t.manager.addWidget(a.get());
    t.manager.addWidget(hidden.get());
    t.manager.addWidget(top.get());
    hidden->setVisible(false);

    t.manager.drawScreen(g);
    // Offsets add up along the parents: G is drawn at 10 + 5 + 1 = 16 and 20 + 5 + 1 = 26. T is
    // back at 30,0, so each branch undoes its own translation.
    EXPECT_EQ(t.journal,
              (std::vector<std::string>{"A.draw 10,20", "C.draw 15,25", "G.draw 16,26", "T.draw 30,0"}));
    EXPECT_EQ(g.getTransform(), platform::Matrix{});
    EXPECT_TRUE(a->dirty) << "top-level marks stay";
    EXPECT_FALSE(child->dirty) << "deeper marks are cleared after drawing";
}

TEST(WidgetTree, OverlaysDrawAfterTheWidgetsLowestPriorityFirst) {
    // Replaces both drawing hooks: draw only asks for overlays, one per queued priority, and
    // drawOverlay records the priority and the horizontal translation in force at that time. The
    // journal therefore holds overlay calls alone.
    struct Overlaid : Probe {
        using Probe::Probe;
        void draw(framework::Graphics2D&) override {
            for (double p : queue) {
                deferOverlay(p);
            }
        }
        void drawOverlay(framework::Graphics2D& g, double p) override {
            journal->push_back(name + ".overlay " + std::to_string(int(p)) + " at " +
                               std::to_string(int(g.getTransform().tx)));
        }
        std::vector<double> queue;
    };
    Tree t;
    platform::Bitmap target = framework::test::clearBitmap(50, 50);
    Graphics2D g(target);
    Overlaid a("A", &t.journal, 7, 0, 5, 5);
    Overlaid b("B", &t.journal, 9, 0, 5, 5);
    // Queued out of order on purpose. Both widgets ask for priority 1, and the tie goes to A,
    // which was drawn first; then come B's 2 and A's 3.
    a.queue = {3, 1};
    b.queue = {1, 2};
    t.manager.addWidget(&a);
    t.manager.addWidget(&b);
    t.manager.drawScreen(g);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"A.overlay 1 at 7", "B.overlay 1 at 9", "B.overlay 2 at 9",
                                                   "A.overlay 3 at 7"}));
    EXPECT_TRUE(t.manager.deferredOverlayWidgets.empty());
}

TEST(WidgetTree, MarkingAWidgetMarksItsAncestorsAndWhatOverlapsItLater) {
    Tree t;
    auto a = t.make("A", 0, 0, 20, 20);
    auto child = t.make("C", 0, 0, 10, 10);
    auto over = t.make("O", 10, 10, 20, 20);
    auto apart = t.make("F", 100, 0, 5, 5);
    a->addWidget(child.get());
    t.manager.addWidget(a.get());
    t.manager.addWidget(over.get());
    t.manager.addWidget(apart.get());
    // Clears the marks by hand, so that those found later come from markDirty alone.
    for (CWidget* w : {static_cast<CWidget*>(a.get()), static_cast<CWidget*>(child.get()),
                       static_cast<CWidget*>(over.get()), static_cast<CWidget*>(apart.get())}) {
        w->dirty = false;
    }
    t.manager.dirty = false;

    // C covers 0 to 10 and O begins at 10,10, so the two do not overlap. O is marked through A,
    // which reaches to 20.
    child->markDirty();
    EXPECT_TRUE(child->dirty);
    EXPECT_TRUE(a->dirty);
    EXPECT_TRUE(t.manager.dirty);
    EXPECT_TRUE(over->dirty) << "overlaps A and lies on top of it";
    EXPECT_FALSE(apart->dirty);
}

TEST(WidgetTree, GeometryColourSlotsAndLayout) {
    Tree t;
    auto a = t.make("A", 0, 0, 10, 10);
    t.manager.addWidget(a.get());
    // Puts the pointer inside A's box of 0 to 10, so the later move to 20 takes the box away from
    // it and ends the hover.
    t.manager.setMousePosition(5, 5);
    t.journal.clear();
    a->resize(0, 0, 10, 10);
    a->setVisible(true);
    EXPECT_TRUE(t.journal.empty()) << "unchanged values do nothing";
    a->move(20, 0);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"A.leave"})) << "the hover is evaluated anew";

    EXPECT_FALSE(a->getColor(0));
    // Setting slot 5 of an empty list grows it to six entries and leaves slots 0 to 4 unset. The
    // negative index on the next line changes nothing, and reading outside the list gives no
    // colour.
    a->setColor(5, framework::Color::RGB(1, 0, 0));
    a->setColor(-1, framework::Color::RGB(0, 1, 0));
    ASSERT_EQ(a->colors.size(), 6u);
    EXPECT_FALSE(a->getColor(4));
    EXPECT_EQ(a->getColor(5)->red, 1);
    EXPECT_FALSE(a->getColor(6));
    EXPECT_FALSE(a->getColor(-1));
    a->setColors({framework::Color::RGB(0, 0, 1)});
    EXPECT_EQ(a->colors.size(), 1u);

    // The four numbers given to layout are x, y, width and height adjustments, here 1, 3, 2 and 2.
    // SameWidth gives 40 + 2 = 42, and centring gives 100 + (40 - 10) / 2 + 1 = 116. The grow
    // flags stretch to the anchor's far edge: 100 + 40 + 2 - 101 = 41 wide and 50 + 30 + 2 - 53 =
    // 29 high.
    struct Case {
        uint32_t flags;
        platform::Rectangle expected;
    } cases[] = {
        {CWidget::LAY_SameWidth | CWidget::LAY_SameRight, {100 + 40 - 42 + 1, 7, 42, 10}},
        {CWidget::LAY_SameSize | CWidget::LAY_Below, {20, 50 + 30 + 3, 42, 32}},
        {CWidget::LAY_HCenter | CWidget::LAY_VCenter, {100 + 15 + 1, 50 + 10 + 3, 10, 10}},
        {CWidget::LAY_SetPos | CWidget::LAY_SetSize, {1, 3, 2, 2}},
        {CWidget::LAY_SameCorner | CWidget::LAY_GrowToRight | CWidget::LAY_GrowToBottom, {101, 53, 41, 29}},
        {CWidget::LAY_Left | CWidget::LAY_Above, {100 - 10 + 1, 50 - 10 + 3, 10, 10}},
    };
    auto anchor = t.make("R", 100, 50, 40, 30);
    for (const auto& c : cases) {
        // Starts every case from the same box, so a value that the flags leave alone shows up as
        // 20, 7 or 10.
        a->resize(20, 7, 10, 10);
        a->layout(c.flags, *anchor, 1, 3, 2, 2);
        EXPECT_EQ(a->getRect(), c.expected) << c.flags;
    }
    a->layout(CWidget::LAY_SameCorner, t.manager, 4, 6);
    EXPECT_EQ(a->getRect(), (platform::Rectangle{4, 6, 10, 10})) << "the parent's corner counts as 0, 0";
}

TEST(WidgetTree, ModalLayerFlagsHoldBackTheWidgetsBelowIt) {
    Tree t;
    platform::Bitmap target = framework::test::clearBitmap(50, 50);
    Graphics2D g(target);
    auto below = t.make("B");
    auto modal = t.make("M");
    auto above = t.make("A");
    auto modalChild = t.make("MC");
    modal->addWidget(modalChild.get());
    for (Probe* p : {below.get(), modal.get(), above.get(), modalChild.get()}) {
        p->noteUpdates = true;
        p->noteDraws = true;
    }
    t.manager.addWidget(below.get());
    t.manager.addWidget(modal.get());
    t.manager.addWidget(above.get());
    CFlagsMod hold;
    hold.removeFlags = CWidgetManager::WIDGETFLAGS_UPDATE | CWidgetManager::WIDGETFLAGS_DRAW;
    // The flags are taken from what lies below M in the list. M, its child and A, which was added
    // after it, keep updating and drawing, while B drops out of both walks.
    t.manager.addBaseModal(modal.get(), hold);
    t.manager.updateFrame();
    t.manager.drawScreen(g);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"M.update", "MC.update", "A.update", "M.draw 0,0",
                                                   "MC.draw 0,0", "A.draw 0,0"}));

    t.journal.clear();
    // Taking the layer away gives B its flags back, so it is updated again in its old place.
    t.manager.removeBaseModal(modal.get());
    t.manager.updateFrame();
    EXPECT_EQ(t.journal, (std::vector<std::string>{"B.update", "M.update", "MC.update", "A.update"}));
}
