/*
 * Produces a layer's raw signal one sample per call, as detuned periodic waves, noise or a plucked
 * string. Oscillator phases count cycles from 0 up to 1; next reads the shape at the current
 * phase, then advances it. The sources hold references to the layer spec or the random generator,
 * so those must outlive them. Since draws share the caller's generator, changing their number or
 * order changes what a given seed sounds like.
 */
#include "hixsynth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hixsynth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double wrap(double phase) {
    return phase - std::floor(phase);
}

// Correction of a unit step at phase 0 for a phase increment dt.
double polyBlep(double t, double dt) {
    // Just after the edge the value climbs from -1 to 0, just before it from 0 to 1, and farther
    // than dt away it is 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(const LayerSpec& spec, Rng& rng, double sampleRate)
    : mSpec(spec), mSampleRate(sampleRate) {
    int count = spec.unison;
    for (int i = 0; i < count; ++i) {
        Copy copy;
        if (count > 1) {
            // Spreads the copies evenly about the played pitch: three copies at 20 cents get -10,
            // 0 and +10. The division by count - 1 is why a single copy skips this branch.
            double cents = spec.unisonCents * (static_cast<double>(i) / (count - 1) - 0.5);
            copy.ratio = std::pow(2.0, cents / 1200.0);
            // Random phases keep the copies from starting in step and piling up into one peak.
            copy.phase = i == 0 ? 0.0 : rng.uniform();
        }
        mCopies.push_back(copy);
    }
    // Copies with unrelated phases add in power, so four copies are halved, not quartered.
    mCopyScale = 1.0 / std::sqrt(static_cast<double>(count));
    double sum = 0;
    for (double a : spec.harmonics) {
        sum += a;
    }
    mHarmonicScale = sum > 0 ? 1.0 / sum : 1.0;
}

double Oscillator::shape(double phase, double dt, double freqHz, double fmIndex, double modPhase) const {
    switch (mSpec.wave) {
    case Wave::Sine: {
        // The FM index is in radians while phase is in cycles, hence the division by two pi.
        double p = phase + (mSpec.fmRatio > 0 ? fmIndex * std::sin(kTwoPi * modPhase) / kTwoPi : 0.0);
        if (mSpec.harmonics.empty()) {
            return std::sin(kTwoPi * p);
        }
        double v = 0;
        for (size_t k = 0; k < mSpec.harmonics.size(); ++k) {
            // Stops partials short of half the sample rate, where they would alias: at 48000 Hz
            // the limit is 21600, so a 5000 Hz tone keeps four. The scale still counts the dropped
            // ones, so the rest do not get louder.
            if (freqHz * static_cast<double>(k + 1) >= 0.45 * mSampleRate) {
                break;
            }
            v += mSpec.harmonics[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * p);
        }
        return v * mHarmonicScale;
    }
    case Wave::Triangle:
        // The 0.75 offset starts the wave at 0 and rising, with its peak at phase 0.25.
        return 4.0 * std::abs(wrap(phase + 0.75) - 0.5) - 1.0;
    case Wave::Saw: {
        // Shifted by half a cycle, so the wave starts at 0 and its jump falls at phase 0.5.
        double t = wrap(phase + 0.5);
        return 2.0 * t - 1.0 - polyBlep(t, dt);
    }
    case Wave::Square:
    case Wave::Pulse: {
        double w = mSpec.wave == Wave::Square ? 0.5 : mSpec.pulseWidth;
        double v = phase < w ? 1.0 : -1.0;
        // The rising edge sits at phase 0 and the falling one at w, so the second correction is
        // shifted by w and subtracted.
        v += polyBlep(phase, dt);
        v -= polyBlep(wrap(phase + 1.0 - w), dt);
        return v - (2.0 * w - 1.0); // remove the pulse's own offset
    }
    case Wave::Noise:
    case Wave::Pluck:
        break;
    }
    return 0.0;
}

double Oscillator::next(double freqHz, double fmIndex) {
    double out = 0;
    for (Copy& copy : mCopies) {
        double f = freqHz * copy.ratio;
        // Above 0.5 the two correction windows of polyBlep would overlap.
        double dt = std::min(f / mSampleRate, 0.5);
        out += shape(copy.phase, dt, f, fmIndex, copy.modPhase);
        copy.phase = wrap(copy.phase + dt);
        copy.modPhase = wrap(copy.modPhase + f * mSpec.fmRatio / mSampleRate);
    }
    return out * mCopyScale;
}

double NoiseSource::pitched(double rateHz) {
    mPhase += rateHz / mSampleRate;
    // A rate above the sample rate crosses several levels in one sample, so this may draw more
    // than once.
    while (mPhase >= 1.0) {
        mPhase -= 1.0;
        mFrom = mTo;
        mTo = mRng.bipolar();
    }
    return mFrom + (mTo - mFrom) * mPhase;
}

// The line holds one period of a 20 Hz tone plus spare cells for interpolation: 2408 cells at
// 48000 Hz.
PluckString::PluckString(double brightness, Rng& rng, double sampleRate)
    : mLine(static_cast<size_t>(sampleRate / 20.0) + 8, 0.0), mBrightness(brightness), mRng(rng),
      mSampleRate(sampleRate) {}

double PluckString::read(double delay) const {
    double pos = static_cast<double>(mWrite) - delay;
    double size = static_cast<double>(mLine.size());
    while (pos < 0) {
        pos += size;
    }
    size_t i0 = static_cast<size_t>(pos) % mLine.size();
    size_t i1 = (i0 + 1) % mLine.size();
    double frac = pos - std::floor(pos);
    return mLine[i0] + (mLine[i1] - mLine[i0]) * frac;
}

double PluckString::next(double freqHz) {
    // The lower bound keeps the shortest read 1.5 samples back, so interpolation stays clear of
    // the cell not yet written; the upper bound keeps the longest inside the line.
    double period = std::clamp(mSampleRate / freqHz, 2.0, static_cast<double>(mLine.size() - 4));
    if (!mStarted) {
        // The burst lasts one period of the first pitch asked for; later pitch changes retune the
        // loop without plucking again.
        mExcite = static_cast<size_t>(period);
        mStarted = true;
    }
    double input = 0;
    if (mExcite > 0) {
        double alpha = 0.15 + 0.85 * mBrightness;
        mExciteLow += alpha * (mRng.bipolar() - mExciteLow);
        input = mExciteLow;
        --mExcite;
    }
    // The two-tap average delays by half a sample; the loop length stays one period.
    double delayed = 0.5 * (read(period - 0.5) + read(period + 0.5));
    double loss = 0.9965 + 0.003 * mBrightness;
    double y = input + loss * delayed;
    mLine[mWrite] = y;
    mWrite = (mWrite + 1) % mLine.size();
    return y;
}

} // namespace hixsynth
