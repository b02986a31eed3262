/*
 * Checks how web sounds and songs keep time in the game and which orders they send to the page.
 * Before the first user gesture channels run silently on the runtime's clock; the gesture then
 * starts what is still playing from its current place. Tests move the fake clock and run a frame,
 * then compare positions, completions and recorded request lines. For songs, the tests also play
 * the page's part by reporting lengths, progress and failures. Clips, songs and channels draw
 * their ids from one sequence, so the numbers in the expected lines depend on the order of
 * creation.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/web/FakePage.h"
#include "platform/web/WebRuntime.h"

using namespace platform;

namespace {

// Clips are silent WAVs at 1 kHz, so the page's offsets read in whole milliseconds.
struct Sound : ::testing::Test {
    // Declared before the runtime, which is built on it and must be destroyed first.
    test::FakePage page;
    WebRuntime runtime{page};
    WebAudio& audio = runtime.webAudio();
    int completions = 0;

    // Makes a new clip for each call, so the first call uses clip 1 and channel 2, the next clip 3
    // and channel 4. The caller must keep the returned channel, because dropping it stops the
    // sound.
    std::shared_ptr<AudioChannel> play(int ms, double startMs = 0, int loops = 0) {
        clips.push_back(audio.createSound(test::silentWav(ms), "clip"));
        auto channel = audio.play(clips.back(), startMs, loops, 0.5);
        channel->onComplete([this] { ++completions; });
        return channel;
    }
    // The whole step is seen by a single frame, however long it is.
    void advance(double ms) {
        page.clock += ms;
        runtime.runFrame();
    }

    // Holds the clips until a test clears them, which is what makes the page release them.
    std::vector<std::shared_ptr<SoundClip>> clips;
};

} // namespace

TEST_F(Sound, BeforeTheFirstGestureSoundsKeepTimeSilently) {
    auto channel = play(100);
    EXPECT_TRUE(page.requested("createClip 1 100"));
    EXPECT_FALSE(page.requestedPrefix("startSound"));
    advance(40);
    EXPECT_EQ(channel->position(), 40);
    advance(70);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->playing());
}

TEST_F(Sound, AtTheUnlockOnlyWhatStillPlaysStartsFromWhereItIs) {
    auto ended = play(100);
    auto halfway = play(300);
    // After 150 ms it has used 80 ms up to the first end and 70 ms of the second pass. That leaves
    // 280 - 150 = 130 ms, the duration expected at the unlock.
    auto looping = play(100, 20, 2); // 80 + 100 + 100 ms in all
    advance(150);
    EXPECT_EQ(completions, 1);
    runtime.userGesture();
    EXPECT_FALSE(page.requestedPrefix("startSound 2 "));
    EXPECT_TRUE(page.requested("startSound 4 clip 3 from 150 for 150 volume 0.5"));
    EXPECT_TRUE(page.requested("startSound 6 clip 5 from 70 for 130 loop volume 0.5"));
    EXPECT_EQ(completions, 1) << "nothing is replayed";
}

TEST_F(Sound, OnceUnlockedChannelsPlayInThePageAndFollowTheGame) {
    runtime.userGesture();
    auto channel = play(100, 0, 1);
    EXPECT_TRUE(page.requested("startSound 2 clip 1 from 0 for 200 loop volume 0.5"));
    // Volumes above 1 are cut to 1 before they reach the page.
    channel->setVolume(2);
    EXPECT_TRUE(page.requested("setVolume 2 1"));
    advance(130);
    // 130 ms into a clip of 100 ms that plays twice: the position counts within the pass.
    EXPECT_EQ(channel->position(), 30);
    channel->stop();
    EXPECT_TRUE(page.requested("stop 2"));
    advance(500);
    EXPECT_EQ(completions, 0) << "a stopped sound does not complete";

    auto dropped = play(100);
    // Letting go of the last reference stops the channel without a call to stop.
    dropped.reset();
    EXPECT_TRUE(page.requested("stop 4"));
    clips.clear();
    EXPECT_TRUE(page.requested("releaseClip 3"));
}

TEST_F(Sound, NoMoreThanTheChannelLimitPlayAtOnce) {
    auto clip = audio.createSound(test::silentWav(100), "clip");
    // Keeps the channels alive, since a dropped one would free its place and the limit would not
    // be reached.
    std::vector<std::shared_ptr<AudioChannel>> channels;
    for (int i = 0; i < AudioDevice::MAX_CHANNELS; ++i) {
        channels.push_back(audio.play(clip, 0, 0, 1));
        ASSERT_TRUE(channels.back());
    }
    EXPECT_FALSE(audio.play(clip, 0, 0, 1));
    // A stopped channel gives up its place at once, with no frame in between.
    channels.back()->stop();
    EXPECT_TRUE(audio.play(clip, 0, 0, 1));
}

TEST_F(Sound, ASongStartsAtItsPositionAtTheUnlockAndFollowsThePage) {
    auto song = audio.openMusic("music/tune one.mp3", 1000);
    ASSERT_TRUE(page.requested("openSong 1 data/music/tune%20one.mp3"));
    auto channel = song->play(500, 0.8, 0);
    channel->onComplete([this] { ++completions; });
    advance(1000);
    EXPECT_EQ(channel->position(), 1500);
    // The length arrives after play has begun; until then the song has no known end to complete
    // at.
    audio.songLength(1, 3000);
    runtime.userGesture();
    EXPECT_TRUE(page.requested("startSong 2 song 1 from 1500 volume 0.8"));
    // The element took 200 ms to start: the song's time follows it.
    advance(200);
    // The clock alone would give 1700 ms. The page's report sets it back to 1500, so the end at
    // 3000 lies 1500 ms ahead.
    audio.songPlaying(2, 1500);
    EXPECT_EQ(channel->position(), 1500);
    advance(1499);
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(page.requested("stop 2"));
}

// Held songs leave the connection to the files the game waits for: none streams until the release,
// except one that is played, and each starts streaming once.
TEST_F(Sound, HeldSongsStreamWhenReleasedOrPlayed) {
    auto opened = [this] {
        std::vector<std::string> songs;
        std::copy_if(page.requests.begin(), page.requests.end(), std::back_inserter(songs),
                     [](const std::string& r) { return r.starts_with("openSong"); });
        return songs;
    };
    audio.holdSongs(true);
    auto first = audio.openMusic("music/first.mp3", 1000);
    auto second = audio.openMusic("music/second.mp3", 1000);
    auto third = audio.openMusic("music/third.mp3", 1000);
    EXPECT_TRUE(opened().empty());
    auto channel = second->play(0, 1, 0);
    EXPECT_EQ(opened(), (std::vector<std::string>{"openSong 2 data/music/second.mp3"}));
    // Dropped while still held, so the release has nothing to open for it.
    third.reset();
    audio.holdSongs(false);
    EXPECT_EQ(opened(), (std::vector<std::string>{"openSong 2 data/music/second.mp3",
                                                  "openSong 1 data/music/first.mp3"}));
    auto later = audio.openMusic("music/later.mp3", 1000);
    EXPECT_EQ(opened().size(), 3u);
    // The number is 5 because the channel of the second song took 4.
    EXPECT_EQ(opened().back(), "openSong 5 data/music/later.mp3");
}

TEST_F(Sound, ASongThatFailsReportsOnceAndGoesSilent) {
    auto song = audio.openMusic("music/missing.mp3", 1000);
    std::vector<std::string> errors;
    song->onError([&](const std::string& e) { errors.push_back(e); });
    runtime.userGesture();
    auto channel = song->play(0, 1, 0);
    channel->onComplete([this] { ++completions; });
    audio.songLength(1, 100);
    audio.songFailed(1, "cannot load (not found or not an MP3)");
    audio.songFailed(1, "again");
    // The failure waits for the next frame to be reported, and the second one is ignored.
    EXPECT_TRUE(errors.empty());
    advance(500);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Music music/missing.mp3: cannot load (not found or not an MP3)"}));
    // 500 ms is well past the reported length of 100, yet a failed song doesn't count as
    // completed.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(song->play(0, 1, 0));

    auto escape = audio.openMusic("../music/x.mp3", 1000);
    escape->onError([&](const std::string& e) { errors.push_back(e); });
    advance(10);
    EXPECT_EQ(errors.back(), "Music ../music/x.mp3: refused, the path leaves the data folder");
    EXPECT_FALSE(page.requestedPrefix("openSong 4"));
}

TEST_F(Sound, ALoopingSongGoesRoundInThePageAndKeepsItsPassAcrossAStall) {
    runtime.userGesture();
    auto song = audio.openMusic("music/tune.mp3", 1000);
    audio.songLength(1, 1000);
    auto channel = song->play(800, 1, MusicStream::FOREVER);
    channel->onComplete([this] { ++completions; });
    EXPECT_TRUE(page.requested("startSong 2 song 1 from 800 loop volume 1"));
    advance(2500);
    // 800 + 2500 = 3300 ms, which is 300 ms into a pass of 1000.
    EXPECT_EQ(channel->position(), 300);
    // The element stalled a moment in the third pass and goes on from 250 ms.
    audio.songPlaying(2, 250);
    EXPECT_EQ(channel->position(), 250);
    advance(10);
    EXPECT_EQ(channel->position(), 260);
    advance(60000);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(page.requested("stop 2"));
}
