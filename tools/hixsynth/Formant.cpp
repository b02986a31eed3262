/*
 * Feeds one input to three band-passes, retuned on each call so formants can glide, and sums their
 * weighted outputs.
 */
#include "hixsynth/Formant.h"

#include "hixsynth/Vowels.h"

namespace hixsynth {

double Formant::process(double x, const double freq[3], const double gain[3]) {
    double out = 0;
    for (int i = 0; i < 3; ++i) {
        mBands[i].set(freq[i], freq[i] / kFormantBandwidth[i], mSampleRate);
        out += gain[i] * mBands[i].process(x).band;
    }
    return out;
}

} // namespace hixsynth
