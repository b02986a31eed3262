#pragma once

#include <functional>

namespace platform {

// The time of one playing sound on a clock: where in the sound it started, how often it repeats,
// and so where it stands now and when it ends. A length not known yet (NaN, a song whose stream
// has not told it) runs on without an end until it is set.
class ChannelClock {
public:
    // loops: repeats after the first pass; negative repeats for ever, without an end.
    ChannelClock(std::function<double()> clock, double lengthMs, double startMs, int loops);

    // Milliseconds into the sound; its length once it has ended.
    double position() const;
    bool playing() const { return mPlaying; }
    // Milliseconds of playing left (the repeats included).
    double remaining() const { return total() - elapsed(); }
    double length() const { return mLength; }
    void stop();
    // True once, when the sound has played to its end.
    bool takeCompletion();
    // The sound really stands at positionMs now: the time follows it from here, in the pass
    // nearest to the one the clock is in.
    void anchor(double positionMs);
    // Sets a length that was not known.
    void setLength(double lengthMs);

private:
    double total() const;
    double elapsed() const;

    std::function<double()> mClock;
    double mLength;
    double mStart;
    int mLoops;
    double mStartedAt;
    double mStoppedElapsed = 0;
    bool mPlaying = true;
};

} // namespace platform
