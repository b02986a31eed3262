/*
 * Derives a sound's position, remaining time and end from one difference: the clock now minus
 * mStartedAt, the reading at which its play would have begun. A correction therefore moves
 * mStartedAt instead of storing a position. Once stop or takeCompletion ends play, the time is
 * frozen in mStoppedElapsed and the clock no longer matters.
 */
#include "platform/ChannelClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

ChannelClock::ChannelClock(std::function<double()> clock, double lengthMs, double startMs, int loops)
    : mClock(std::move(clock)), mLength(lengthMs), mStart(std::isnan(startMs) ? 0 : std::max(startMs, 0.0)),
      mLoops(loops), mStartedAt(mClock()) {
    if (!std::isnan(mLength)) {
        mStart = std::min(mStart, mLength);
    }
}

double ChannelClock::total() const {
    if (mLoops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // Only the first pass begins at mStart. A 1000 ms sound started at 200 with 2 loops lasts 800
    // + 2000 = 2800 ms.
    return (mLength - mStart) + mLoops * mLength;
}

double ChannelClock::elapsed() const {
    double e = std::max(mPlaying ? mClock() - mStartedAt : mStoppedElapsed, 0.0);
    return std::isnan(mLength) ? e : std::min(e, total());
}

double ChannelClock::position() const {
    if (std::isnan(mLength)) {
        return mStart + elapsed();
    }
    if (mLength <= 0) {
        return 0;
    }
    double e = elapsed();
    if (e >= total()) {
        return mLength;
    }
    return std::fmod(mStart + e, mLength);
}

void ChannelClock::stop() {
    if (mPlaying) {
        // Read before mPlaying clears, since elapsed() then answers with mStoppedElapsed itself.
        mStoppedElapsed = elapsed();
        mPlaying = false;
    }
}

bool ChannelClock::takeCompletion() {
    if (!mPlaying || std::isnan(mLength) || mClock() - mStartedAt < total()) {
        return false;
    }
    mStoppedElapsed = total();
    mPlaying = false;
    return true;
}

void ChannelClock::anchor(double positionMs) {
    if (!mPlaying || std::isnan(positionMs)) {
        return;
    }
    double e = std::max(positionMs, 0.0) - mStart;
    if (mLoops != 0 && mLength > 0) {
        // A looping sound reports its place within the pass: count the passes the clock has made.
        double passes = std::max(0.0, std::round((elapsed() - e) / mLength));
        // With a length of 1000, a start of 0 and 2100 elapsed, a reported 50 gives round(2.05) =
        // 2 passes, so e becomes 2050.
        e += (mLoops > 0 ? std::min(passes, static_cast<double>(mLoops)) : passes) * mLength;
    }
    mStartedAt = mClock() - e;
}

void ChannelClock::setLength(double lengthMs) {
    if (std::isnan(mLength) && lengthMs >= 0) {
        mLength = lengthMs;
        mStart = std::min(mStart, mLength);
    }
}

} // namespace platform
