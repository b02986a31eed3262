/*
 * Compares animations of the built package with the requirements file and with the rigs they come
 * from. expectMeetsNeeds is the way in: it fetches definition, requirements and rig from the
 * shared PackagedAnimations, checks that the clips lie where the rig puts them, then checks each
 * required clip and each required track. A clip is found through the track of its name, whose
 * shown frames, measured by rangeOf, are the clip's range. A failed assertion in a helper leaves
 * only that helper, so the remaining clips and tracks are still checked.
 */
#include "AnimationChecks.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>

#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/Package.h"

#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/reanimator/ReanimDescriptor.h"

#include "games/hix/BuiltGame.h"

#include "hixanim/RigParser.h"

namespace hix::test {

namespace {

// Two placements that draw alike: the values the formats keep, to their rounding.
bool samePlacement(const framework::ReanimTransform& a, const framework::ReanimTransform& b) {
    const platform::Matrix& m = a.matrix;
    const platform::Matrix& n = b.matrix;
    // Positions may differ by 0.01 and matrix factors by 0.001, which moves the far edge of a
    // picture 100 wide by 0.1. The images shown are not compared.
    return std::abs(m.tx - n.tx) < 0.01 && std::abs(m.ty - n.ty) < 0.01 && std::abs(m.a - n.a) < 0.001 &&
           std::abs(m.b - n.b) < 0.001 && std::abs(m.c - n.c) < 0.001 && std::abs(m.d - n.d) < 0.001;
}

// The words asked for in these checks are "read", "attach", "velocity" and "show". A word spelt
// differently in the requirements matches none of them, and its check is silently skipped.
bool uses(const hixassets::TrackNeed& track, const char* use) {
    return track.uses.count(use) != 0;
}

const hixassets::TrackNeed* velocityNeed(const hixassets::AnimationNeed& need, const std::string& track) {
    for (const auto& t : need.tracks) {
        if (t.name == track && uses(t, "velocity")) {
            return &t;
        }
    }
    return nullptr;
}

// The early assertions guard what follows: the later steps index frames by the range and divide by
// its number of steps.
void expectClip(const framework::ReanimDefinition& d, const hixassets::AnimationNeed& need,
                const hixassets::ClipNeed& clip, const hixanim::Rig& rig) {
    SCOPED_TRACE("clip " + clip.name);
    auto found = d.trackNameMap.find(clip.name);
    ASSERT_NE(found, d.trackNameMap.end()) << "the game plays it";
    const framework::ReanimTrack& marker = *found->second;
    FrameRange range = rangeOf(marker);
    // This also catches a marker that is never shown: its range is -1 to -1, which frames() counts
    // as 1.
    ASSERT_GE(range.frames(), 2) << "a range without steps never plays";
    // rangeOf looks only at the outermost shown frames, so a gap inside the range comes to light
    // only here.
    for (int f = range.first; f <= range.last; ++f) {
        const framework::ReanimTransform& t = *marker.transformAt(f);
        EXPECT_TRUE(t.isShown() && !t.hasImage())
            << "the range track draws nothing and is shown on frame " << f;
    }
    int frames = range.frames();
    // Limits that are not given always pass: the minimum falls back to 0 and the maximum to the
    // measured length itself.
    EXPECT_TRUE(!clip.frames || frames == *clip.frames) << frames << " frames";
    EXPECT_GE(frames, clip.minFrames.value_or(0));
    EXPECT_LE(frames, clip.maxFrames.value_or(frames));

    // Whole-frame drawing shows the frames first to last - 1 and a held clip rests on last - 1.
    bool loops = clip.mode == "loop";
    bool holds = clip.mode == "hold";
    if (loops || holds) {
        // For a range of 10 to 19, a loop compares frame 10 with 19 and a held clip compares 18
        // with 19. Clips of other modes skip this block.
        int from = loops ? range.first : range.last - 1;
        for (const auto& track : d.tracks) {
            // The marker draws nothing, and a velocity track travels through the clip, so its last
            // position rightly differs from its first.
            if (track->name == clip.name || velocityNeed(need, track->name)) {
                continue;
            }
            const framework::ReanimTransform& a = *track->transformAt(from);
            const framework::ReanimTransform& b = *track->transformAt(range.last);
            // A part hidden at either end has no pose to compare. In a loop that passes; a held
            // clip must also agree on visibility, which is tested below.
            if (a.isShown() && b.isShown()) {
                EXPECT_TRUE(samePlacement(a, b)) << track->name
                                                 << (loops ? ": the last frame repeats the first pose"
                                                           : ": the final pose sits on the last two frames");
            }
            if (holds) {
                EXPECT_EQ(a.isShown(), b.isShown()) << track->name << " on the last two frames";
            }
        }
    }

    // Without asked events the rig's clip is not looked up, and marks the rig may hold for it are
    // not examined.
    if (clip.events.empty()) {
        return;
    }
    const hixanim::Clip* rigClip = nullptr;
    for (const hixanim::Clip& c : rig.clips) {
        rigClip = c.name == clip.name ? &c : rigClip;
    }
    ASSERT_TRUE(rigClip) << "the rig marks the clip's events";
    // Within one frame step, both ways: each moment the code acts at is marked, and each mark
    // stands for one of them.
    double step = 1.0 / (frames - 1);
    // A clip of 11 frames has 10 steps of 0.1, so a mark from 0.4 to 0.6 serves an event at 0.5.
    // The tiny addition keeps rounding from refusing a mark exactly one step away.
    auto near = [&](double a, double b) { return std::abs(a - b) <= step + 1e-9; };
    for (double fraction : clip.events) {
        bool marked = false;
        for (const hixanim::Event& e : rigClip->events) {
            marked = marked || near(e.fraction, fraction);
        }
        EXPECT_TRUE(marked) << "no event of the rig lies within a frame of " << fraction;
    }
    for (const hixanim::Event& e : rigClip->events) {
        bool asked = false;
        for (double fraction : clip.events) {
            asked = asked || near(e.fraction, fraction);
        }
        EXPECT_TRUE(asked) << "event '" << e.name << "' at " << e.fraction
                           << " lies at no moment the code acts at";
    }
}

void expectTrack(const framework::ReanimDefinition& d, const hixassets::AnimationNeed& need,
                 const hixassets::TrackNeed& t) {
    SCOPED_TRACE("track " + t.name);
    // Several tracks may share a name while the name map yields just one, so the count needs a
    // walk over all of them.
    std::vector<const framework::ReanimTrack*> named;
    for (const auto& track : d.tracks) {
        if (track->name == t.name) {
            named.push_back(track.get());
        }
    }
    ASSERT_GE(static_cast<int>(named.size()), t.count) << "the code touches it by name";
    if (!t.image.empty()) {
        // One frame of one of these tracks showing the picture is enough.
        bool shows = false;
        for (const framework::ReanimTrack* track : named) {
            for (const auto& f : track->transforms) {
                shows = shows || (f.isShown() && f.imageId == t.image);
            }
        }
        EXPECT_TRUE(shows) << "shows " << t.image;
    }
    // From here on only the track the map yields is examined; others of the same name count just
    // for number and picture.
    const framework::ReanimTrack& track = *d.trackNameMap.at(t.name);
    bool readsPlacement = uses(t, "read") || uses(t, "attach") || uses(t, "velocity");
    bool shownSomewhere = false;
    for (const auto& clip : need.clips) {
        FrameRange range = rangeOf(d.getTrack(clip.name));
        int shown = 0;
        for (int f = range.first; f <= range.last; ++f) {
            const framework::ReanimTransform& frame = *track.transformAt(f);
            shown += frame.isShown();
            if (uses(t, "read") && frame.isShown()) {
                // The game adds the angles to pixel positions.
                EXPECT_LE(std::abs(frame.kX) + std::abs(frame.kY), std::numbers::pi)
                    << clip.name << " frame " << f << ": its angles place debris";
            }
        }
        shownSomewhere = shownSomewhere || shown > 0;
        if (uses(t, "show")) {
            EXPECT_EQ(shown, range.frames())
                << clip.name << ": the code shows it, but cannot show what the data hides";
        }
        if (readsPlacement) {
            // A part that comes or goes within a clip would leave some frames with no placement to
            // read; being absent from the whole clip is allowed.
            EXPECT_TRUE(shown == 0 || shown == range.frames())
                << clip.name << ": the code reads it on every frame of the clip";
        }
        if (uses(t, "velocity") && shown > 0) {
            double total = 0;
            // The sign of direction turns the wanted way positive. With direction -1 and x
            // positions 10, 8, 8, 5 the steps count as 2, 0 and 3: standing still for a frame
            // passes, stepping back does not, and the total must be above zero. The loop stops
            // before the last frame because each step looks one frame ahead.
            for (int f = range.first; f < range.last; ++f) {
                double dx = track.transformAt(f + 1)->matrix.tx - track.transformAt(f)->matrix.tx;
                EXPECT_GE(dx * t.direction, 0) << clip.name << " from frame " << f << ": moves the way asked";
                total += dx;
            }
            EXPECT_GT(total * t.direction, 0) << clip.name << ": moves the way asked";
        }
    }
    // A track hidden in every clip would pass the all-or-none test above, so this asks for at
    // least one clip that shows it.
    if (readsPlacement) {
        EXPECT_TRUE(shownSomewhere) << "the code reads it in some clip";
    }
}

} // namespace

// Gaps are bridged: a track shown on frames 3, 4 and 7 gives 3 to 7. Callers that need every frame
// in between shown have to test that themselves.
FrameRange rangeOf(const framework::ReanimTrack& track) {
    FrameRange range;
    for (int i = 0; i < track.numTransforms; ++i) {
        if (track.transforms[static_cast<size_t>(i)].isShown()) {
            range.first = range.first < 0 ? i : range.first;
            range.last = i;
        }
    }
    return range;
}

const PackagedAnimations& PackagedAnimations::get() {
    // Built on the first call and shared afterwards. If the constructor throws, nothing is kept
    // and the next call tries again.
    static PackagedAnimations animations;
    return animations;
}

PackagedAnimations::PackagedAnimations()
    : mManifest(hixassets::Manifest::read(assetsDir() / "manifest.txt")),
      mNeeds(hixassets::Requirements::read(assetsDir() / "requirements.txt")) {
    mLibrary = std::make_unique<HixResources>(
        platform::Package::parse(platform::readFileBytes(gameDir() / "resources.pak"), "resources.pak"));
}

std::shared_ptr<framework::ReanimDefinition> PackagedAnimations::definition(const std::string& id) const {
    auto descriptor = std::dynamic_pointer_cast<framework::ReanimDescriptor>(mLibrary->getResource(id));
    // The cast also yields null for a resource of another kind, so a picture's id ends here too.
    if (!descriptor) {
        throw platform::Error(id + " is no animation of the package");
    }
    return descriptor->parse([&](const std::string& image) -> std::shared_ptr<framework::ImageInst> {
        if (!std::dynamic_pointer_cast<framework::ImageDescriptor>(mLibrary->getResource(image))) {
            throw platform::Error(id + " names " + image + ", which is no image of the package");
        }
        // The callback serves only to check the name. No picture is needed, because the checks
        // work with image ids and the manifest's sizes.
        return nullptr;
    });
}

const hixassets::AnimationNeed& PackagedAnimations::need(const std::string& id) const {
    const hixassets::AnimationNeed* need = mNeeds.animation(id);
    if (!need) {
        // The failure is recorded before the throw, so it counts even if a caller catches the
        // exception.
        ADD_FAILURE() << id << " has no line in requirements.txt";
        throw platform::Error(id + " has no requirements");
    }
    return *need;
}

hixanim::Rig PackagedAnimations::rig(const std::string& id) const {
    const hixassets::ManifestRow* row = mManifest.find(id);
    if (!row) {
        throw platform::Error(id + " is not in the manifest");
    }
    return hixanim::RigParser::parseFile((assetsDir() / row->source).string());
}

std::optional<platform::Rectangle> PackagedAnimations::placed(const framework::ReanimTransform& frame) const {
    // A hidden frame is never looked up, and an image id the manifest lacks gives no rectangle
    // either.
    const hixassets::ManifestRow* image = frame.isShown() ? mManifest.find(frame.imageId) : nullptr;
    if (!image) {
        return std::nullopt;
    }
    // The manifest's size covers the whole sheet, so it is divided down to one cell and then
    // halved: 120 wide in 4 columns gives cells of 30 and a radius of 15.
    double rx = image->width / image->cols / 2.0;
    double ry = image->height / image->rows / 2.0;
    const platform::Matrix& m = frame.matrix;
    platform::Point centre = m.transformPoint({rx, ry});
    // The half extents of an ellipse under a matrix are the root of the summed squares of its two
    // transformed radii. Radii 20 and 10 turned by 45 degrees give about 15.8 each way, where the
    // turned rectangle's corners would reach 21.2.
    double halfWidth = std::hypot(m.a * rx, m.c * ry);
    double halfHeight = std::hypot(m.b * rx, m.d * ry);
    return platform::Rectangle{centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

void expectMeetsNeeds(const std::string& id) {
    SCOPED_TRACE(id);
    const PackagedAnimations& animations = PackagedAnimations::get();
    std::shared_ptr<framework::ReanimDefinition> d;
    ASSERT_NO_THROW(d = animations.definition(id));
    const hixassets::AnimationNeed& need = animations.need(id);
    hixanim::Rig rig;
    ASSERT_NO_THROW(rig = animations.rig(id));
    // Clips must lie end to end from frame 0 in the rig's order: lengths 12 and 8 have to appear
    // as 0 to 11 and 12 to 19. A package baked from an older rig usually breaks this sum.
    int frame = 0;
    for (const hixanim::Clip& c : rig.clips) {
        auto found = d->trackNameMap.find(c.name);
        ASSERT_NE(found, d->trackNameMap.end()) << "the package holds the rig's clip " << c.name;
        FrameRange range = rangeOf(*found->second);
        EXPECT_EQ(range.first, frame) << c.name << ": the package was baked from this rig";
        EXPECT_EQ(range.frames(), c.frames) << c.name << ": the package was baked from this rig";
        frame += c.frames;
    }
    for (const auto& clip : need.clips) {
        expectClip(*d, need, clip, rig);
    }
    for (const auto& track : need.tracks) {
        expectTrack(*d, need, track);
    }
}

} // namespace hix::test
