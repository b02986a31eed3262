#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

TEST(PlantAnimations, CarryWhatTheCodeNeeds) {
    for (const char* id : kPlants) {
        expectMeetsNeeds(id);
    }
}

// The plants' part pictures, by prefix, and the seed pictures drawn from the plants' rigs.
const char* const kPartPrefixes[] = {
    "IMAGE_REANIM_CHERRYBOMB_",  "IMAGE_REANIM_CHOMPER_",    "IMAGE_REANIM_FUMESHROOM_",
    "IMAGE_REANIM_GRAVEBUSTER_", "IMAGE_REANIM_PEASHOOTER_", "IMAGE_REANIM_POTATOMINE_",
    "IMAGE_REANIM_PUFFSHROOM_",  "IMAGE_REANIM_SNOWPEA_",    "IMAGE_REANIM_SQUASH_",
    "IMAGE_REANIM_SUNFLOWER_",   "IMAGE_REANIM_SUNSHROOM_",  "IMAGE_REANIM_WALLNUT_",
};
const char* const kSeedPictures[] = {
    "IMAGE_CHERRYBOMB",
    "IMAGE_CHOMPER",
    "IMAGE_FUMESHROOM",
    "IMAGE_GRAVEDIGGER",
    "IMAGE_LEFTFACINGPEASHOOTER",
    "IMAGE_PEASHOOTER",
    "IMAGE_PEASHOOTERSINGLE",
    "IMAGE_PUFFSHROOM",
    "IMAGE_SNOWPEA",
    "IMAGE_SQUASH",
    "IMAGE_SUNFLOWER",
    "IMAGE_SUNSHROOM",
    "IMAGE_WALLNUT",
};
// The game has no potato mine: its own parts belong to no animation. Its pebbles do (the title
// screen's bar throws them up, the grave buster spits them).
const char* const kUnanimated[] = {
    "IMAGE_REANIM_POTATOMINE_BLINK1", "IMAGE_REANIM_POTATOMINE_BLINK2", "IMAGE_REANIM_POTATOMINE_BODY",
    "IMAGE_REANIM_POTATOMINE_EYES",   "IMAGE_REANIM_POTATOMINE_LIGHT1", "IMAGE_REANIM_POTATOMINE_LIGHT2",
    "IMAGE_REANIM_POTATOMINE_MASHED", "IMAGE_REANIM_POTATOMINE_STEM",
};

TEST(PlantAnimations, AreFinishedAndEveryPartPictureIsDrawn) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    const hixassets::Manifest& manifest = animations.manifest();
    for (const char* id : kPlants) {
        EXPECT_FALSE(manifest.find(id)->interim) << id;
    }
    for (const char* id : kSeedPictures) {
        const hixassets::ManifestRow* row = manifest.find(id);
        EXPECT_FALSE(row->interim) << id;
        EXPECT_TRUE(row->source.ends_with(".rig")) << id << " is drawn from its plant's rig";
    }
    std::set<std::string> drawn;
    for (const hixassets::ManifestRow* row : manifest.ofKind(hixassets::Kind::Reanim)) {
        std::shared_ptr<framework::ReanimDefinition> d = animations.definition(row->id);
        for (const auto& track : d->tracks) {
            for (const auto& f : track->transforms) {
                if (f.isShown()) {
                    drawn.insert(f.imageId);
                }
            }
        }
    }
    for (const hixassets::ManifestRow* row : manifest.ofKind(hixassets::Kind::Image)) {
        bool part = std::any_of(std::begin(kPartPrefixes), std::end(kPartPrefixes),
                                [&](const char* prefix) { return row->id.starts_with(prefix); });
        if (!part) {
            continue;
        }
        EXPECT_FALSE(row->interim) << row->id;
        bool unanimated =
            std::find(std::begin(kUnanimated), std::end(kUnanimated), row->id) != std::end(kUnanimated);
        EXPECT_EQ(drawn.count(row->id), unanimated ? 0u : 1u)
            << row->id << (unanimated ? " belongs to no animation" : " is drawn by no animation");
    }
}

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

// Where the plant's cell lies in its animation's coordinates: the left peater stands 20 px left of
// its cell, the chomper 5 px right of it. The chomper's bite reaches for a zombie in the next cell
// as far as its own 54 px box, which starts at its position; the squash's jump is carried out of
// its cell by the code, and the grave buster drops in from above.
struct Cell {
    const char* id;
    double x;
    std::string reach;
    std::vector<std::string> airborne;
} const kCells[] = {
    {"REANIM_LEFTPEATER", 20, "", {}},
    {"REANIM_CHOMPER", -5, "anim_bite", {}},
    {"REANIM_SQUASH", 0, "", {"anim_jumpup", "anim_jumpdown"}},
    {"REANIM_GRAVEBUSTER", 0, "", {"anim_land"}},
};

TEST(PlantAnimations, StayInTheirCell) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const char* id : kPlants) {
        SCOPED_TRACE(id);
        auto d = animations.definition(id);
        const Cell* cell = nullptr;
        for (const Cell& c : kCells) {
            cell = std::string_view(id) == c.id ? &c : cell;
        }
        for (const auto& clip : animations.need(id).clips) {
            if (cell != nullptr &&
                std::find(cell->airborne.begin(), cell->airborne.end(), clip.name) != cell->airborne.end()) {
                continue;
            }
            double left = cell == nullptr ? 0 : cell->x;
            double right = cell != nullptr && clip.name == cell->reach ? 54 : left + 54;
            FrameRange range = rangeOf(d->getTrack(clip.name));
            for (const auto& track : d->tracks) {
                for (int f = range.first; f <= range.last; ++f) {
                    if (auto r = animations.placed(*track->transformAt(f))) {
                        EXPECT_TRUE(r->x >= left - 0.5 && r->right() <= right + 0.5 && r->y >= -0.5 &&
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
    platform::Point middle = body->transformAt(roll.first)->matrix.transformPoint({23, 27});
    for (int f = roll.first; f < roll.last; ++f) {
        SCOPED_TRACE(f);
        // The nut moves by trunc(-dx x 0.01 x rate) px a tick, and the rate falls to 10.
        double dx = ground.transformAt(f + 1)->matrix.tx - ground.transformAt(f)->matrix.tx;
        EXPECT_LE(dx, -10);
        EXPECT_GE(dx, -20);
        platform::Point m = body->transformAt(f)->matrix.transformPoint({23, 27});
        EXPECT_NEAR(m.x, middle.x, 0.5);
        EXPECT_NEAR(m.y, middle.y, 0.5);
    }
    double turned = body->transformAt(roll.last)->kX - body->transformAt(roll.first)->kX;
    EXPECT_NEAR(std::abs(turned), 2 * std::numbers::pi, 0.01) << "a whole turn a pass, drawn clockwise";
    EXPECT_LT(turned, 0);
}

const char* const kPeaShooters[] = {"REANIM_PEASHOOTERSINGLE", "REANIM_PEASHOOTER", "REANIM_LEFTPEATER",
                                    "REANIM_SNOWPEA"};

TEST(PlantAnimations, PeaShootersDrawTheirHeadOnce) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const char* id : kPeaShooters) {
        SCOPED_TRACE(id);
        auto d = animations.definition(id);
        FrameRange body = rangeOf(d->getTrack("anim_idle"));
        std::vector<FrameRange> head{rangeOf(d->getTrack("anim_head_idle")),
                                     rangeOf(d->getTrack("anim_shooting"))};
        // The body instance draws every track shown on its frames, the head instance likewise.
        int bodyParts = 0, headParts = 0;
        for (const auto& track : d->tracks) {
            bool inBody = false, inHead = false;
            for (int f = 0; f < track->numTransforms; ++f) {
                const framework::ReanimTransform& t = *track->transformAt(f);
                if (t.isShown() && t.hasImage()) {
                    inBody = inBody || body.contains(f);
                    inHead = inHead || head[0].contains(f) || head[1].contains(f);
                }
            }
            EXPECT_FALSE(inBody && inHead) << track->name << " would be drawn by both instances";
            bodyParts += inBody;
            headParts += inHead;
        }
        EXPECT_GT(bodyParts, 2);
        EXPECT_GT(headParts, 2);
        const framework::ReanimTrack& stem = d->getTrack("anim_stem");
        for (int f = body.first; f <= body.last; ++f) {
            EXPECT_TRUE(stem.transformAt(f)->isShown()) << "the head follows the stem on body frame " << f;
        }
    }
}

// Where each shot leaves, at the moment the code releases it: the picture of the mouth it leaves
// from, and the point the code starts it at (from the plant's position) with how near the mouth
// must be. A pea's 27 x 27 picture starts at the origin the shooting code gives; a puff's grows from
// its corner at a third of its size; the fume cloud bursts beyond the horn.
struct Shot {
    const char* id;
    const char* mouth;
    platform::Point at;
    double near;
} const kShots[] = {
    {"REANIM_PEASHOOTERSINGLE", "IMAGE_REANIM_PEASHOOTER_LIPS", {43.5, 18.5}, 3},
    {"REANIM_PEASHOOTER", "IMAGE_REANIM_PEASHOOTER_LIPS", {43.5, 18.5}, 3},
    {"REANIM_LEFTPEATER", "IMAGE_REANIM_PEASHOOTER_LIPS", {33.5, 18.5}, 3},
    {"REANIM_SNOWPEA", "IMAGE_REANIM_SNOWPEA_MOUTH", {43.5, 18.5}, 3},
    {"REANIM_PUFFSHROOM", "IMAGE_REANIM_PUFFSHROOM_TIP", {34, 34}, 6},
    {"REANIM_FUMESHROOM", "IMAGE_REANIM_FUMESHROOM_TIP", {58, 24}, 10},
};

TEST(PlantAnimations, ShotsLeaveFromTheMouth) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.id);
        auto d = animations.definition(shot.id);
        FrameRange range = rangeOf(d->getTrack("anim_shooting"));
        const hixassets::ClipNeed* shooting = nullptr;
        for (const auto& clip : animations.need(shot.id).clips) {
            shooting = clip.name == "anim_shooting" ? &clip : shooting;
        }
        ASSERT_TRUE(shooting && !shooting->events.empty());
        // The last moment the code acts at is the release.
        int release =
            range.first + static_cast<int>(std::lround(shooting->events.back() * (range.frames() - 1)));
        const framework::ReanimTrack* mouth = trackShowing(*d, shot.mouth);
        ASSERT_TRUE(mouth);
        auto opening = animations.placed(*mouth->transformAt(release));
        ASSERT_TRUE(opening) << "the mouth shows when the shot leaves";
        double dx = std::max({opening->x - shot.at.x, shot.at.x - opening->right(), 0.0});
        double dy = std::max({opening->y - shot.at.y, shot.at.y - opening->bottom(), 0.0});
        EXPECT_LE(std::hypot(dx, dy), shot.near)
            << "the shot at " << shot.at.x << ", " << shot.at.y << " leaves from the mouth at " << opening->x
            << ", " << opening->y << " to " << opening->right() << ", " << opening->bottom();
    }
}

TEST(PlantAnimations, TheSquashLooksAndJumpsWithoutMoving) {
    auto d = PackagedAnimations::get().definition("REANIM_SQUASH");
    const framework::ReanimTrack* body = trackShowing(*d, "IMAGE_REANIM_SQUASH_BODY");
    ASSERT_TRUE(body);
    // The middle of its base, where it stands; the code alone moves the squash through the air.
    auto base = [&](int f) { return body->transformAt(f)->matrix.transformPoint({24, 51}); };
    platform::Point rest = base(rangeOf(d->getTrack("anim_idle")).first);
    for (const char* clip :
         {"anim_idle", "anim_lookleft", "anim_lookright", "anim_jumpup", "anim_jumpdown"}) {
        FrameRange range = rangeOf(d->getTrack(clip));
        for (int f = range.first; f <= range.last; ++f) {
            EXPECT_NEAR(base(f).x, rest.x, 0.5) << clip << " frame " << f;
            EXPECT_NEAR(base(f).y, rest.y, 0.5) << clip << " frame " << f;
        }
    }
}

} // namespace
} // namespace hix::test
