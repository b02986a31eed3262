/*
 * Pins down the order in which a RenderManager updates and draws its entries, and when finished
 * entries leave it. Entries write their calls into a journal owned by the fixture, and most tests
 * compare it with an expected sequence. Callbacks set on an entry change the list in the middle of
 * an update, which shows how a running pass treats insertions and entries that finish early.
 */
#include "framework/render/RenderManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"

using framework::Graphics2D;
using framework::Renderable;
using framework::RenderManager;

namespace {

// An entry that notes its updates and draws as "u<name>" and "d<name>" in a shared journal.
class Entry : public Renderable {
public:
    Entry(std::string name, double depth, std::vector<std::string>* journal)
        : mName(std::move(name)), mDepth(depth), mJournal(journal) {}

    bool getIsDisposable() const override { return disposable; }
    bool getIsVisible() const override { return visible; }
    void draw(Graphics2D&) override { mJournal->push_back("d" + mName); }
    void update() override {
        mJournal->push_back("u" + mName);
        if (onUpdate) {
            // The callback is taken out and cleared before it runs, because an insertion can make
            // one pass visit the same entry twice. Left in place, it would insert again on the
            // second visit.
            auto once = std::move(onUpdate);
            onUpdate = nullptr;
            once();
        }
    }
    double getDepth() const override { return mDepth; }

    bool disposable = false;
    bool visible = true;
    std::function<void()> onUpdate;

private:
    std::string mName;
    double mDepth;
    std::vector<std::string>* mJournal;
};

struct RenderFixture : ::testing::Test {
    std::shared_ptr<Entry> entry(const std::string& name, double depth) {
        return std::make_shared<Entry>(name, depth, &journal);
    }
    // The journal of one update pass and one draw pass.
    std::vector<std::string> pass() {
        journal.clear();
        list.update();
        list.draw(g);
        return journal;
    }

    // Declared before the list because entries keep a raw pointer to it and members are destroyed
    // in reverse order. Likewise target precedes g, which is built on it.
    std::vector<std::string> journal;
    RenderManager list;
    platform::Bitmap target = framework::test::clearBitmap(1, 1);
    Graphics2D g{target};
};

using Journal = std::vector<std::string>;

} // namespace

TEST_F(RenderFixture, DepthOrderWithEqualDepthsInTheOrderAdded) {
    list.add(entry("5a", 5));
    list.add(entry("3", 3));
    list.add(entry("5b", 5));
    list.add(entry("4", 4));
    EXPECT_EQ(pass(), (Journal{"u3", "u4", "u5a", "u5b", "d3", "d4", "d5a", "d5b"}));
}

TEST_F(RenderFixture, SameEntryAddedTwiceIsUpdatedAndDrawnTwice) {
    auto e = entry("e", 1);
    list.add(e);
    list.add(e);
    EXPECT_EQ(pass(), (Journal{"ue", "ue", "de", "de"}));
}

// Adding S turns P, Q, R into S, P, Q, R while index 0 is being visited. Index 1 is then P again
// and index 2 is Q; the pass ends after the three visits it began with, so R waits for the next
// one.
TEST_F(RenderFixture, InsertAtTheFrontDuringUpdateRepeatsTheVisitedEntryAndCutsTheTail) {
    auto p = entry("P", 1);
    list.add(p);
    list.add(entry("Q", 2));
    list.add(entry("R", 3));
    p->onUpdate = [&] { list.add(entry("S", 0)); };
    list.update();
    EXPECT_EQ(journal, (Journal{"uP", "uP", "uQ"}));
    EXPECT_EQ(pass(), (Journal{"uS", "uP", "uQ", "uR", "dS", "dP", "dQ", "dR"}));
}

// The list becomes P, Q, T, R, so T takes the third and last visit and R gets none.
TEST_F(RenderFixture, InsertBehindTheVisitedEntryIsUpdatedInTheSamePassWhenItLandsInRange) {
    auto p = entry("P", 1);
    list.add(p);
    list.add(entry("Q", 2));
    list.add(entry("R", 3));
    p->onUpdate = [&] { list.add(entry("T", 2.5)); };
    list.update();
    EXPECT_EQ(journal, (Journal{"uP", "uQ", "uT"}));
}

TEST_F(RenderFixture, FinishedEntriesAreSkippedAndLeaveAtTheEndOfTheUpdate) {
    auto gone = entry("gone", 1);
    auto hidden = entry("hidden", 2);
    auto late = entry("late", 3);
    auto spawned = entry("spawned", 4);
    gone->disposable = true;
    hidden->visible = false;
    list.add(gone);
    list.add(hidden);
    list.add(late);
    // hidden finishes late before its turn and adds an entry that finishes before the pass ends.
    hidden->onUpdate = [&] {
        late->disposable = true;
        list.add(spawned);
        spawned->disposable = true;
    };
    // An invisible entry is still updated, just not drawn.
    EXPECT_EQ(pass(), (Journal{"uhidden"}));
    gone->disposable = false;
    late->disposable = false;
    EXPECT_EQ(pass(), (Journal{"uhidden"})) << "removed entries stay out even once revived";
}

TEST_F(RenderFixture, EntryRevivedBeforeTheUpdateStays) {
    auto e = entry("e", 1);
    list.add(e);
    e->disposable = true;
    list.draw(g);
    e->disposable = false;
    EXPECT_EQ(pass(), (Journal{"ue", "de"}));
}

TEST(Renderable, TextFormIsTagAtDepth) {
    std::vector<std::string> journal;
    EXPECT_EQ(Entry("x", 2.5, &journal).toString(), "Renderable@2.5");
}
