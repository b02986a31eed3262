/*
 * Checks how a FoleyManager turns a kind of effect into one started sound: which variation it
 * picks, when it refuses to play, and which errors it raises. A kind has to be loaded before it is
 * played. The tests move the fixture's clock by hand to cross the repeat guard and read the
 * outcome from the number of playing sounds per id.
 */
#include "framework/resources/foley/FoleyManager.h"

#include <gtest/gtest.h>
#include <map>

#include "platform/Error.h"

#include "framework/resources/foley/FoleyType.h"
#include "framework/resources/sound/AudioFixture.h"
#include "framework/resources/sound/SoundInst.h"
#include "framework/resources/sound/SoundManager.h"

using framework::FoleyFlags;
using framework::FoleyType;

namespace {

const std::vector<std::string> IDS = {"SOUND_A", "SOUND_B", "SOUND_C"};

class FoleyTest : public hixtest::AudioFixture {
protected:
    FoleyTest() {
        for (const auto& id : IDS) {
            addSound(id, 1000);
        }
    }

    // The sound one playFoley started, or "" when it started none; all sounds stopped afterwards
    // and the clock moved past the repeat guard.
    std::string pick(const FoleyType& type) {
        // Expects silence beforehand, since a sound counts as picked when exactly one instance of
        // it plays. Stopping all sounds restores that for the next call, and also ends looping
        // ones.
        foley.playFoley(type);
        std::string played;
        for (const auto& id : IDS) {
            if (sounds().getNumPlaying(id) == 1) {
                played = id;
            }
        }
        sounds().stopAll();
        runtime->advance(framework::FoleyManager::REPEAT_GUARD_TIME);
        return played;
    }

    framework::FoleyManager foley{app.get()};
};

} // namespace

TEST_F(FoleyTest, RepeatGuardHoldsPerKindForOneHundredMilliseconds) {
    FoleyType kind(0, {"SOUND_A"}, FoleyFlags::NONE);
    FoleyType sameSounds(0, {"SOUND_A"}, FoleyFlags::NONE);
    foley.loadFoley(kind);
    foley.loadFoley(sameSounds);

    foley.playFoley(kind);
    // Same contents but a separate object, so the guard belongs to the object and not to its list
    // of sounds.
    foley.playFoley(sameSounds);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 2) << "kinds sharing sounds guard separately";
    runtime->advance(99);
    foley.playFoley(kind);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 2);
    // The guard ends at exactly 100 ms: at 99 the call was refused, at 100 it plays.
    runtime->advance(1);
    foley.playFoley(kind);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 3);

    foley.loadFoley(kind);
    foley.playFoley(kind);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 4) << "loading again resets the guard";
}

TEST_F(FoleyTest, EighthLivePlaySkipsTheSoundWithoutArmingTheGuard) {
    FoleyType kind(0, {"SOUND_A"}, FoleyFlags::NONE);
    foley.loadFoley(kind);
    std::vector<framework::SoundInst*> live;
    // These plays bypass the foley manager, so they fill the limit of eight without touching the
    // guard.
    for (int i = 0; i < framework::FoleyManager::MAX_FOLEY_INSTANCES; ++i) {
        live.push_back(&sounds().playSound("SOUND_A"));
    }
    foley.playFoley(kind);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 8);
    live.front()->stop();
    // The clock has not moved since the refused call. Had that call armed the guard, the count
    // would stay at seven.
    foley.playFoley(kind);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_A"), 8) << "the skipped call did not start the 100 ms guard";
}

TEST_F(FoleyTest, ErrorsNameTheKindAndTheSound) {
    FoleyType unloaded(0, {"SOUND_A", "SOUND_B"}, FoleyFlags::NONE);
    FoleyType missing(0, {"SOUND_NONE"}, FoleyFlags::NONE);
    // Loading accepts an unknown sound id; the error comes when the kind is played.
    foley.loadFoley(missing);
    EXPECT_EQ(hixtest::errorOf([&] { foley.playFoley(unloaded); }),
              "FoleyType 'SOUND_A,SOUND_B' not loaded.");
    EXPECT_EQ(hixtest::errorOf([&] { foley.playFoley(missing); }), "Sound 'SOUND_NONE' is not loaded.");
    EXPECT_THROW(FoleyType(0, {}, FoleyFlags::NONE), platform::ArgumentError);
}

TEST_F(FoleyTest, PicksFollowTheVariationsAndDontRepeat) {
    FoleyType weighted(0, {"SOUND_A", "SOUND_A", "SOUND_B"}, FoleyFlags::NONE);
    FoleyType varied(0, IDS, FoleyFlags(FoleyFlags::DONT_REPEAT));
    FoleyType single(0, {"SOUND_C"}, FoleyFlags(FoleyFlags::DONT_REPEAT | FoleyFlags::LOOP));
    for (const FoleyType* kind : {&weighted, &varied, &single}) {
        foley.loadFoley(*kind);
    }

    std::map<std::string, int> counts;
    bool repeated = false;
    std::string last;
    for (int i = 0; i < 3000; ++i) {
        std::string id = pick(weighted);
        repeated = repeated || id == last;
        last = id;
        ++counts[id];
    }
    // A fills two of three places, so 3000 picks give about 2000 with a standard deviation near
    // 26; the margin of 100 is almost four of those.
    EXPECT_NEAR(counts["SOUND_A"], 2000, 100);
    // The sum also proves that no pick came back empty, so the guard never blocked one.
    EXPECT_EQ(counts["SOUND_A"] + counts["SOUND_B"], 3000);
    EXPECT_TRUE(repeated) << "without DONT_REPEAT a pick may repeat";

    std::map<std::string, int> firstPicks;
    for (int round = 0; round < 30; ++round) {
        foley.loadFoley(varied);
        last = pick(varied);
        ++firstPicks[last];
        for (int i = 0; i < 10; ++i) {
            std::string id = pick(varied);
            ASSERT_NE(id, last) << "round " << round << ", pick " << i;
            // An empty pick would differ from the last one and slip through the comparison above.
            ASSERT_FALSE(id.empty());
            last = id;
        }
    }
    EXPECT_EQ(firstPicks.size(), 3u) << "the first pick may be any variation";

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pick(single), "SOUND_C") << "a single variation repeats";
    }
}
