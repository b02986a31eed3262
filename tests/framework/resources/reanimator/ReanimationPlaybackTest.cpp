/*
 * Plays animations over one shared test timeline and checks, update by update, where the time
 * stands, which frames it maps to and when a loop type steps in. A marker track picks the range.
 * Each update then adds 0.01 * rate / steps to a time that runs from 0 to 1 over that range, and
 * the loop type decides what happens when the time leaves it. Timed events and track velocities
 * are read from the state the latest update left, so the tests query them after ticking. Later
 * cases cover ranges without steps, unknown tracks, extreme times and attached children.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/reanimator/ReanimTestSupport.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndHold.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndIdle.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"

using framework::Reanimation;
using framework::ReanimDefinition;
using framework::ReanimTransform;
using framework::test::errorOf;
using framework::test::frameAt;
using framework::test::markerTrack;
using framework::test::trackOf;

namespace {

// One timeline of 18 frames holding every kind of range the tests play.
std::shared_ptr<ReanimDefinition> timeline() {
    // In a marker string 's' is a shown frame and '.' a hidden one. The first and last shown
    // frames bound the range: "anim_head_idle" covers frames 4 to 7, which gives 3 steps. The
    // tests rely on these positions, so moving a marker changes expected frame numbers further
    // down.
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_sprout", "ssssssssssssssssss"));
    def->addTrack(markerTrack("anim_once", "..ss.............."));
    def->addTrack(markerTrack("anim_head_idle", "....ssss.........."));
    def->addTrack(markerTrack("anim_single", ".........s........"));
    def->addTrack(markerTrack("anim_never", ".................."));
    def->addTrack(markerTrack("anim_walk_nopaper", "..........ssss...."));
    std::vector<ReanimTransform> ground;
    for (int i = 0; i < 18; ++i) {
        ground.push_back(frameAt(4.0 * i, 0));
    }
    // The ground moves 4 units a frame, from 0 at frame 0 to 68 at frame 17, which makes the
    // velocities easy to work out by hand.
    def->addTrack(trackOf("_ground", std::move(ground)));
    std::vector<ReanimTransform> head;
    for (int i = 0; i < 18; ++i) {
        head.push_back(frameAt(50, 60));
        // The matrix is calculated after both skews are assigned, so that it takes them in. Every
        // frame is alike, so the result does not depend on the time.
        head.back().kX = head.back().kY = -0.2617993877991494;
        head.back().calcMatrix();
    }
    def->addTrack(trackOf("head", std::move(head)));
    // Three frames against the 18 of the other tracks, for lookups beyond the end of a track.
    def->addTrack(markerTrack("short", "sss"));
    return def;
}

// Holds a Reanimation with its own fresh timeline, so nothing carries over between instances. One
// tick is one update of 0.01 s.
struct Playing {
    explicit Playing(const std::string& track, double rate,
                     std::shared_ptr<framework::ReanimLoopType> loop = Reanimation::LOOP_TYPE_ALWAYS)
        : reanim(timeline()) {
        reanim.setCurrentTrack(track);
        reanim.setAnimRate(rate);
        reanim.setLoopType(std::move(loop));
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            reanim.update();
        }
    }
    Reanimation reanim;
};

TEST(ReanimationPlayback, ARangeIsPlayedByFrameStepsPerSecond) {
    Playing p("anim_sprout", 18);
    EXPECT_EQ(p.reanim.startFrame(), 0);
    EXPECT_EQ(p.reanim.frameCount(), 17);
    p.ticks(1);
    // The comparison is exact, so the expected value is written with the same order of operations;
    // 18 frames have 17 steps between them.
    EXPECT_EQ(p.reanim.animTime(), 0.01 * 18 / 17);
    // After 94 updates the time is 94 * 0.18 = 16.92 steps, still between frames 16 and 17. The
    // 95th brings it to 17.1 steps, and the extra 0.1 step is kept by the wrap instead of being
    // dropped.
    p.ticks(93);
    EXPECT_LT(p.reanim.animTime(), 1);
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 16);
    EXPECT_EQ(p.reanim.frameTime().mFrameAfter, 17);
    double before = p.reanim.animTime();
    p.ticks(1);
    EXPECT_EQ(p.reanim.animTime(), before + 0.01 * 18 / 17 - 1) << "the 95th update wraps round";
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 0);

    // A new rate takes effect at the next update.
    p.reanim.setAnimRate(36);
    before = p.reanim.animTime();
    p.ticks(1);
    EXPECT_EQ(p.reanim.animTime(), before + 0.01 * 36 / 17);
}

TEST(ReanimationPlayback, OnceAndHoldRestsOnTheFrameBeforeTheLastAndReportsNoMore) {
    Playing p("anim_sprout", 18, Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    int reports = 0;
    for (int i = 0; i < 95; ++i) {
        p.ticks(1);
        // The event is asked for after every update because it reports a crossing made by the
        // latest one. At about 0.0106 an update, 0.5 is crossed in the 48th.
        reports += p.reanim.shouldTriggerTimedEvent(0.5);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(p.reanim.animTime(), 1);
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 16);
    EXPECT_EQ(p.reanim.frameTime().mFrameAfter, 16);
    EXPECT_EQ(p.reanim.frameTime().mFraction, 0);
    for (int i = 0; i < 50; ++i) {
        p.ticks(1);
        // The time no longer moves, so neither the event passed long ago nor one placed exactly on
        // the resting time 1 is reported again.
        EXPECT_FALSE(p.reanim.shouldTriggerTimedEvent(0.5));
        EXPECT_FALSE(p.reanim.shouldTriggerTimedEvent(1));
    }
    EXPECT_EQ(p.reanim.animTime(), 1);
}

TEST(ReanimationPlayback, HoldCallbackRunsOnceWhenTheEndIsReached) {
    int calls = 0;
    auto hold = std::make_shared<framework::ReanimLoopOnceAndHold>([&calls] { ++calls; });
    // Frames 2 and 3 make a single step, so a rate of 50 adds 0.5 an update and the second update
    // lands exactly on 1.
    Playing p("anim_once", 50, hold);
    p.ticks(1);
    EXPECT_EQ(calls, 0);
    p.ticks(1);
    EXPECT_EQ(p.reanim.animTime(), 1);
    EXPECT_EQ(calls, 1);
    p.ticks(5);
    EXPECT_EQ(calls, 1);

    // At a rate of 0 the time rests at the start, and the backward hold calls at once.
    int backCalls = 0;
    Playing back("anim_once", 0, std::make_shared<framework::ReanimLoopOnceAndHold>([&] { ++backCalls; }));
    back.ticks(3);
    EXPECT_EQ(backCalls, 1);
    EXPECT_EQ(back.reanim.animTime(), 0);
}

TEST(ReanimationPlayback, AlwaysWrapsAndTimedEventsFireOncePerPass) {
    // This rate makes each update advance the time by 0.04, so the first one goes from 0.98 over
    // the end to 0.02. That one update covers the events at 0.99 and at 0.01, on both sides of the
    // wrap.
    Playing p("anim_sprout", 0.04 * 17 / 0.01);
    p.reanim.setAnimTime(0.98);
    p.ticks(1);
    EXPECT_NEAR(p.reanim.animTime(), 0.02, 1e-12);
    EXPECT_TRUE(p.reanim.shouldTriggerTimedEvent(0.99));
    EXPECT_TRUE(p.reanim.shouldTriggerTimedEvent(0.01));
    EXPECT_FALSE(p.reanim.shouldTriggerTimedEvent(0.5));

    Playing passes("anim_sprout", 18);
    int reports = 0;
    for (int i = 0; i < 200; ++i) {
        passes.ticks(1);
        reports += passes.reanim.shouldTriggerTimedEvent(0.5);
    }
    // 200 updates cover about 2.12 passes, which cross 0.5 in the first and second pass but not
    // yet in the third.
    EXPECT_EQ(reports, 2);

    // Backwards, the time wraps the other way.
    Playing backwards("anim_sprout", -17);
    // The step is -0.01, so the first update goes below 0 and comes back in at 0.99.
    backwards.ticks(1);
    EXPECT_DOUBLE_EQ(backwards.reanim.animTime(), 0.99);
    EXPECT_FALSE(backwards.reanim.shouldTriggerTimedEvent(0.5)) << "only forward play reports";
}

TEST(ReanimationPlayback, OnceAndDieEndsTheAnimationAtTheEndOfTheRange) {
    Playing p("anim_sprout", 18, Reanimation::LOOP_TYPE_ONCE_AND_DIE);
    p.ticks(94);
    EXPECT_FALSE(p.reanim.mIsDead);
    p.ticks(1);
    EXPECT_TRUE(p.reanim.mIsDead);
    // Whatever time the animation died at stays, since a dead instance ignores further updates.
    double time = p.reanim.animTime();
    p.ticks(10);
    EXPECT_EQ(p.reanim.animTime(), time);
}

TEST(ReanimationPlayback, OnceAndIdleHoldsAtOneAndGoesIdlePastIt) {
    Playing p("anim_once", 50, std::make_shared<framework::ReanimLoopOnceAndIdle>("anim_head_idle", 15));
    // Two updates of 0.5 give exactly 1, which still counts as the old track and rests on frame 2,
    // the one before its last. Only the third, which would pass 1, switches to the idle track with
    // the given rate of 15.
    p.ticks(2);
    EXPECT_EQ(p.reanim.animTime(), 1);
    EXPECT_EQ(p.reanim.currentTrack(), "anim_once");
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 2);
    EXPECT_EQ(p.reanim.frameTime().mFrameAfter, 2);
    p.ticks(1);
    EXPECT_EQ(p.reanim.currentTrack(), "anim_head_idle");
    EXPECT_EQ(p.reanim.animTime(), 0);
    EXPECT_EQ(p.reanim.animRate(), 15);
    EXPECT_EQ(p.reanim.loopType(), Reanimation::LOOP_TYPE_ALWAYS);
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 4);
    EXPECT_EQ(p.reanim.frameTime().mFraction, 0);
}

TEST(ReanimationPlayback, QueuePlaysItsTracksAndThenLoopsTheLast) {
    auto queue = std::make_shared<framework::ReanimLoopQueue>(std::vector<std::string>{"anim_walk_nopaper"});
    Playing p("anim_once", 50, queue);
    // Unlike the idle loop, the queue moves on as soon as the time reaches 1. It takes the track
    // off its list but stays the loop type until that track has ended too.
    p.ticks(2);
    EXPECT_EQ(p.reanim.currentTrack(), "anim_walk_nopaper");
    EXPECT_EQ(p.reanim.animTime(), 0);
    EXPECT_TRUE(queue->tracks().empty());
    EXPECT_EQ(p.reanim.frameTime().mFrameBefore, 10);
    EXPECT_EQ(p.reanim.loopType(), queue);

    // "anim_walk_nopaper" has 3 steps, so 0.01 * 300 / 3 = 1 finishes it in one update.
    p.reanim.setAnimRate(300);
    p.ticks(1);
    EXPECT_EQ(p.reanim.animTime(), 0) << "the end of the last track restarts it";
    EXPECT_EQ(p.reanim.loopType(), Reanimation::LOOP_TYPE_ALWAYS);
    EXPECT_EQ(p.reanim.currentTrack(), "anim_walk_nopaper");
}

TEST(ReanimationPlayback, RangesWithoutStepsAndStillRatesDoNothing) {
    Playing single("anim_single", 18, Reanimation::LOOP_TYPE_ONCE_AND_DIE);
    // One shown frame gives 0 steps, and the step count is the divisor of the time advance. The
    // update leaves such a range alone: the time stays 0 and even the die loop never ends it.
    EXPECT_EQ(single.reanim.frameCount(), 0);
    single.ticks(500);
    EXPECT_FALSE(single.reanim.mIsDead);
    EXPECT_EQ(single.reanim.animTime(), 0);
    EXPECT_EQ(single.reanim.frameTime().mFrameBefore, 0);
    EXPECT_FALSE(single.reanim.shouldTriggerTimedEvent(0));

    for (auto loop : {Reanimation::LOOP_TYPE_ALWAYS, Reanimation::LOOP_TYPE_ONCE_AND_DIE}) {
        Playing still("anim_sprout", 0, loop);
        // The time is put in the middle of the range so that a reset to 0 or a jump to the end
        // would show.
        still.reanim.setAnimTime(0.5);
        still.ticks(20);
        EXPECT_EQ(still.reanim.animTime(), 0.5);
        EXPECT_FALSE(still.reanim.mIsDead);
    }

    Reanimation unset(timeline());
    unset.update();
    EXPECT_EQ(unset.currentTrack(), std::nullopt);
}

TEST(ReanimationPlayback, TrackVelocityAndPosition) {
    Playing p("anim_sprout", 20);
    p.ticks(30);
    // Velocity is distance per update: 4 units a frame * 20 frames a second * 0.01 s = 0.8. With
    // the flag set it is the distance over the range instead, from 0 at frame 0 to 64 at frame 16.
    EXPECT_NEAR(p.reanim.getTrackVelocity("_ground"), 0.8, 1e-12);
    EXPECT_EQ(p.reanim.getTrackVelocity("_ground", true), 64) << "first frame to the one before the last";

    Playing held("anim_sprout", 20, Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    held.ticks(200);
    // At the held end both frames of the lookup are the same, so there is no movement between
    // them.
    EXPECT_EQ(held.reanim.getTrackVelocity("_ground"), 0);

    // The returned point carries kX and kY of the frame, not the 50 and 60 passed to frameAt.
    platform::Point skew = p.reanim.getTrackPosition("head");
    EXPECT_EQ(skew.x, -0.2617993877991494);
    EXPECT_EQ(skew.y, -0.2617993877991494);
}

TEST(ReanimationPlayback, UnknownTracksAreErrorsAndLeaveTheInstanceAlone) {
    Playing p("anim_sprout", 18);
    p.ticks(10);
    double time = p.reanim.animTime();
    // The name is looked up before anything is changed, so a failed switch keeps the old track and
    // its time.
    EXPECT_EQ(errorOf([&] { p.reanim.setCurrentTrack("nope"); }), "Track 'nope' does not exist!");
    EXPECT_EQ(errorOf([&] { p.reanim.getTrackVelocity("nope"); }), "Track 'nope' does not exist!");
    EXPECT_EQ(errorOf([&] { p.reanim.getTrackPosition("nope"); }), "Track 'nope' does not exist!");
    EXPECT_EQ(p.reanim.currentTrack(), "anim_sprout");
    EXPECT_EQ(p.reanim.animTime(), time);

    p.reanim.setCurrentTrack("anim_sprout");
    EXPECT_EQ(p.reanim.animTime(), 0) << "setting the playing track restarts it";
}

TEST(ReanimationPlayback, LookupsStayInsideEveryTrack) {
    // A track never shown starts at -1 with no steps.
    Playing never("anim_never", 18);
    EXPECT_EQ(never.reanim.startFrame(), -1);
    never.ticks(5);
    EXPECT_EQ(never.reanim.getTrackVelocity("_ground", true), 0);

    // A loop type that lets the time run past 1 shows the range's end.
    Playing runOn("anim_sprout", 18, std::make_shared<framework::ReanimLoopType>());
    runOn.ticks(400);
    // 400 updates add up to about 4.24, as the plain base loop type neither wraps nor stops the
    // time.
    EXPECT_GT(runOn.reanim.animTime(), 4);
    EXPECT_EQ(runOn.reanim.frameTime().mFrameBefore, 17);
    EXPECT_EQ(runOn.reanim.getTrackVelocity("_ground"), 0);
    EXPECT_EQ(runOn.reanim.getTrackVelocity("short"), 0) << "a track shorter than the range reads as hidden";

    // Times set far outside are brought back at once.
    Playing far("anim_sprout", 18);
    // Such a time cannot be brought back by taking off 1 once, and infinity minus 1 is still
    // infinity. One update must nevertheless end inside [0, 1).
    for (double time : {1e300, std::numeric_limits<double>::infinity()}) {
        far.reanim.setAnimTime(time);
        far.ticks(1);
        EXPECT_GE(far.reanim.animTime(), 0);
        EXPECT_LT(far.reanim.animTime(), 1);
    }
}

TEST(ReanimationPlayback, AttachedChildFollowsItsParentsUpdates) {
    Playing parent("anim_sprout", 18);
    auto child = std::make_shared<Reanimation>(timeline());
    child->setCurrentTrack("anim_sprout");
    child->setAnimRate(17);
    parent.reanim.setX(30);
    parent.reanim.setY(40);
    // The child takes over the parent's position when it is attached; the offsets 2 and 3 do not
    // show up in its x and y.
    parent.reanim.attachReanimation(child, "head", 2, 3);
    EXPECT_EQ(child->x(), 30);
    EXPECT_EQ(child->y(), 40);
    parent.ticks(10);
    // The child is updated by its parent but keeps its own rate: 10 updates of 0.01 * 17 / 17
    // each.
    EXPECT_DOUBLE_EQ(child->animTime(), 0.1);

    Reanimation idle(timeline());
    idle.attachReanimation(child, "head");
    idle.update();
    EXPECT_DOUBLE_EQ(child->animTime(), 0.1) << "a parent without a track does not update its child";

    // A child attached to itself would make updates recurse without end, so the call throws
    // instead.
    EXPECT_EQ(errorOf<platform::ArgumentError>([&] { child->attachReanimation(child, "head"); }),
              "An animation cannot be attached below itself.");
}

} // namespace
