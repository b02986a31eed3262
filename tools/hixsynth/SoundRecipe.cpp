/*
 * Turns the lines of a sound's source into a SoundRecipe, one directive per line. Each line is
 * offered to the header directives first, then tested for 'voice', and otherwise goes to the voice
 * opened last, so a voice's settings follow its 'voice' line. Checks that need the whole recipe
 * wait until the last line is read.
 */
#include "hixsynth/SoundRecipe.h"

#include <algorithm>

#include "hixsynth/Directive.h"
#include "hixsynth/NoteRenderer.h"
#include "hixsynth/SourceText.h"

namespace hixsynth {

namespace {

constexpr size_t kMaxVoices = 64;
// Bounds the work a recipe can ask for: seconds of voice rendering, repeats counted.
constexpr double kMaxVoiceSeconds = 600;

bool applyHeader(SoundRecipe& recipe, const Directive& d, bool& hasLength) {
    const std::string& k = d.keyword();
    if (k == "length") {
        d.expect(1, 1, "SECONDS");
        recipe.length = d.number(0, 0.01, SoundRecipe::kMaxSeconds);
        hasLength = true;
    } else if (k == "channels") {
        d.expect(1, 1, "1|2");
        recipe.channels = d.integer(0, 1, 2);
    } else {
        return recipe.mix.apply(d);
    }
    return true;
}

bool applyVoice(SoundVoice& voice, const Directive& d) {
    const std::string& k = d.keyword();
    if (k == "at") {
        d.expect(1, 1, "SECONDS");
        voice.at = d.seconds(0, SoundRecipe::kMaxSeconds);
    } else if (k == "dur") {
        d.expect(1, 1, "SECONDS");
        voice.dur = d.seconds(0, SoundRecipe::kMaxSeconds);
    } else if (k == "note") {
        d.expect(1, 1, "HZ|NOTE");
        voice.note = d.frequency(0);
    } else if (k == "repeat") {
        d.expect(2, 2, "COUNT INTERVAL_SECONDS");
        voice.repeat = d.integer(0, 1, 1000);
        voice.every = d.seconds(1, SoundRecipe::kMaxSeconds);
    } else if (k == "echo") {
        d.fail("echo belongs to songs; sounds use 'room'");
    } else {
        return voice.instrument.apply(d);
    }
    return true;
}

} // namespace

SoundRecipe SoundRecipe::parse(const SourceText& source) {
    SoundRecipe recipe;
    bool hasLength = false;
    std::vector<int> voiceLines;
    for (const SourceLine& line : source.lines()) {
        Directive d(source, line);
        // Header words are tried on every line, so 'length' is still taken after a voice has begun
        // and sets the whole sound.
        if (applyHeader(recipe, d, hasLength)) {
            continue;
        }
        if (d.keyword() == "voice") {
            d.expect(0, 0, "(no arguments)");
            if (recipe.voices.size() >= kMaxVoices) {
                d.fail("a sound takes at most 64 voices");
            }
            recipe.voices.push_back(SoundVoice{});
            // Kept in step with recipe.voices, so that the checks after the loop can point at the
            // line that opened voice i.
            voiceLines.push_back(line.number);
            continue;
        }
        if (recipe.voices.empty()) {
            d.fail("unknown directive '" + d.keyword() +
                   "' (expected length, channels, level, room, seed or voice)");
        }
        if (!applyVoice(recipe.voices.back(), d)) {
            d.fail("unknown directive '" + d.keyword() + "' in a voice");
        }
    }
    if (!hasLength) {
        source.fail(0, "missing 'length SECONDS'");
    }
    if (recipe.voices.empty()) {
        source.fail(0, "no voice: a sound needs at least one 'voice' block");
    }
    double work = 0;
    for (size_t i = 0; i < recipe.voices.size(); ++i) {
        const SoundVoice& voice = recipe.voices[i];
        // A held voice is charged for the whole sound, even when it starts late.
        double gate = voice.dur >= 0 ? voice.dur : recipe.length;
        // In a 2 s sound, a voice whose notes last 5 s and repeat 10 times adds 10 * 2 = 20 s.
        // Repeats that would start past the end count too.
        work += voice.repeat * std::min(recipe.length, NoteRenderer::length(voice.instrument, gate));
        if (work > kMaxVoiceSeconds) {
            source.fail(voiceLines[i], "the voices add up to more than 600 s of rendering");
        }
        if (recipe.voices[i].instrument.layers.empty()) {
            source.fail(voiceLines[i], "voice makes no sound: give it a wave or a preset");
        }
        // Only the first start has to fall inside the sound; the renderer drops later repeats that
        // do not.
        if (recipe.voices[i].at >= recipe.length) {
            source.fail(voiceLines[i], "voice starts at or after the sound's end");
        }
    }
    return recipe;
}

} // namespace hixsynth
