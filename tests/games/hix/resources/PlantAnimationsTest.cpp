/*
 * Checks the packaged animations of plants that the manifest does not mark interim: each must meet
 * its needs, and what its clips draw must stay within the plant's box. The wall-nut test loads its
 * animation directly, interim or not, and ties the body's turning to the steps of the ground
 * track. Frame ranges come from rangeOf() on a named track, and the positions checked come from
 * track transforms at those frames.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "framework/resources/reanimator/ReanimTrack.h"

#include "AnimationChecks.h"

namespace hix::test {
namespace {

const char* const kPlants[] = {
    "REANIM_PEASHOOTERSINGLE", "REANIM_PEASHOOTER", "REANIM_LEFTPEATER", "REANIM_SNOWPEA",
    "REANIM_PUFFSHROOM",       "REANIM_FUMESHROOM", "REANIM_SUNFLOWER",  "REANIM_SUNSHROOM",
    "REANIM_CHERRYBOMB",       "REANIM_WALLNUT",    "REANIM_SQUASH",     "REANIM_CHOMPER",
    "REANIM_GRAVEBUSTER",
};

// The plants whose rig is written; the others are still the generated stand-ins.
std::vector<std::string> authoredPlants() {
    std::vector<std::string> out;
    for (const char* id : kPlants) {
        // The result of find is dereferenced at once, so an id listed in kPlants has to be in the
        // manifest.
        if (!PackagedAnimations::get().manifest().find(id)->interim) {
            out.push_back(id);
        }
    }
    return out;
}

TEST(PlantAnimations, CarryWhatTheCodeNeeds) {
    for (const std::string& id : authoredPlants()) {
        expectMeetsNeeds(id);
    }
}

// Gives the first track, in the definition's order, that shows the image in some frame. The
// pointer is borrowed from d's tracks. With no match the failure is recorded but the test runs on,
// so the caller must check for null.
const framework::ReanimTrack* trackShowing(const framework::ReanimDefinition& d, const std::string& image) {
    for (const auto& track : d.tracks) {
        for (const auto& f : track->transforms) {
            if (f.isShown() && f.imageId == image) {
                return track.get();
            }
        }
    }
    ADD_FAILURE() << "no track shows " << image;
    return nullptr;
}

// Where the plant's box (54 x 54 at the plant's position) lies in its animation's coordinates:
// the left peater stands 20 px left of its cell, the chomper 5 px right of it.
struct Box {
    const char* id;
    double x;
} const kBoxes[] = {{"REANIM_LEFTPEATER", 20}, {"REANIM_CHOMPER", -5}};

TEST(PlantAnimations, StayInTheirCell) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const std::string& id : authoredPlants()) {
        SCOPED_TRACE(id);
        auto d = animations.definition(id);
        double left = 0;
        // Plants without an entry keep 0. The left peater's 20 allows x from 19.5 to 74.5, the
        // chomper's -5 from -5.5 to 49.5.
        for (const Box& b : kBoxes) {
            left = id == b.id ? b.x : left;
        }
        for (const auto& clip : animations.need(id).clips) {
            FrameRange range = rangeOf(d->getTrack(clip.name));
            for (const auto& track : d->tracks) {
                for (int f = range.first; f <= range.last; ++f) {
                    if (auto r = animations.placed(*track->transformAt(f))) {
                        EXPECT_TRUE(r->x >= left - 0.5 && r->right() <= left + 54.5 && r->y >= -0.5 &&
                                    r->bottom() <= 54.5)
                            << clip.name << " frame " << f << ": " << track->name << " at " << r->x << ", "
                            << r->y << " to " << r->right() << ", " << r->bottom();
                    }
                }
            }
        }
    }
}

TEST(PlantAnimations, TheWallnutRollsRightTurningAboutItsMiddle) {
    auto d = PackagedAnimations::get().definition("REANIM_WALLNUT");
    const framework::ReanimTrack& ground = d->getTrack("_ground");
    FrameRange roll = rangeOf(ground);
    ASSERT_GE(roll.frames(), 2);
    const framework::ReanimTrack* body = trackShowing(*d, "IMAGE_REANIM_WALLNUT_BODY");
    ASSERT_TRUE(body);
    // The same image point is mapped through each frame's matrix; if it stays put, the body turns
    // about it.
    platform::Point middle = body->transformAt(roll.first)->matrix.transformPoint({23, 27});
    for (int f = roll.first; f < roll.last; ++f) {
        SCOPED_TRACE(f);
        // The nut moves by trunc(-dx x 0.01 x rate) px a tick, and the rate falls to 10.
        double dx = ground.transformAt(f + 1)->matrix.tx - ground.transformAt(f)->matrix.tx;
        // At rate 10 a step of -10 moves trunc(1.0) = 1 px a tick; -9 would give trunc(0.9) = 0
        // and the nut would stand still.
        EXPECT_LE(dx, -10);
        EXPECT_GE(dx, -20);
        platform::Point m = body->transformAt(f)->matrix.transformPoint({23, 27});
        EXPECT_NEAR(m.x, middle.x, 0.5);
        EXPECT_NEAR(m.y, middle.y, 0.5);
    }
    // The angle must run on through the whole turn: wrapped into one turn, the two ends would
    // differ by 0.
    double turned = body->transformAt(roll.last)->kX - body->transformAt(roll.first)->kX;
    EXPECT_NEAR(std::abs(turned), 2 * std::numbers::pi, 0.01) << "a whole turn a pass, drawn clockwise";
    EXPECT_LT(turned, 0);
}

} // namespace
} // namespace hix::test
