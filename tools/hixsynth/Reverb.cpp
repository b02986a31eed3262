/*
 * Turns a mono signal into wet stereo, one sample per call, as a room reverb or a ping-pong echo.
 * Delays are circular buffers: the oldest cell is read, then overwritten, so a buffer's length is
 * its delay. State carries over between calls, so samples must be fed in order.
 */
#include "hixsynth/Reverb.h"

#include <algorithm>
#include <cmath>

namespace hixsynth {

namespace {

constexpr int kCombDelays[] = {1123, 1201, 1289, 1361, 1433, 1511};
constexpr int kAllPassDelays[] = {557, 443, 347};
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.05;

size_t scaled(int samples, double sampleRate) {
    // The delays are tuned for 44100 Hz: at 48000, 1123 becomes 1222. At least one cell remains,
    // as the position is taken modulo the length.
    return std::max<size_t>(1, static_cast<size_t>(std::lround(samples * sampleRate / 44100.0)));
}

} // namespace

// Feedback runs from 0.70 to 0.97, staying below 1 so the combs die away.
Reverb::Reverb(double size, double sampleRate) : mFeedback(0.70 + 0.27 * std::clamp(size, 0.0, 1.0)) {
    for (int side = 0; side < 2; ++side) {
        for (int d : kCombDelays) {
            Comb c;
            c.line.assign(scaled(d + side * kStereoSpread, sampleRate), 0.0);
            mCombs[side].push_back(std::move(c));
        }
        for (int d : kAllPassDelays) {
            AllPass a;
            a.line.assign(scaled(d + side * kStereoSpread, sampleRate), 0.0);
            mAllPasses[side].push_back(std::move(a));
        }
    }
}

double Reverb::run(Comb& c, double in, double feedback, double damp) {
    double out = c.line[c.pos];
    // A low-pass inside the loop makes high frequencies fade faster than low ones.
    c.low = out * (1.0 - damp) + c.low * damp;
    c.line[c.pos] = in + c.low * feedback;
    c.pos = (c.pos + 1) % c.line.size();
    return out;
}

double Reverb::run(AllPass& a, double in) {
    double delayed = a.line[a.pos];
    a.line[a.pos] = in + delayed * 0.5;
    a.pos = (a.pos + 1) % a.line.size();
    return delayed - in;
}

void Reverb::process(double in, double& outL, double& outR) {
    double out[2];
    for (int side = 0; side < 2; ++side) {
        double sum = 0;
        for (Comb& c : mCombs[side]) {
            sum += run(c, in * kInputGain, mFeedback, mDamp);
        }
        for (AllPass& a : mAllPasses[side]) {
            sum = run(a, sum);
        }
        out[side] = sum;
    }
    outL = out[0];
    outR = out[1];
}

Echo::Echo(double delaySeconds, double feedback, double sampleRate)
    : mLeft(std::max<size_t>(1, static_cast<size_t>(std::lround(delaySeconds * sampleRate))), 0.0),
      mRight(mLeft.size(), 0.0), mFeedback(feedback) {}

void Echo::process(double in, double& outL, double& outR) {
    double l = mLeft[mPos];
    double r = mRight[mPos];
    mLow += 0.45 * (r - mLow);
    // Input enters on the left alone; the right line gets the left's output and returns it
    // filtered. With feedback 0.5 the repeats start at 1 on the left, 0.5 on the right, then at
    // most 0.25 on the left.
    mLeft[mPos] = in + mFeedback * mLow;
    mRight[mPos] = mFeedback * l;
    mPos = (mPos + 1) % mLeft.size();
    outL = l;
    outR = r;
}

} // namespace hixsynth
