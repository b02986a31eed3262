/*
 * Tests which song is current, which channel plays it and how loudly, moving time by hand in ticks
 * of 10 ms. The fixture writes small MP3 files, registers them and offers short readers of the
 * music manager's state. The tests then play, fade, pause, mute and tick, and look at the current
 * id and at the channel. Those two are separate: a paused or refused song stays current while its
 * channel is null. Sounds come in where they compete with the music for channels or share the
 * shell's pause and mute.
 */
#include "framework/resources/music/MusicManager.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/Log.h"

#include "framework/resources/music/MusicId.h"
#include "framework/resources/sound/AudioFixture.h"
#include "framework/resources/sound/SoundInst.h"
#include "framework/resources/sound/SoundManager.h"

using framework::MusicId;

using hixtest::errorOf;

namespace {

// The tests compare ids by address, as in getPlayingId() == &A, so the id members have to live as
// long as the manager may report them.
class MusicTest : public hixtest::AudioFixture {
protected:
    static constexpr int SONG_FRAMES = 100;
    static constexpr int SHORT_FRAMES = 10;

    // The files are written before they are registered, since a song whose file cannot be opened
    // stays silent. The short song lets a test reach its end in few ticks; the others have ten
    // times its frames.
    MusicTest() {
        for (const char* name : {"a", "b", "d"}) {
            dir.write(std::string("music/") + name + ".mp3", hixtest::mp3Song(SONG_FRAMES));
        }
        dir.write("music/short.mp3", hixtest::mp3Song(SHORT_FRAMES));
        music().registerMusic(A, "music/a.mp3");
        music().registerMusic(B, "music/b.mp3");
        music().registerMusic(D, "music/d.mp3");
        music().registerMusic(SHORT, "music/short.mp3");
        addSound("SOUND_SHORT", 100);
    }

    const platform::AudioChannel* channel() { return music().getPlayingChannel(); }
    // Reads through channel(), which is null while no song has a channel, so a test calls this and
    // position() only when one is there.
    double volume() { return channel()->volume(); }
    double position() { return channel()->position(); }
    // Takes every channel of the device with sounds of 100 ms.
    void takeAllChannels() {
        // Callers pause the music first, which gives its channel back; otherwise the last of these
        // sounds would find none left.
        for (int i = 0; i < platform::AudioDevice::MAX_CHANNELS; ++i) {
            ASSERT_FALSE(sounds().playSound("SOUND_SHORT").isDead());
        }
    }

    MusicId A{"MUSIC_A"};
    MusicId B{"MUSIC_B"};
    MusicId D{"MUSIC_D"};
    MusicId SHORT{"MUSIC_SHORT"};
};

} // namespace

TEST_F(MusicTest, RegistrationAndPlayErrorsLeaveTheCurrentSong) {
    EXPECT_EQ(music().getPlayingId(), nullptr);
    EXPECT_EQ(errorOf([&] { music().registerMusic(A, "music/b.mp3"); }),
              "Music is already registered to id 'MUSIC_A'");
    music().playMusic(A);
    MusicId unknown("MUSIC_X");
    // This refusal comes while A is playing, which is how the test sees that a failed play changes
    // nothing.
    EXPECT_EQ(errorOf([&] { music().playMusic(unknown); }),
              "Cannot play unregistered music with id 'MUSIC_X'");
    EXPECT_EQ(music().getPlayingId(), &A);
    EXPECT_TRUE(channel()->playing());

    music().stopMusic(B);
    EXPECT_EQ(music().getPlayingId(), nullptr) << "stopMusic stops the current song whatever the id";
    EXPECT_EQ(channel(), nullptr);
}

TEST_F(MusicTest, UnreadableSongIsLoggedAndStaysSilent) {
    // A folder in the song's place opens but fails at its first read.
    std::filesystem::create_directories(dir.path() / "music" / "folder.mp3");
    dir.write("music/text.mp3", "not a song");
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {
        {"music/none.mp3", "cannot open music/none.mp3"},
        {"music/folder.mp3", "cannot read music/folder.mp3 (Is a directory)"},
        {"music/text.mp3", "Music music/text.mp3: no MP3 frame found"},
    };
    // A deque keeps the address of each id when more are added. A vector could move them while the
    // manager still reports an earlier one.
    std::deque<MusicId> ids;
    for (const Case& c : cases) {
        platform::log::Capture log;
        const MusicId& broken = ids.emplace_back(std::string("MUSIC_BROKEN_") + c.file);
        // Registering succeeds even when the file is missing or unreadable. The failure shows only
        // in the log, as exactly one entry by the end of the next tick.
        EXPECT_TRUE(music().registerMusic(broken, c.file)) << c.file;
        ticks(1);
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{std::string("[ERROR]: Unable to load music.\n") + c.logged});

        music().playMusic(broken);
        ticks(3);
        EXPECT_EQ(music().getPlayingId(), &broken) << c.file;
        EXPECT_EQ(channel(), nullptr) << c.file;
        music().playMusic(A);
        EXPECT_TRUE(channel()->playing()) << c.file << ": the other songs play on";
    }
}

TEST_F(MusicTest, FadeEndsByStartingTheQueuedSong) {
    music().playMusic(A, true, 50);
    ASSERT_EQ(music().getPlayingId(), &A) << "with no song current a fade starts at once";
    ticks(10);
    music().playMusic(B, true, 50);
    // Each tick takes one fiftieth off: after tick 1 the volume is 49/50, after tick 49 it is
    // 1/50, and tick 50 hands over to B.
    for (int tick = 1; tick < 50; ++tick) {
        ticks(1);
        ASSERT_EQ(music().getPlayingId(), &A);
        ASSERT_DOUBLE_EQ(volume(), (50 - tick) / 50.0) << "tick " << tick;
    }
    ticks(1);
    EXPECT_EQ(music().getPlayingId(), &B);
    EXPECT_DOUBLE_EQ(position(), 0);
    EXPECT_DOUBLE_EQ(volume(), 1);

    ticks(20);
    // B is 20 ticks, or 200 ms, into its song here, so a position of 0 after the fade can only
    // come from a new start.
    music().playMusic(B, true, 10);
    ticks(10);
    EXPECT_EQ(music().getPlayingId(), &B);
    EXPECT_DOUBLE_EQ(position(), 0) << "fading to the current song starts it again";

    music().playMusic(A, true, 20);
    ticks(10);
    // The fade towards A is at 10 of its 20 ticks when D takes over. D starts at full volume, but
    // the next tick applies the fade's 9 remaining ticks to it, and A still follows at the end.
    music().playMusic(D);
    EXPECT_EQ(music().getPlayingId(), &D);
    EXPECT_DOUBLE_EQ(volume(), 1);
    ticks(1);
    EXPECT_DOUBLE_EQ(volume(), 9 / 20.0) << "a song started without fade fades with the running one";
    ticks(9);
    EXPECT_EQ(music().getPlayingId(), &A);
}

TEST_F(MusicTest, PauseKeepsThePositionAndTheLoop) {
    music().playMusic(SHORT);
    ticks(10);
    music().pauseMusic();
    EXPECT_EQ(channel(), nullptr);
    EXPECT_EQ(music().getPlayingId(), &SHORT);
    ticks(20);
    music().resumeMusic();
    const platform::AudioChannel* resumed = channel();
    // The 10 ticks before the pause make 100 ms; the 20 ticks during it add nothing.
    EXPECT_DOUBLE_EQ(position(), 100);
    music().resumeMusic();
    EXPECT_EQ(channel(), resumed) << "resuming a playing song changes nothing";

    double rest = hixtest::mp3LengthMs(SHORT_FRAMES) - 100;
    // The cast rounds down and the added 1 carries the song past its end: a rest of 161 ms would
    // take 17 ticks, or 170 ms, and leave the song 9 ms into its next pass.
    int steps = static_cast<int>(rest / 10) + 1;
    ticks(steps);
    EXPECT_TRUE(channel()->playing());
    EXPECT_EQ(channel(), resumed) << "the song goes round on its channel";
    EXPECT_NEAR(position(), 10 * steps - rest, 1e-9) << "the song looped at its end without a gap";

    music().playMusic(SHORT, false);
    ticks(static_cast<int>(hixtest::mp3LengthMs(SHORT_FRAMES) / 10) + 1);
    EXPECT_EQ(music().getPlayingId(), &SHORT);
    EXPECT_FALSE(channel()->playing());
    music().resumeMusic();
    EXPECT_FALSE(channel()->playing()) << "a song played once is not started again";
}

TEST_F(MusicTest, ALoopingSongKeepsItsChannelAndWrapsItsPosition) {
    const double length = hixtest::mp3LengthMs(SHORT_FRAMES);
    music().playMusic(SHORT);
    const platform::AudioChannel* looping = channel();
    for (int tick = 1; tick <= 100; ++tick) {
        ticks(1);
        ASSERT_EQ(channel(), looping) << "tick " << tick;
        ASSERT_TRUE(looping->playing()) << "tick " << tick;
        ASSERT_NEAR(position(), std::fmod(10.0 * tick, length), 1e-9) << "tick " << tick;
    }
    // Paused in its fourth pass, it resumes where it stood.
    double at = position();
    music().pauseMusic();
    ticks(7);
    music().resumeMusic();
    EXPECT_NEAR(position(), at, 1e-9);
}

TEST_F(MusicTest, NothingIsHeardWhilePaused) {
    music().playMusic(A);
    music().playMusic(B, true, 50);
    // These 10 ticks and the 40 spent paused make up the 50 of the fade, so the fade counts down
    // through a pause.
    ticks(10);
    music().pauseMusic();
    ticks(40);
    EXPECT_EQ(music().getPlayingId(), &B) << "the fade still ends on time";
    EXPECT_EQ(channel(), nullptr);
    music().resumeMusic();
    ASSERT_NE(channel(), nullptr);
    EXPECT_DOUBLE_EQ(position(), 0);
    EXPECT_DOUBLE_EQ(volume(), 1);

    music().pauseMusic();
    takeAllChannels();
    music().resumeMusic();
    EXPECT_EQ(channel(), nullptr) << "refused";
    // The sounds last 100 ms, so after 9 ticks they still hold the channels, and the tenth tick
    // frees them.
    ticks(9);
    EXPECT_EQ(channel(), nullptr);
    ticks(1);
    ASSERT_NE(channel(), nullptr) << "retried once the sounds freed their channels";
    ticks(5);

    music().pauseMusic();
    takeAllChannels();
    music().resumeMusic();
    music().pauseMusic();
    // Twice the length of the sounds, so channels are free again well before the end and only the
    // pause holds the song back. It later goes on at 50 ms, from the 5 ticks heard above.
    ticks(20);
    EXPECT_EQ(channel(), nullptr) << "the retry waits while paused";
    music().resumeMusic();
    ASSERT_NE(channel(), nullptr);
    EXPECT_DOUBLE_EQ(position(), 50);
}

TEST_F(MusicTest, MuteHoldsThroughFadesAndUnmuteRestoresFullVolume) {
    music().playMusic(A);
    music().playMusic(B, true, 50);
    ticks(10);
    music().mute();
    ticks(1);
    EXPECT_DOUBLE_EQ(volume(), 0) << "the fade leaves a muted song silent";
    ticks(39);
    EXPECT_EQ(music().getPlayingId(), &B);
    EXPECT_DOUBLE_EQ(volume(), 0) << "the queued song starts silent";
    music().unmute();
    EXPECT_DOUBLE_EQ(volume(), 1);

    music().playMusic(A, true, 50);
    music().mute();
    // The fade runs on unheard: 25 of 50 ticks leave 25/50 = 0.5 once the mute is lifted.
    ticks(25);
    music().unmute();
    EXPECT_DOUBLE_EQ(volume(), 0.5) << "the fading song keeps its fade";
    ticks(25);
    EXPECT_DOUBLE_EQ(volume(), 1) << "the next song starts at full volume";
    music().playMusic(D);
    EXPECT_DOUBLE_EQ(volume(), 1);

    // With the master mute set, unmute() does not lift the mute and the volume stays 0.
    app->mMasterMute = true;
    music().mute();
    music().unmute();
    EXPECT_TRUE(music().isMuted());
    EXPECT_DOUBLE_EQ(volume(), 0);
}

TEST_F(MusicTest, ShellPausesAndMutesMusicAndSoundsTogether) {
    music().playMusic(A);
    framework::SoundInst& sound = sounds().playSound("SOUND_SHORT");

    // This mute passes true as its second argument, and a plain toggleMute(false) does not lift
    // it. The call that passes true again does.
    app->toggleMute(true, true);
    app->toggleMute(false);
    EXPECT_TRUE(music().isMuted());
    EXPECT_TRUE(sounds().isMuted());
    EXPECT_DOUBLE_EQ(volume(), 0);
    EXPECT_DOUBLE_EQ(sound.channel()->volume(), 0);
    app->toggleMute(false, true);
    EXPECT_FALSE(music().isMuted());
    EXPECT_FALSE(sounds().isMuted());
    EXPECT_DOUBLE_EQ(volume(), 1);
    EXPECT_DOUBLE_EQ(sound.channel()->volume(), 1);

    // Song and sound both reach 50 ms, halfway through the 100 ms sound, so both still have
    // something to resume. The 20 ticks of the pause must not be added to either.
    ticks(5);
    app->togglePause(true);
    EXPECT_EQ(channel(), nullptr);
    EXPECT_EQ(sound.channel(), nullptr);
    ticks(20);
    app->togglePause(false);
    EXPECT_DOUBLE_EQ(position(), 50);
    EXPECT_DOUBLE_EQ(sound.channel()->position(), 50);
}
