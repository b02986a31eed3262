#pragma once

#include <vector>

#include "hixsynth/Curve.h"

namespace hixsynth {

class Directive;

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise, Pluck };
enum class FilterType { Lowpass, Highpass, Bandpass, Notch };

struct FilterSpec {
    FilterType type = FilterType::Lowpass;
    Curve cutoff;
    bool relative = false; // cutoff in multiples of the voice's pitch
    double q = 0.707;
};

// One sound source and its shaping: oscillator, pitch, filters and envelope. Instruments stack layers.
struct LayerSpec {
    Wave wave = Wave::Sine;
    double pulseWidth = 0.5;
    double pluckBrightness = 0.5;

    bool fixedPitch = false; // 'freq' given: the layer ignores the note's pitch
    Curve freq;
    Curve bend{0.0}; // semitones
    double vibratoRate = 0, vibratoCents = 0, vibratoDelay = 0;

    double fmRatio = 0;
    Curve fmIndex{0.0};
    std::vector<double> harmonics;
    int unison = 1;
    double unisonCents = 0;

    double attack = 0.005, decay = 0.1, sustain = 1.0, release = 0.05;
    Curve amp{1.0};
    double amRate = 0, amDepth = 0;
    std::vector<FilterSpec> filters;

    bool formant = false;
    Curve formantF[3];
    Curve formantGain[3];
    double babbleRate = 0, babbleSpread = 0;

    double drive = 0;
    double gainDb = 0;

    // Applies a layer directive; false when the keyword is not one.
    bool apply(const Directive& d);
};

} // namespace hixsynth
