/*
 * Turns one parsed directive at a time into fields of a layer, which NoteRenderer later reads for
 * every sample. Each keyword has its own branch that checks the argument count and ranges, then
 * stores the values. Repeating a directive replaces its earlier values, except for filters, which
 * accumulate. The wave, fm and harmonics directives depend on each other, so each checks what the
 * earlier ones left in the layer.
 */
#include "hixsynth/LayerSpec.h"

#include <stdexcept>
#include <string>

#include "hixsynth/Directive.h"
#include "hixsynth/Vowels.h"

namespace hixsynth {

namespace {

// The error and usage texts below spell out 4 and 32 by hand, so they have to change along with
// these limits.
constexpr size_t kMaxFilters = 4;
constexpr size_t kMaxHarmonics = 32;

bool wantsSine(Wave w) {
    return w == Wave::Sine;
}

void applyWave(LayerSpec& layer, const Directive& d) {
    d.expect(1, 2, "sine|triangle|square|saw|pulse [WIDTH]|noise|pluck [BRIGHTNESS]");
    const std::string& name = d.arg(0);
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"pulse", Wave::Pulse}, {"noise", Wave::Noise},       {"pluck", Wave::Pluck},
    };
    bool found = false;
    for (const auto& [waveName, wave] : kWaves) {
        if (name == waveName) {
            layer.wave = wave;
            found = true;
        }
    }
    if (!found) {
        d.fail("unknown wave '" + name + "' (sine, triangle, square, saw, pulse, noise, pluck)");
    }
    if (d.argCount() == 2) {
        if (layer.wave == Wave::Pulse) {
            // The range stops short of 0 and 1, where a pulse would be a constant level with no
            // tone.
            layer.pulseWidth = d.number(1, 0.02, 0.98);
        } else if (layer.wave == Wave::Pluck) {
            layer.pluckBrightness = d.number(1, 0.0, 1.0);
        } else {
            d.fail("only pulse (width) and pluck (brightness) take a second argument");
        }
    }
    // Catches the order "fm 2 3" then "wave saw"; the fm and harmonics branches of apply() catch
    // the reverse order. The wave defaults to sine, so both are accepted with no wave directive at
    // all.
    if (!wantsSine(layer.wave) && (layer.fmRatio > 0 || !layer.harmonics.empty())) {
        d.fail("fm and harmonics need wave sine");
    }
}

// Parses the vowels into a curve of indices, then uses only its points and never samples between
// them: halfway from a (0) to i (2) would be index 1, which is e. Each point becomes a frequency
// and a gain for each of three formants, so a glide moves between the formant values themselves.
// For "0:a,0.5:i" every resulting curve has two points, at 0 and 0.5 seconds.
void applyFormant(LayerSpec& layer, const Directive& d) {
    d.expect(1, 1, "VOWEL or TIME:VOWEL,TIME:VOWEL,... (vowels a e i o u)");
    Curve indices;
    try {
        indices = Curve::parse(
            d.arg(0),
            [&](std::string_view v) -> double {
                static constexpr std::string_view kNames = "aeiou";
                if (v.size() != 1 || kNames.find(v[0]) == std::string_view::npos) {
                    d.fail("unknown vowel '" + std::string(v) + "' (a, e, i, o, u)");
                }
                // The position in kNames is the index handed to vowelByIndex, so the two orders
                // must agree.
                return static_cast<double>(kNames.find(v[0]));
            },
            false);
    } catch (const std::invalid_argument& e) {
        d.fail(e.what());
    }
    for (int f = 0; f < 3; ++f) {
        std::vector<std::pair<double, double>> freq;
        std::vector<std::pair<double, double>> gain;
        for (const auto& [t, index] : indices.points()) {
            const Vowel& vowel = vowelByIndex(static_cast<int>(index));
            freq.emplace_back(t, vowel.freq[f]);
            gain.emplace_back(t, vowel.gain[f]);
        }
        layer.formantF[f] = Curve(std::move(freq), true);
        layer.formantGain[f] = Curve(std::move(gain), false);
    }
    layer.formant = true;
}

} // namespace

bool LayerSpec::apply(const Directive& d) {
    const std::string& k = d.keyword();
    if (k == "wave") {
        applyWave(*this, d);
    } else if (k == "freq") {
        d.expect(1, 1, "HZ|NOTE or TIME:HZ,TIME:HZ,...");
        freq = d.frequencyCurve(0);
        // Nothing here clears this flag again. It also makes a noise layer follow the freq curve
        // instead of producing white noise.
        fixedPitch = true;
    } else if (k == "bend") {
        d.expect(1, 1, "SEMITONES or TIME:SEMITONES,...");
        bend = d.linearCurve(0, -48, 48);
    } else if (k == "vibrato") {
        d.expect(2, 3, "RATE_HZ CENTS [DELAY_SECONDS]");
        vibratoRate = d.number(0, 0.1, 30);
        vibratoCents = d.number(1, 0, 1200);
        // Leaving out the delay resets it to 0, so a repeated vibrato directive does not inherit
        // the previous one's delay.
        vibratoDelay = d.argCount() == 3 ? d.seconds(2, 10) : 0.0;
    } else if (k == "fm") {
        d.expect(2, 2, "RATIO INDEX (INDEX may be a curve)");
        if (!wantsSine(wave)) {
            d.fail("fm needs wave sine");
        }
        // The lower limit keeps the ratio above 0, which applyWave takes as the sign that fm was
        // given.
        fmRatio = d.number(0, 0.01, 32);
        fmIndex = d.linearCurve(1, 0, 50);
    } else if (k == "harmonics") {
        if (d.argCount() < 1 || d.argCount() > kMaxHarmonics) {
            d.fail("usage: harmonics AMP1 AMP2 ... (1 to 32 amplitudes)");
        }
        if (!wantsSine(wave)) {
            d.fail("harmonics need wave sine");
        }
        harmonics.clear();
        for (size_t i = 0; i < d.argCount(); ++i) {
            harmonics.push_back(d.number(i, 0, 1));
        }
    } else if (k == "unison") {
        d.expect(2, 2, "COUNT DETUNE_CENTS");
        unison = d.integer(0, 1, 8);
        unisonCents = d.number(1, 0, 100);
    } else if (k == "adsr") {
        d.expect(4, 4, "ATTACK DECAY SUSTAIN RELEASE");
        attack = d.seconds(0, 10);
        decay = d.seconds(1, 30);
        sustain = d.number(2, 0, 1);
        release = d.seconds(3, 10);
    } else if (k == "amp") {
        d.expect(1, 1, "LEVEL or TIME:LEVEL,...");
        // Levels are linear factors, so the maximum of 4 is about +12 dB.
        amp = d.linearCurve(0, 0, 4);
    } else if (k == "am") {
        d.expect(2, 2, "RATE_HZ DEPTH");
        amRate = d.number(0, 0.1, 200);
        amDepth = d.number(1, 0, 1);
    } else if (k == "filter") {
        d.expect(2, 3, "lowpass|highpass|bandpass|notch CUTOFF [Q]");
        if (filters.size() >= kMaxFilters) {
            d.fail("a layer takes at most 4 filters");
        }
        FilterSpec f;
        const std::string& type = d.arg(0);
        if (type == "lowpass") {
            f.type = FilterType::Lowpass;
        } else if (type == "highpass") {
            f.type = FilterType::Highpass;
        } else if (type == "bandpass") {
            f.type = FilterType::Bandpass;
        } else if (type == "notch") {
            f.type = FilterType::Notch;
        } else {
            d.fail("unknown filter '" + type + "' (lowpass, highpass, bandpass, notch)");
        }
        // With f.relative set, the renderer multiplies the cutoff by the voice's pitch instead of
        // taking it as hertz.
        f.cutoff = d.cutoffCurve(1, f.relative);
        // A Q of 0.707 is the Butterworth value: the passband stays flat, without a peak at the
        // cutoff.
        f.q = d.argCount() == 3 ? d.number(2, 0.3, 30) : 0.707;
        // The renderer runs the filters in this order, each one fed by the one before.
        filters.push_back(std::move(f));
    } else if (k == "formant") {
        applyFormant(*this, d);
    } else if (k == "babble") {
        d.expect(2, 2, "SYLLABLES_PER_SECOND PITCH_SPREAD_SEMITONES");
        // The rate is at least 1 once given, so the renderer can treat 0 as babble switched off.
        babbleRate = d.number(0, 1, 20);
        babbleSpread = d.number(1, 0, 12);
    } else if (k == "drive") {
        d.expect(1, 1, "AMOUNT");
        drive = d.number(0, 0, 20);
    } else if (k == "gain") {
        d.expect(1, 1, "DB");
        gainDb = d.decibels(0);
    } else {
        // The layer is unchanged at this point, so the caller can offer the directive elsewhere.
        return false;
    }
    return true;
}

} // namespace hixsynth
