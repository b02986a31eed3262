/*
 * Bakes short rig texts and checks the resulting tracks frame by frame. Clips are laid end to end
 * on one timeline, so a frame index here counts from the start of the animation, not of the clip.
 * The expected numbers can be worked out by hand from the rig text: poses are interpolated between
 * keys, then combined with those of the parent.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace hixanim::test {
namespace {

TEST(Bake, ClipsFollowOneAnotherWithAMarkerTrackShownOnTheirFrames) {
    BakedAnimation a = bakeText("fps 24\npart body image IMAGE_BODY\nclip anim_idle 3\nclip anim_walk 2\n");
    EXPECT_EQ(a.fps, 24);
    ASSERT_EQ(a.tracks.size(), 3u);
    // Marker tracks come before the part tracks, in clip order, so the body part is third although
    // the rig declares it first.
    EXPECT_EQ(a.tracks[0].name, "anim_idle");
    EXPECT_EQ(a.tracks[1].name, "anim_walk");
    EXPECT_EQ(a.tracks[2].name, "body");
    std::string idle, walk;
    for (size_t f = 0; f < 5; ++f) {
        idle += a.tracks[0].frames[f].shown ? 's' : '.';
        walk += a.tracks[1].frames[f].shown ? 's' : '.';
        EXPECT_TRUE(a.tracks[2].frames[f].shown);
        EXPECT_EQ(a.tracks[2].frames[f].image, "IMAGE_BODY");
        EXPECT_TRUE(a.tracks[0].frames[f].image.empty());
    }
    EXPECT_EQ(idle, "sss..");
    EXPECT_EQ(walk, "...ss");
    // The walk starts after the three idle frames 0 to 2.
    EXPECT_EQ(a.clips[1].first, 3);
}

TEST(Bake, ChildrenFollowTheirParentsTurnScaleAndFade) {
    BakedAnimation a = bakeText("part arm image IMAGE_ARM pivot 10 5 at 50 40 scale 2 alpha 0.5\n"
                                "part hand image IMAGE_HAND pivot 3 3 parent arm at 30 5 angle 10 alpha 0.5\n"
                                "clip anim_wave 3\n"
                                "key 0\n  arm angle 0\nkey end\n  arm angle 90\n");
    const BakedTrack& arm = trackNamed(a, "arm");
    const BakedTrack& hand = trackNamed(a, "hand");
    // The pivot (10, 5) is doubled by the scale and taken from the position (50, 40): 50 - 20 = 30
    // and 40 - 10 = 30.
    EXPECT_EQ(arm.frames[0].x, 30) << "the pivot lands at the position, scaled";
    EXPECT_EQ(arm.frames[0].y, 30);
    EXPECT_EQ(arm.frames[1].kx, 45);
    for (size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        // The hand is placed at (30, 5) in the arm's coordinates and turns about its own pivot (3,
        // 3), so both points must land on the same spot in each frame.
        platform::Point wrist = matrixOf(arm.frames[f]).transformPoint({30, 5});
        platform::Point pivot = matrixOf(hand.frames[f]).transformPoint({3, 3});
        EXPECT_NEAR(wrist.x, pivot.x, 2e-3);
        EXPECT_NEAR(wrist.y, pivot.y, 2e-3);
        EXPECT_NEAR(hand.frames[f].kx, arm.frames[f].kx + 10, 1e-9);
        EXPECT_EQ(hand.frames[f].sx, 2);
        // The hand has no scale of its own and takes the arm's 2, while the alphas multiply: 0.5 *
        // 0.5 = 0.25.
        EXPECT_EQ(hand.frames[f].alpha, 0.25);
    }
    // The wrist lies 20 right of the pivot, 40 after scaling. Turned by 90 degrees with y pointing
    // down, that becomes 40 below (50, 40), hence (50, 80).
    platform::Point tip = matrixOf(arm.frames[2]).transformPoint({30, 5});
    EXPECT_NEAR(tip.x, 50, 1e-3) << "a quarter turn clockwise puts the wrist below the shoulder";
    EXPECT_NEAR(tip.y, 80, 1e-3);
}

TEST(Bake, EasesShapeTheMotionBetweenKeys) {
    struct Case {
        // The keys lie on frames 0 and 10, so frame 2 is t = 0.2. "in" gives 10 * 0.2² = 0.4,
        // "out" 10 * (1 - 0.8²) = 3.6 and "inout" 10 * 2 * 0.2² = 0.8; "step" holds 0 until the
        // next key.
        const char* ease;
        double at2, at5;
    } cases[] = {{"linear", 2, 5}, {"in", 0.4, 2.5}, {"out", 3.6, 7.5}, {"inout", 0.8, 5}, {"step", 0, 0}};
    for (const Case& c : cases) {
        BakedAnimation a = bakeText(std::string("part p image I\nclip c 11\nkey 0 ease ") + c.ease +
                                    "\n  p x 0\nkey end\n  p x 10\n");
        const BakedTrack& p = trackNamed(a, "p");
        EXPECT_NEAR(p.frames[2].x, c.at2, 1e-9) << c.ease;
        EXPECT_NEAR(p.frames[5].x, c.at5, 1e-9) << c.ease;
        EXPECT_EQ(p.frames[10].x, 10) << c.ease;
    }
    // A pose line's own ease wins over its key's; values move on their own.
    BakedAnimation a = bakeText("part p image I\nclip c 11\nkey 0 ease step\n  p x 0 ease in\n  p y 0\n"
                                "key end\n  p x 10 y 10\n");
    EXPECT_NEAR(trackNamed(a, "p").frames[5].x, 2.5, 1e-9);
    EXPECT_EQ(trackNamed(a, "p").frames[5].y, 0);
}

TEST(Bake, KeysPinToEventsAndLoopsCloseOnTheirFirstKey) {
    BakedAnimation a = bakeText("part _ground\npart jaw image IMAGE_JAW\n"
                                "clip anim_eat 5 loop\n  event chew 0.5\n  ground 12\n"
                                "  key 0\n    jaw y 0\n  key @chew\n    jaw y 8\n");
    const BakedTrack& jaw = trackNamed(a, "jaw");
    const BakedTrack& ground = trackNamed(a, "_ground");
    // Event chew at 0.5 of five frames falls on frame 2, as 0.5 * 4 = 2. The loop brings the jaw
    // back to its first key on frame 4, while the ground covers its 12 in four steps of 3.
    double ys[] = {0, 4, 8, 4, 0};
    double xs[] = {0, 3, 6, 9, 12};
    for (size_t f = 0; f < 5; ++f) {
        EXPECT_EQ(jaw.frames[f].y, ys[f]) << f;
        EXPECT_EQ(ground.frames[f].x, xs[f]) << "the ground runs on through a loop, frame " << f;
        EXPECT_TRUE(ground.frames[f].image.empty());
    }
    ASSERT_EQ(a.clips[0].events.size(), 1u);
    EXPECT_EQ(a.clips[0].events[0].second, 0.5);
}

// Frames 0-3 are the walk, 4-5 the cone clip and 6-7 the headless one. A key's hide lasts until
// the next key that shows the part, and the following clip starts again from the part's default.
TEST(Bake, VisibilityFollowsDefaultsClipsKeysAndParents) {
    BakedAnimation a =
        bakeText("part head image H\npart hair image R parent head\npart cone image C parent head hidden\n"
                 "clip anim_walk 4\n  key 0\n    hair hide\n  key 2\n    hair show\n"
                 "clip anim_cone 2\n  show cone\n"
                 "clip anim_headless 2\n  hide head\n  show cone\n");
    auto pattern = [&](const std::string& name) {
        std::string s;
        for (const BakedFrame& f : trackNamed(a, name).frames) {
            s += f.shown ? 's' : '.';
        }
        return s;
    };
    EXPECT_EQ(pattern("head"), "ssssss..");
    EXPECT_EQ(pattern("hair"), "..ssss..");
    EXPECT_EQ(pattern("cone"), "....ss..") << "hidden where its parent is";
}

TEST(Bake, AnglesStayContinuousAndImagesSwitchAtTheirKeys) {
    BakedAnimation a = bakeText("part wheel image W\nclip anim_roll 5\n"
                                "key 0\n  wheel angle 170\nkey end\n  wheel angle 250 image W2\n"
                                "key 2\n  wheel image W3\n");
    const BakedTrack& wheel = trackNamed(a, "wheel");
    // From 170 to 250 in four steps is 20 per frame, passing 180 without wrapping to a negative
    // angle. The key on frame 2 sets just an image, so it does not disturb the turn.
    double expected[] = {170, 190, 210, 230, 250};
    // An image holds from its key to the next one, and the keys count by frame, not by their order
    // in the text, where the end key precedes frame 2.
    const char* images[] = {"W", "W", "W3", "W3", "W2"};
    for (size_t f = 0; f < 5; ++f) {
        EXPECT_EQ(wheel.frames[f].kx, expected[f]) << f;
        EXPECT_EQ(wheel.frames[f].ky, expected[f]) << f;
        EXPECT_EQ(wheel.frames[f].image, images[f]) << f;
    }
}

} // namespace
} // namespace hixanim::test
