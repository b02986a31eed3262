/*
 * Mixes every voice's repeats into one buffer as mono notes, panned on the way in, while a second
 * mono buffer gathers what goes to the room. The reverb then runs over that buffer in a single
 * pass and is added to the dry sound. The level is applied after the room, so it covers both, and
 * the end fade comes last, so the level cannot disturb it.
 */
#include "hixsynth/SoundRenderer.h"

#include <cmath>

#include "hixsynth/NoteRenderer.h"
#include "hixsynth/Reverb.h"
#include "hixsynth/Rng.h"

namespace hixsynth {

AudioBuffer SoundRenderer::render(const SoundRecipe& recipe, RenderReport& report) {
    size_t frames = static_cast<size_t>(std::llround(recipe.length * kSampleRate));
    AudioBuffer out(recipe.channels, frames);
    AudioBuffer send(1, recipe.mix.room ? frames : 0);
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
        const SoundVoice& voice = recipe.voices[v];
        double left = 1, right = 1;
        panGains(voice.instrument.pan, left, right);
        for (int r = 0; r < voice.repeat; ++r) {
            double start = voice.at + r * voice.every;
            // With length 1, at 0.2 and every 0.3, notes start at 0.2, 0.5 and 0.8; the one at 1.1
            // ends the loop.
            if (start >= recipe.length) {
                break;
            }
            double remaining = recipe.length - start;
            // Repeats number at most 1000, so v * 1000 + r differs for each note: voice 2, repeat
            // 5 gives 2005.
            Note note{voice.note, voice.dur >= 0 ? voice.dur : remaining, 1.0,
                      mixSeed(recipe.mix.seed, v * 1000 + static_cast<uint64_t>(r))};
            std::vector<float> mono = NoteRenderer::render(voice.instrument, note, remaining);
            size_t offset = static_cast<size_t>(std::llround(start * kSampleRate));
            out.addMono(mono, offset, left, right, false);
            if (recipe.mix.room) {
                send.addMono(mono, offset, voice.instrument.reverbSend, 0, false);
            }
        }
    }
    if (recipe.mix.room) {
        Reverb reverb(recipe.mix.roomSize, kSampleRate);
        const std::vector<float>& in = send.channel(0);
        for (size_t i = 0; i < frames; ++i) {
            double l = 0, r = 0;
            reverb.process(in[i], l, r);
            if (recipe.channels == 1) {
                out.channel(0)[i] += static_cast<float>(recipe.mix.roomWet * 0.5 * (l + r));
            } else {
                out.channel(0)[i] += static_cast<float>(recipe.mix.roomWet * l);
                out.channel(1)[i] += static_cast<float>(recipe.mix.roomWet * r);
            }
        }
    }
    std::string warning = recipe.mix.level.apply(out);
    if (!warning.empty()) {
        report.warnings.push_back(warning);
    }
    out.fadeOut(static_cast<size_t>(kEndFadeSeconds * kSampleRate));
    return out;
}

} // namespace hixsynth
