/*
 * Covers the life of a sound from its descriptor to the end of its last play. Playing decodes the
 * resource on first use, takes an instance from a pool and gives it a device channel; running
 * frames moves the clock and reports ends. An instance is dead once it has no plays left, was
 * stopped or got no channel, and its object may then be handed out again. Pausing gives the
 * channel up and resuming takes a new one, which is what the mute and late-end cases build on.
 */
#include "framework/resources/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/resources/ResourceManager.h"
#include "framework/resources/sound/AudioFixture.h"
#include "framework/resources/sound/SoundData.h"
#include "framework/resources/sound/SoundDescriptor.h"
#include "framework/resources/sound/SoundInst.h"

using framework::SoundInst;

using hixtest::errorOf;

namespace {

// The two lengths serve different needs: 100 ms ends within a single frame of the tests, 1000 ms
// keeps sounds running side by side.
class SoundTest : public hixtest::AudioFixture {
protected:
    SoundTest() {
        addSound("SOUND_SHORT", 100);
        addSound("SOUND_LONG", 1000);
    }
};

} // namespace

TEST_F(SoundTest, SoundsAreDecodedOnceAndMissingOnesNamed) {
    auto& resources = app->resourceManager();
    sounds().playSound("SOUND_SHORT");
    auto data = std::dynamic_pointer_cast<framework::SoundData>(resources.getResource("SOUND_SHORT"));
    ASSERT_TRUE(data) << "the data replaces the descriptor under the same id";
    sounds().playSound("SOUND_SHORT");
    EXPECT_EQ(resources.getResource("SOUND_SHORT"), data);
    // One reference for each play, both on the same decoded data.
    EXPECT_EQ(data->mRefCount, 2);

    resources.setResource("IMAGE_SEEDS", std::make_shared<framework::ResourceObject>());
    EXPECT_EQ(errorOf([&] { sounds().playSound("SOUND_NONE"); }), "Sound 'SOUND_NONE' is not loaded.");
    // A resource of another type under the id is treated like a missing one.
    EXPECT_EQ(errorOf([&] { sounds().getNumPlaying("IMAGE_SEEDS"); }), "Sound 'IMAGE_SEEDS' is not loaded.");

    resources.setResource("SOUND_BAD",
                          std::make_shared<framework::SoundDescriptor>(std::vector<uint8_t>{1, 2}));
    EXPECT_NE(errorOf([&] { sounds().playSound("SOUND_BAD"); }).find("SOUND_BAD"), std::string::npos);
    EXPECT_TRUE(std::dynamic_pointer_cast<framework::SoundDescriptor>(resources.getResource("SOUND_BAD")))
        << "a sound that fails to decode leaves its descriptor in place";
}

TEST_F(SoundTest, PoolHandsOutTheFirstDeadInstance) {
    SoundInst& first = sounds().playSound("SOUND_SHORT");
    SoundInst& second = sounds().playSound("SOUND_SHORT");
    EXPECT_NE(&first, &second);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_SHORT"), 2);
    // A frame as long as the sound is enough to end it.
    runtime->frame(100);
    EXPECT_TRUE(first.isDead());
    EXPECT_TRUE(second.isDead());
    EXPECT_EQ(sounds().getNumPlaying("SOUND_SHORT"), 0);

    // Both instances are dead, and the search starts from the front of the pool, so the old
    // reference now names the new play. The next request finds the first one busy and gets the
    // second.
    EXPECT_EQ(&sounds().playSound("SOUND_SHORT"), &first);
    SoundInst& none = sounds().playSound("SOUND_SHORT", 0);
    EXPECT_EQ(&none, &second);
    EXPECT_TRUE(none.isDead()) << "a count of 0 plays nothing";
    EXPECT_EQ(sounds().getNumPlaying("SOUND_SHORT"), 1);
}

TEST_F(SoundTest, PlayCountsRunBackToBack) {
    struct Case {
        double numPlays;
        // Fractions of a play are dropped, so 2.7 gives 2 plays.
        int plays;
    } cases[] = {{1, 1}, {3, 3}, {2.7, 2}};
    for (const auto& c : cases) {
        SoundInst& inst = sounds().playSound("SOUND_SHORT", c.numPlays);
        for (int i = 0; i < c.plays; ++i) {
            ASSERT_FALSE(inst.isDead()) << c.numPlays << ", play " << i + 1;
            EXPECT_DOUBLE_EQ(inst.channel()->position(), 0) << "each play starts from the beginning";
            // The frame that ends one play also starts the next, so the following check finds
            // position 0 with no gap in between.
            runtime->frame(100);
        }
        EXPECT_TRUE(inst.isDead()) << c.numPlays;
    }

    // A negative count repeats without end; after ten full lengths only stopAll finishes it.
    SoundInst& endless = sounds().playSound("SOUND_SHORT", -1);
    for (int i = 0; i < 10; ++i) {
        runtime->frame(100);
    }
    EXPECT_FALSE(endless.isDead());
    sounds().stopAll();
    EXPECT_TRUE(endless.isDead());
    EXPECT_EQ(sounds().getNumPlaying("SOUND_SHORT"), 0);
}

TEST_F(SoundTest, NoFreeChannelKillsThePlay) {
    // No frame runs in this test, so each of the long sounds keeps its channel. The play beyond
    // the limit still returns an instance, but a dead one that is not counted.
    for (int i = 0; i < platform::AudioDevice::MAX_CHANNELS; ++i) {
        ASSERT_FALSE(sounds().playSound("SOUND_LONG").isDead());
    }
    EXPECT_TRUE(sounds().playSound("SOUND_LONG").isDead());
    EXPECT_EQ(sounds().getNumPlaying("SOUND_LONG"), platform::AudioDevice::MAX_CHANNELS);
}

TEST_F(SoundTest, PausedSoundsContinueWhereTheyStoppedAndOutlastStopAll) {
    SoundInst& paused = sounds().playSound("SOUND_LONG");
    runtime->frame(300);
    sounds().pauseAll();
    EXPECT_EQ(paused.channel(), nullptr);
    SoundInst& playing = sounds().playSound("SOUND_LONG");
    // These 500 ms must not count for the paused sound: it resumes at 300, reaches 999 after 699
    // ms more and ends with the last one.
    runtime->frame(500);
    EXPECT_EQ(sounds().getNumPlaying("SOUND_LONG"), 2) << "a paused sound still counts";

    sounds().stopAll();
    EXPECT_TRUE(playing.isDead());
    EXPECT_FALSE(paused.isDead()) << "a paused sound has no channel to stop";
    sounds().resumeAll();
    ASSERT_NE(paused.channel(), nullptr);
    EXPECT_DOUBLE_EQ(paused.channel()->position(), 300);
    runtime->frame(699);
    EXPECT_FALSE(paused.isDead());
    runtime->frame(1);
    EXPECT_TRUE(paused.isDead());
}

TEST_F(SoundTest, MuteSilencesRunningPausedAndNewSounds) {
    SoundInst& paused = sounds().playSound("SOUND_LONG");
    sounds().pauseAll();
    SoundInst& running = sounds().playSound("SOUND_LONG");
    // Three cases are needed because the volume reaches a channel in different ways: a running one
    // is changed in place, while new and resumed sounds get a new channel that must start silent.
    sounds().mute();
    EXPECT_TRUE(sounds().isMuted());
    EXPECT_EQ(running.channel()->volume(), 0);
    SoundInst& fresh = sounds().playSound("SOUND_LONG");
    EXPECT_EQ(fresh.channel()->volume(), 0);

    sounds().resumeAll();
    EXPECT_EQ(paused.channel()->volume(), 0);

    sounds().unmute();
    EXPECT_EQ(running.channel()->volume(), 1);
    EXPECT_EQ(fresh.channel()->volume(), 1);
    EXPECT_EQ(paused.channel()->volume(), 1);

    // With the master mute set, unmute lifts only the sound manager's own switch, and the volume
    // stays 0.
    app->mMasterMute = true;
    sounds().mute();
    sounds().unmute();
    EXPECT_TRUE(sounds().isMuted()) << "the host page's mute outlasts the sound switch";
    EXPECT_EQ(running.channel()->volume(), 0);
}

TEST_F(SoundTest, AnEndReportedForAChannelSinceReplacedIsIgnored) {
    SoundInst& inst = sounds().playSound("SOUND_SHORT");
    // A pause and a resume from the host page, queued before the frame in which the sound ends.
    runtime->queue().post([&] { sounds().pauseAll(); });
    runtime->queue().post([&] { sounds().resumeAll(); });
    runtime->frame(100);
    EXPECT_FALSE(inst.isDead()) << "the end of the first channel does not end the resumed one";
    ASSERT_NE(inst.channel(), nullptr);
    // The resumed channel took over a position at the end of the sound, so its own end arrives in
    // the next frame although no time passes.
    runtime->frame(0);
    EXPECT_TRUE(inst.isDead());
}
