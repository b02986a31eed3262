#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "framework/resources/reanimator/ReanimTrack.h"

#include "AnimationChecks.h"

namespace hix::test {
namespace {

const char* const kScenes[] = {
    "REANIM_SELECTORSCREEN",
    "REANIM_RIDARIDOZ",
    "REANIM_SODROLL",
    "REANIM_LAWNMOWER",
    "REANIM_SUN",
    "REANIM_DYNOMITE",
    "REANIM_HAMMER",
    "REANIM_LOADBAR_SPROUT",
    "REANIM_LOADBAR_ZOMBIEHEAD",
};

TEST(SceneAnimations, CarryWhatTheCodeNeeds) {
    for (const char* id : kScenes) {
        EXPECT_FALSE(PackagedAnimations::get().manifest().find(id)->interim) << id;
        expectMeetsNeeds(id);
    }
}

// The union of what a frame draws.
std::optional<platform::Rectangle> drawnAt(const framework::ReanimDefinition& d, int frame) {
    std::optional<platform::Rectangle> all;
    for (const auto& track : d.tracks) {
        const framework::ReanimTransform& t = *track->transformAt(frame);
        std::optional<platform::Rectangle> r = PackagedAnimations::get().placed(t);
        if (!r || t.alpha == 0 || r->width == 0 || r->height == 0) {
            continue;
        }
        if (!all) {
            all = r;
            continue;
        }
        double left = std::min(all->x, r->x), top = std::min(all->y, r->y);
        double right = std::max(all->right(), r->right()), bottom = std::max(all->bottom(), r->bottom());
        all = platform::Rectangle{left, top, right - left, bottom - top};
    }
    return all;
}

FrameRange clipOf(const framework::ReanimDefinition& d, const std::string& clip) {
    return rangeOf(d.getTrack(clip));
}

// The coins draw their animation at the coin box's centre; the spark of the burning fuse may take
// the drawing a few pixels off it.
TEST(SceneAnimations, CoinsAreCentredOnTheirOrigin) {
    for (auto [id, clip] : {std::pair{"REANIM_SUN", "Sun1"}, {"REANIM_DYNOMITE", "dynomite"}}) {
        SCOPED_TRACE(id);
        auto d = PackagedAnimations::get().definition(id);
        FrameRange range = clipOf(*d, clip);
        for (int f = range.first; f <= range.last; ++f) {
            std::optional<platform::Rectangle> r = drawnAt(*d, f);
            ASSERT_TRUE(r);
            EXPECT_NEAR(r->x + r->width / 2, 0, 5) << "frame " << f;
            EXPECT_NEAR(r->y + r->height / 2, 0, 5) << "frame " << f;
        }
    }
}

// The menu's widgets take over from the boards at 0.3 of the roll-in: from then on each board lies
// exactly on its widget's top-left, unscaled and upright, with the widget's up picture.
TEST(SceneAnimations, MenuBoardsRestWhereTheirButtonsStand) {
    struct Board {
        const char* track;
        double x, y;
        const char* image;
    } const boards[] = {
        {"SelectorScreen_StartAdventure_button", 273.4, 43.9,
         "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON1"},
        {"SelectorScreen_Adventure_button", 273.4, 53, "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON"},
        {"SelectorScreen_Survival_button", 274.1, 114.8, "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON"},
        {"SelectorScreen_Challenges_button", 276.8, 171.9, "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON"},
        {"SelectorScreen_RavIraruz_button", 278.8, 221.4, "IMAGE_REANIM_SELECTORSCREEN_VUZUZODIDUZ_BUTTON"},
    };
    auto d = PackagedAnimations::get().definition("REANIM_SELECTORSCREEN");
    FrameRange range = clipOf(*d, "anim_play");
    int from = range.first + static_cast<int>(std::floor(0.3 * (range.frames() - 1)));
    for (const Board& b : boards) {
        SCOPED_TRACE(b.track);
        const framework::ReanimTrack& track = d->getTrack(b.track);
        for (int f = from; f <= range.last; ++f) {
            const framework::ReanimTransform& t = *track.transformAt(f);
            ASSERT_TRUE(t.isShown()) << "frame " << f;
            EXPECT_EQ(t.imageId, b.image) << "frame " << f;
            EXPECT_DOUBLE_EQ(t.tX, b.x) << "frame " << f;
            EXPECT_DOUBLE_EQ(t.tY, b.y) << "frame " << f;
            EXPECT_EQ(t.kX, 0) << "frame " << f;
            EXPECT_EQ(t.kY, 0) << "frame " << f;
            EXPECT_EQ(t.sX, 1) << "frame " << f;
            EXPECT_EQ(t.sY, 1) << "frame " << f;
            EXPECT_EQ(t.alpha, 1) << "frame " << f;
        }
    }
    // Nothing else is drawn over the screen's corners: the backdrop alone paints it, on every frame.
    const framework::ReanimTrack& bg = d->getTrack("bg");
    for (int f = range.first; f <= range.last; ++f) {
        const framework::ReanimTransform& t = *bg.transformAt(f);
        EXPECT_EQ(t.imageId, "IMAGE_REANIM_SELECTORSCREEN_BG") << "frame " << f;
        EXPECT_TRUE(t.isShown() && t.tX == 0 && t.tY == 0 && t.sX == 1 && t.sY == 1 && t.alpha == 1)
            << "frame " << f;
    }
}

// The wall-nut is drawn at the hand track's movement since the clip's first frame, offset by
// (67, 275); its foot, 27 px right of and 54 px below its origin, must rest on the middle of the
// palm, (21, 24) of the hand's picture, in both handing clips, which the game plays one after the
// other.
TEST(SceneAnimations, NeighboursHandHoldsTheWallnutStill) {
    auto d = PackagedAnimations::get().definition("REANIM_RIDARIDOZ");
    const framework::ReanimTrack& hand = d->getTrack("Reva_handinghand");
    for (const char* clip : {"anim_talk_handing", "anim_idle_handing"}) {
        SCOPED_TRACE(clip);
        FrameRange range = clipOf(*d, clip);
        const framework::ReanimTransform& first = *hand.transformAt(range.first);
        platform::Matrix toPicture = first.matrix;
        toPicture.invert();
        platform::Point onPalm = toPicture.transformPoint({67 + 27, 275 + 54});
        EXPECT_NEAR(onPalm.x, 21, 3);
        EXPECT_NEAR(onPalm.y, 24, 2);
        for (int f = range.first; f <= range.last; ++f) {
            const framework::ReanimTransform& t = *hand.transformAt(f);
            EXPECT_LE(std::hypot(t.tX - first.tX, t.tY - first.tY), 1.0) << "frame " << f;
        }
    }
}

// The leave is held on its last frame during the shovel lesson: nothing of him may show, where he
// stands at x -15 and where he stands at x 10.
TEST(SceneAnimations, NeighbourLeavesTheScreen) {
    auto d = PackagedAnimations::get().definition("REANIM_RIDARIDOZ");
    FrameRange range = clipOf(*d, "anim_leave");
    for (int f = range.last - 1; f <= range.last; ++f) {
        std::optional<platform::Rectangle> r = drawnAt(*d, f);
        ASSERT_TRUE(r);
        EXPECT_LT(r->right() + 10, 0) << "frame " << f;
    }
}

// The title draws its bar animations with their origin on the bar's growing edge and mirrors some
// of them about it: what stays drawn stands on the bar (its foot at y 18), the sprout centred on
// the edge.
TEST(SceneAnimations, LoadingBarAnimationsStandOnTheBar) {
    for (auto [id, clip] :
         {std::pair{"REANIM_LOADBAR_SPROUT", "anim_sprout"}, {"REANIM_LOADBAR_ZOMBIEHEAD", "anim_zombie"}}) {
        SCOPED_TRACE(id);
        auto d = PackagedAnimations::get().definition(id);
        std::optional<platform::Rectangle> r = drawnAt(*d, clipOf(*d, clip).last);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->bottom(), 18, 3);
        if (std::string(id) == "REANIM_LOADBAR_SPROUT") {
            EXPECT_NEAR(r->x + r->width / 2, 0, 1.5);
        }
    }
}

// The roll's trailing edge follows the strip's laid edge, which grows evenly from the strip's
// start (x 18 in the roll's coordinates) to its end (x 516) while the sod position runs 0 to 1000.
TEST(SceneAnimations, SodRollsEvenlyAlongTheStrip) {
    auto d = PackagedAnimations::get().definition("REANIM_SODROLL");
    FrameRange range = clipOf(*d, "SodRoll");
    std::vector<double> edges;
    for (int f = range.first; f <= range.last; ++f) {
        std::optional<platform::Rectangle> r = drawnAt(*d, f);
        ASSERT_TRUE(r);
        edges.push_back(r->x);
    }
    EXPECT_NEAR(edges.front(), 18, 5);
    EXPECT_NEAR(edges.back(), 516, 5);
    double step = (edges.back() - edges.front()) / static_cast<double>(edges.size() - 1);
    for (size_t i = 1; i < edges.size(); ++i) {
        EXPECT_NEAR(edges[i] - edges[i - 1], step, 0.5) << "frame " << i;
    }
}

} // namespace
} // namespace hix::test
