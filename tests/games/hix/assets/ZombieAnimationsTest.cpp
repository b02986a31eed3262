/*
 * Checks that the packaged zombie animations agree with the numbers and track names the game's
 * code relies on. The tests take definitions, needs and rigs from PackagedAnimations and compare
 * track transforms frame by frame: the ground's pace with the feet, the end of the vault with the
 * start of the walk, jaw and body angles with the moments of their events. One test plays clips
 * through a real Reanimation, and another follows the rig's parent links to find what hangs from a
 * head or a forearm. The tables of clips, tracks and parts drive the loops, so a new zombie is
 * mostly a new row.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "framework/resources/reanimator/ReanimTrack.h"
#include "framework/resources/reanimator/Reanimation.h"

#include "AnimationChecks.h"

namespace hix::test {
namespace {

// The charred zombie, the hand and the mowed zombie have no row in the later tests, so the needs
// check is the only one they get here.
const char* const kZombies[] = {
    "REANIM_ZOMBIE",         "REANIM_ZOMBIE_PAPER", "REANIM_ZOMBIE_POLEVAULTER", "REANIM_ZOMBIE_FOOTBALL",
    "REANIM_ZOMBIE_CHARRED", "REANIM_ZOMBIE_HAND",  "REANIM_LAWNMOWEREDZOMBIE"};

TEST(ZombieAnimations, CarryWhatTheCodeNeeds) {
    for (const char* id : kZombies) {
        expectMeetsNeeds(id);
    }
}

// A clip the zombie walks by: the code sets its rate from the ground track for the zombie's speed
// value and moves it by the ground's movement every tick. The feet are the tracks that must stand
// still on the lawn while planted.
struct Walk {
    const char* id;
    const char* clip;
    // The zombie's speed value. It is not yet pixels per tick: the walk test turns it into a rate
    // and an expected speed.
    double velX;
    // Track names; either foot may be the planted one on a given step.
    const char* feet[2];
} const kWalks[] = {
    {"REANIM_ZOMBIE", "anim_walk", 0.23, {"Zombie_outerleg_foot", "Zombie_innerleg_foot"}},
    {"REANIM_ZOMBIE", "anim_walk2", 0.45, {"Zombie_outerleg_foot", "Zombie_innerleg_foot"}},
    {"REANIM_ZOMBIE_PAPER", "anim_walk", 0.37, {"Zombie_paper_leftfoot", "Zombie_paper_rightfoot"}},
    {"REANIM_ZOMBIE_PAPER", "anim_walk_nopaper", 0.9, {"Zombie_paper_leftfoot", "Zombie_paper_rightfoot"}},
    {"REANIM_ZOMBIE_POLEVAULTER",
     "anim_run",
     0.67,
     {"Zombie_polevaulter_outerleg_foot", "Zombie_polevaulter_innerleg_foot"}},
    {"REANIM_ZOMBIE_POLEVAULTER",
     "anim_walk",
     0.3,
     {"Zombie_polevaulter_outerleg_foot", "Zombie_polevaulter_innerleg_foot"}},
    {"REANIM_ZOMBIE_FOOTBALL",
     "anim_walk",
     0.66,
     {"Zombie_football_rightleg_foot", "Zombie_football_leftleg_foot"}},
};

// Plays each clip for its speed first, then reads its raw frames for the feet. The ASSERTs leave
// the whole test, so a failure there also skips the walks that follow.
TEST(ZombieAnimations, WalkAtTheSpeedTheirValueGivesWithTheFeetPlanted) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(std::string(walk.id) + " " + walk.clip);
        auto d = animations.definition(walk.id);
        framework::Reanimation zombie(d);
        zombie.setCurrentTrack(walk.clip);
        int n = zombie.frameCount();
        double distance = zombie.getTrackVelocity("_ground", true);
        // The rate is divided by this distance, so a ground that does not move has to stop the
        // test here.
        ASSERT_GT(distance, 1e-6);
        // An update advances rate / 100 frames, and an even ground moves distance / (n - 1) per
        // frame. The distance cancels out, which leaves 0.31 * velX * n / (n - 1): for velX 0.23
        // and a clip of 51 frames, about 0.0727 per tick.
        zombie.setAnimRate(walk.velX * n / distance * 31);
        // With the ground even, the speed is the value's whatever its step: the rate makes up for it.
        double speed = 0.31 * walk.velX * n / (n - 1);
        // One pass of the clip takes 100 * n / rate ticks, so this plays it three times and also
        // covers the wrap from the last frame to the first.
        for (int tick = 0; tick < 3 * 100 * n / zombie.animRate(); ++tick) {
            zombie.update();
            ASSERT_NEAR(zombie.getTrackVelocity("_ground"), speed, speed * 0.005) << "tick " << tick;
        }
        // On every frame step one foot moves back with the ground, and so stands still on the lawn.
        const framework::ReanimTrack& ground = d->getTrack("_ground");
        FrameRange range = rangeOf(d->getTrack(walk.clip));
        // Works on pairs of neighbouring frames, so it stops one short of the last; the step
        // across the wrap is not compared.
        for (int f = range.first; f < range.last; ++f) {
            double step = ground.transformAt(f + 1)->matrix.tx - ground.transformAt(f)->matrix.tx;
            bool planted = false;
            for (const char* foot : walk.feet) {
                const framework::ReanimTrack& track = d->getTrack(foot);
                const platform::Matrix& a = track.transformAt(f)->matrix;
                const platform::Matrix& b = track.transformAt(f + 1)->matrix;
                // A planted foot moves by the same x as the ground, within 0.1, and keeps its
                // height. One such foot per step is enough, so the other is free to swing.
                planted = planted || (std::abs(b.tx - a.tx - step) < 0.1 && std::abs(b.ty - a.ty) < 0.1);
                // A foot that gives no rectangle on this frame has no bottom edge to check.
                if (auto r = animations.placed(*track.transformAt(f))) {
                    EXPECT_LE(r->bottom(), 82) << foot << " frame " << f << ": the feet stand near y 80";
                }
            }
            EXPECT_TRUE(planted) << "frame " << f << ": no foot stands on the lawn";
        }
    }
}

// Compares the ground's x at the two ends of the death clip: the slide has to be more than 2 and
// at most 12.
TEST(ZombieAnimations, DyingZombiesSlideToAStopWithinTenPixels) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    for (const char* id :
         {"REANIM_ZOMBIE", "REANIM_ZOMBIE_PAPER", "REANIM_ZOMBIE_POLEVAULTER", "REANIM_ZOMBIE_FOOTBALL"}) {
        SCOPED_TRACE(id);
        auto d = animations.definition(id);
        const framework::ReanimTrack& ground = d->getTrack("_ground");
        FrameRange death = rangeOf(d->getTrack("anim_death"));
        double total = ground.transformAt(death.last)->matrix.tx - ground.transformAt(death.first)->matrix.tx;
        EXPECT_GT(total, 2);
        EXPECT_LE(total, 12);
        // The ground must not move between the last two frames, so the body does not glide on as
        // the clip ends.
        EXPECT_NEAR(ground.transformAt(death.last)->matrix.tx, ground.transformAt(death.last - 1)->matrix.tx,
                    1e-9)
            << "it rests before the body lies still";
    }
}

// The last frame of the jump has to equal the first frame of the walk, shifted by 101: a part at x
// 140 in the walk sits at 39 in the held jump. A zombie moved 101 px left as the walk begins
// therefore does not appear to jump.
TEST(ZombieAnimations, TheVaultHoldsTheWalkingPose101PixelsLeft) {
    auto d = PackagedAnimations::get().definition("REANIM_ZOMBIE_POLEVAULTER");
    int held = rangeOf(d->getTrack("anim_jump")).last;
    int walking = rangeOf(d->getTrack("anim_walk")).first;
    int compared = 0;
    for (const auto& track : d->tracks) {
        const framework::ReanimTransform& a = *track->transformAt(held);
        const framework::ReanimTransform& b = *track->transformAt(walking);
        // Only parts drawn in both poses can be compared; tracks without a picture or at zero
        // alpha do not show a mismatch.
        if (!a.isShown() || !b.isShown() || !a.hasImage() || a.alpha == 0) {
            continue;
        }
        SCOPED_TRACE(track->name);
        EXPECT_NEAR(a.matrix.tx, b.matrix.tx - 101, 0.05);
        EXPECT_NEAR(a.matrix.ty, b.matrix.ty, 0.05);
        EXPECT_NEAR(a.matrix.a, b.matrix.a, 0.001);
        EXPECT_NEAR(a.matrix.b, b.matrix.b, 0.001);
        ++compared;
    }
    // Keeps the test from passing because nearly every track was skipped.
    EXPECT_GT(compared, 10);
}

// What the code hides when the head drops (with the tracks of the headwear, which drops first)
// and when the arm drops: every part hanging from the head or the forearm must be among them.
struct Drops {
    // The head and forearm are matched against part ids in the rig, while the two sets hold track
    // names; the same text can occur as both.
    const char* id;
    const char* head;
    std::set<std::string> headTracks;
    const char* forearm;
    std::set<std::string> armTracks;
} const kDrops[] = {
    {"REANIM_ZOMBIE",
     "anim_head1",
     {"anim_head1", "anim_head2", "anim_hair", "anim_tongue", "anim_cone1", "anim_cone2", "anim_cone3",
      "anim_bucket1", "anim_bucket2", "anim_bucket3"},
     "Zombie_outerarm_lower",
     {"Zombie_outerarm_lower", "Zombie_outerarm_hand"}},
    {"REANIM_ZOMBIE_PAPER",
     "anim_head1",
     {"anim_head1", "anim_head2", "anim_hair", "anim_tongue", "anim_hairpiece", "anim_head_jaw",
      "anim_head_glasses"},
     "Zombie_paper_leftarm_lower",
     {"Zombie_paper_leftarm_lower", "Zombie_paper_hands"}},
    {"REANIM_ZOMBIE_POLEVAULTER",
     "anim_head1",
     {"anim_head1", "anim_head2", "anim_hair", "anim_tongue"},
     "Zombie_polevaulter_outerarm_lower",
     {"Zombie_polevaulter_outerarm_lower", "Zombie_outerarm_hand"}},
    {"REANIM_ZOMBIE_FOOTBALL",
     "anim_head1",
     {"anim_head1", "anim_head2", "anim_hair", "anim_tongue", "zombie_football_helmet1",
      "zombie_football_helmet2", "zombie_football_helmet3"},
     "Zombie_football_rightarm_lower",
     {"Zombie_football_rightarm_lower", "Zombie_football_rightarm_hand"}},
};

// Works in one direction: a hanging part that is not in the set fails, but a name in the set that
// no part uses goes unnoticed.
TEST(ZombieAnimations, DroppedHeadsAndArmsTakeAllTheirParts) {
    for (const Drops& drops : kDrops) {
        SCOPED_TRACE(drops.id);
        hixanim::Rig rig = PackagedAnimations::get().rig(drops.id);
        // Points into rig.parts, so the rig must stay alive and unchanged while the map is in use.
        std::map<std::string, const hixanim::Part*> parts;
        for (const hixanim::Part& p : rig.parts) {
            parts[p.id] = &p;
        }
        auto hangsFrom = [&](const hixanim::Part& p, const std::string& root) {
            // Climbs from the part to its ancestors, beginning with the part itself, so the root
            // counts as hanging from itself. A parent id that is not in the map yields null and
            // ends the climb.
            for (const hixanim::Part* q = &p; q; q = q->parent.empty() ? nullptr : parts[q->parent]) {
                if (q->id == root) {
                    return true;
                }
            }
            return false;
        };
        int head = 0, arm = 0;
        for (const hixanim::Part& p : rig.parts) {
            // Parts without a picture only carry others and leave nothing behind on the screen.
            if (p.image.empty()) {
                continue;
            }
            if (hangsFrom(p, drops.head)) {
                EXPECT_TRUE(drops.headTracks.count(p.track)) << p.id << " would stay when the head drops";
                ++head;
            }
            if (hangsFrom(p, drops.forearm)) {
                EXPECT_TRUE(drops.armTracks.count(p.track)) << p.id << " would stay when the arm drops";
                ++arm;
            }
        }
        // A misspelt root id would match no part and pass silently; the minimum of two catches
        // that.
        EXPECT_GE(head, 2);
        EXPECT_GE(arm, 2);
    }
}

// The relative turn of the jaw on its head in degrees: near 0 when the mouth is shut.
double jawOpening(const framework::ReanimDefinition& d, const std::string& jaw, int frame) {
    // The angles are in radians: 0.3 for the jaw and 0.1 for the head give 0.2, about 11.5
    // degrees. The absolute value makes the direction of the turn irrelevant.
    return std::abs(d.getTrack(jaw).transformAt(frame)->kX -
                    d.getTrack("anim_head1").transformAt(frame)->kX) *
           180 / std::numbers::pi;
}

TEST(ZombieAnimations, BitesShutTheJawAndFallsLandAtTheirMoments) {
    const PackagedAnimations& animations = PackagedAnimations::get();
    struct Eat {
        const char* id;
        const char* clip;
        const char* jaw;
    } const eats[] = {{"REANIM_ZOMBIE", "anim_eat", "anim_head2"},
                      {"REANIM_ZOMBIE_PAPER", "anim_eat", "anim_head_jaw"},
                      {"REANIM_ZOMBIE_PAPER", "anim_eat_nopaper", "anim_head_jaw"},
                      {"REANIM_ZOMBIE_POLEVAULTER", "anim_eat", "anim_head2"},
                      {"REANIM_ZOMBIE_FOOTBALL", "anim_eat", "anim_head2"}};
    for (const Eat& eat : eats) {
        SCOPED_TRACE(std::string(eat.id) + " " + eat.clip);
        auto d = animations.definition(eat.id);
        FrameRange range = rangeOf(d->getTrack(eat.clip));
        double widest = 0;
        for (int f = range.first; f <= range.last; ++f) {
            widest = std::max(widest, jawOpening(*d, eat.jaw, f));
        }
        // Without an open mouth somewhere in the clip, a jaw that never moves would satisfy the
        // bite check.
        EXPECT_GT(widest, 10) << "the mouth opens between bites";
        for (const auto& clip : animations.need(eat.id).clips) {
            // Clips other than the one at hand yield an empty list, so their events are passed
            // over.
            for (double chew : clip.name == eat.clip ? clip.events : std::vector<double>{}) {
                // Events are fractions of the clip: 0.5 in a clip of 41 frames is frame 20 after
                // its first, and 1 is the last frame.
                int f = range.first + static_cast<int>(std::lround(chew * (range.frames() - 1)));
                EXPECT_LT(jawOpening(*d, eat.jaw, f), 3) << "the jaw is shut at the bite " << chew;
            }
        }
    }
    struct Fall {
        const char* id;
        const char* body;
    } const falls[] = {{"REANIM_ZOMBIE", "Zombie_body"},
                       {"REANIM_ZOMBIE_PAPER", "Zombie_paper_body"},
                       {"REANIM_ZOMBIE_POLEVAULTER", "Zombie_polevaulter_body"},
                       {"REANIM_ZOMBIE_FOOTBALL", "Zombie_football_upperbody"}};
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.id);
        auto d = animations.definition(fall.id);
        FrameRange range = rangeOf(d->getTrack("anim_death"));
        const framework::ReanimTrack& body = d->getTrack(fall.body);
        // The pose on the last frame is the measure for lying down, so no fixed angle is needed
        // per zombie.
        double lying = body.transformAt(range.last)->kX;
        for (const auto& clip : animations.need(fall.id).clips) {
            if (clip.name != "anim_death") {
                continue;
            }
            // Exactly one event is expected in the death clip, and the next line reads it without
            // a further check.
            ASSERT_EQ(clip.events.size(), 1u);
            int f = range.first + static_cast<int>(std::lround(clip.events[0] * (range.frames() - 1)));
            // Within 10 degrees of the final pose counts as down, which leaves room for a small
            // settling afterwards.
            EXPECT_NEAR(body.transformAt(f)->kX, lying, 10 * std::numbers::pi / 180)
                << "down at the fall moment";
            // Six frames earlier the body has to be more than 20 degrees away, so an event placed
            // well after the landing fails. The moment has to lie at least six frames into the
            // clip, or this would read the frames before it.
            EXPECT_GT(std::abs(body.transformAt(f - 6)->kX - lying), 20 * std::numbers::pi / 180)
                << "still falling just before it";
        }
    }
}

} // namespace
} // namespace hix::test
