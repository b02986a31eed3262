#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

// A sound decoded once, ready to be played on channels.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    virtual double lengthMs() const = 0;
};

// One playing sound or song. Its completion is reported once, through the runtime's event queue,
// when it plays to its end (not when it is stopped).
class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    // Milliseconds into the sound, counted from the sound's beginning.
    virtual double position() const = 0;
    virtual void stop() = 0;
    virtual double volume() const = 0;
    // 0 (silent) to 1 (full); values outside are clamped.
    virtual void setVolume(double volume) = 0;
    virtual bool playing() const = 0;
    void onComplete(std::function<void()> callback) { mOnComplete = std::move(callback); }

protected:
    std::function<void()> mOnComplete;
};

// A song streamed from a file. Opening starts reading at once; a failure is reported to the
// error callback through the event queue, with the runtime's description.
class MusicStream {
public:
    // Loops of a song that plays until it is stopped.
    static constexpr int FOREVER = -1;

    virtual ~MusicStream() = default;
    // Starts the song at startMs, going round `loops` more times from its first sample without a
    // gap (FOREVER: until stopped, never completing); the position wraps at each turn. Nothing
    // when the runtime refuses (no free channel, or the stream failed).
    virtual std::shared_ptr<AudioChannel> play(double startMs, double volume, int loops) = 0;
    virtual bool failed() const = 0;
    void onError(std::function<void(const std::string&)> callback) { mOnError = std::move(callback); }

protected:
    std::function<void(const std::string&)> mOnError;
};

// The audio services of a backend.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Decodes an embedded sound (WAV or OGG); throws an Error naming the label when it cannot.
    virtual std::shared_ptr<SoundClip> createSound(std::span<const uint8_t> bytes,
                                                   const std::string& label) = 0;
    // Plays a sound from startMs, repeated `loops` more times; nothing when no channel is free.
    virtual std::shared_ptr<AudioChannel> play(const std::shared_ptr<SoundClip>& clip, double startMs,
                                               int loops, double volume) = 0;
    // Opens a song at a path inside the data folder, buffering bufferMs before a start plays.
    virtual std::shared_ptr<MusicStream> openMusic(const std::string& path, double bufferMs) = 0;
    // While held, the songs opened stream nothing yet, so that the files the game needs first have
    // the connection to themselves; a song played meanwhile streams at once, and the release starts
    // the others in the order they were opened. Backends that read songs from local files have
    // nothing to hold.
    void holdSongs(bool held) {
        bool released = mSongsHeld && !held;
        mSongsHeld = held;
        if (released) {
            releaseSongs();
        }
    }
    bool songsHeld() const { return mSongsHeld; }
    // Called once per frame by the runtime, before queued work is delivered.
    virtual void pump() {}
    // Number of channels that play at once at most.
    static constexpr int MAX_CHANNELS = 32;

protected:
    // Starts streaming the songs held back.
    virtual void releaseSongs() {}

private:
    bool mSongsHeld = false;
};

} // namespace platform
