/*
 * Synthesizes one note of an instrument by rendering each layer separately and summing them.
 * Within a layer, every sample takes the same path: pitch, sound source, formants, filters, drive,
 * then envelope and gain. Oscillator, filter and babble state carries over from sample to sample,
 * so the samples must be computed in order. Randomness starts from the note's seed, from which
 * render() derives a separate seed for each layer.
 */
#include "hixsynth/NoteRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "hixsynth/Adsr.h"
#include "hixsynth/AudioBuffer.h"
#include "hixsynth/Babble.h"
#include "hixsynth/Formant.h"
#include "hixsynth/Oscillator.h"
#include "hixsynth/Svf.h"

namespace hixsynth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double filterOutput(FilterType type, const Svf::Out& o) {
    switch (type) {
    case FilterType::Lowpass:
        return o.low;
    case FilterType::Highpass:
        return o.high;
    case FilterType::Bandpass:
        return o.band;
    case FilterType::Notch:
        // Adding the low and high outputs leaves out the band around the cutoff, which is the
        // notch.
        return o.low + o.high;
    }
    return o.low;
}

} // namespace

// The time until the last layer's release ends, without any cap; an instrument with no layers
// gives 0.
double NoteRenderer::length(const InstrumentSpec& instrument, double gate) {
    double longest = 0;
    for (const LayerSpec& layer : instrument.layers) {
        longest =
            std::max(longest, Adsr(layer.attack, layer.decay, layer.sustain, layer.release, gate).end());
    }
    return longest;
}

std::vector<float> NoteRenderer::renderLayer(const LayerSpec& s, const Note& note, double maxSeconds) {
    const double fs = kSampleRate;
    Adsr adsr(s.attack, s.decay, s.sustain, s.release, note.gate);
    double seconds = std::min(maxSeconds, adsr.end());
    // Rounded up so a partial last sample still counts; a length of zero or less gives an empty
    // result.
    size_t count = seconds > 0 ? static_cast<size_t>(std::ceil(seconds * fs)) : 0;
    std::vector<float> out(count, 0.0f);

    Rng rng(note.seed);
    Oscillator osc(s, rng, fs);
    NoiseSource noise(rng, fs);
    std::unique_ptr<PluckString> pluck;
    if (s.wave == Wave::Pluck) {
        pluck = std::make_unique<PluckString>(s.pluckBrightness, rng, fs);
    }
    std::unique_ptr<Babble> babble;
    if (s.babbleRate > 0) {
        babble = std::make_unique<Babble>(s.babbleRate, s.babbleSpread, seconds, rng, fs);
    }
    std::unique_ptr<Formant> formant;
    // Babble supplies its own formant values with each frame, so it needs the formant stage even
    // when no vowel was set.
    if (s.formant || babble) {
        formant = std::make_unique<Formant>(fs);
    }
    std::vector<Svf> filters(s.filters.size());
    double gain = fromDecibels(s.gainDb) * note.velocity;
    // Scales the curve so that an input of 1 still comes out as 1. With a drive of 2, an input of
    // 0.5 becomes tanh(1) / tanh(2), about 0.79: quiet parts rise and peaks stay put.
    double driveNorm = s.drive > 0 ? 1.0 / std::tanh(s.drive) : 1.0;

    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / fs;
        Babble::Frame frame{};
        if (babble) {
            frame = babble->next();
        }
        double base = s.fixedPitch ? s.freq.at(t) : note.frequency;
        double semis = s.bend.at(t) + frame.semitones;
        double cents = 0;
        if (s.vibratoCents > 0) {
            // The delay is a fade-in, not a wait: with 0.5 seconds, the vibrato has half its depth
            // at 0.25.
            double depth = s.vibratoDelay > 0 ? std::min(1.0, t / s.vibratoDelay) : 1.0;
            cents = s.vibratoCents * depth * std::sin(kTwoPi * s.vibratoRate * t);
        }
        // Kept apart from the vibrato because relative filter cutoffs use this value: they follow
        // bend and babble but do not wobble. A 220 Hz note bent up 12 semitones with a relative
        // cutoff of 4 filters at 1760 Hz.
        double pitched = base * std::pow(2.0, semis / 12.0);
        double f = pitched * std::pow(2.0, cents / 1200.0);

        double x;
        switch (s.wave) {
        case Wave::Noise:
            x = s.fixedPitch ? noise.pitched(f) : noise.white();
            break;
        case Wave::Pluck:
            x = pluck->next(f);
            break;
        default:
            x = osc.next(f, s.fmIndex.at(t));
            break;
        }
        if (babble) {
            // The breath noise is added ahead of the formants so that it is shaped by the same
            // vowel as the voice.
            x += frame.puff * noise.white();
            x = formant->process(x, frame.freq, frame.gain) * 2.0;
        } else if (formant) {
            double freq[3], g[3];
            for (int k = 0; k < 3; ++k) {
                freq[k] = s.formantF[k].at(t);
                g[k] = s.formantGain[k].at(t);
            }
            x = formant->process(x, freq, g) * 2.0;
        }
        for (size_t k = 0; k < filters.size(); ++k) {
            const FilterSpec& spec = s.filters[k];
            double cutoff = spec.cutoff.at(t) * (spec.relative ? pitched : 1.0);
            // Set again for each sample because the cutoff can move with its curve and the pitch.
            filters[k].set(cutoff, spec.q, fs);
            x = filterOutput(spec.type, filters[k].process(x));
        }
        if (s.drive > 0) {
            x = std::tanh(s.drive * x) * driveNorm;
        }
        double env = adsr.at(t) * s.amp.at(t);
        if (s.amDepth > 0) {
            // The factor starts at 1 and dips to 1 - amDepth halfway through each cycle, so
            // modulation only ever lowers the level.
            env *= 1.0 - s.amDepth * (0.5 - 0.5 * std::cos(kTwoPi * s.amRate * t));
        }
        if (babble) {
            env *= frame.amp;
        }
        out[i] = static_cast<float>(x * env * gain);
    }
    return out;
}

std::vector<float> NoteRenderer::render(const InstrumentSpec& instrument, const Note& note,
                                        double maxSeconds) {
    std::vector<float> mix;
    double volume = fromDecibels(instrument.volumeDb);
    for (size_t i = 0; i < instrument.layers.size(); ++i) {
        Note layerNote = note;
        // Each layer gets its own seed, so two noise layers with equal settings do not start from
        // the same one.
        layerNote.seed = mixSeed(note.seed, i + 1);
        std::vector<float> layer = renderLayer(instrument.layers[i], layerNote, maxSeconds);
        // The mix grows to the longest layer; shorter layers add nothing past their end.
        if (layer.size() > mix.size()) {
            mix.resize(layer.size(), 0.0f);
        }
        for (size_t k = 0; k < layer.size(); ++k) {
            mix[k] += static_cast<float>(volume) * layer[k];
        }
    }
    return mix;
}

} // namespace hixsynth
