/*
 * Renders a parsed song to stereo audio. Steps are first merged into events, one per held note or
 * chord, and the work they ask for is checked against limits before the buffers are made. Each
 * note is then rendered in mono and added to the dry mix and to the sends of the effects in use.
 * The effects add their output to the same mix, and only then are the level and the closing fade
 * applied.
 */
#include "hixsynth/SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "hixsynth/NoteName.h"
#include "hixsynth/NoteRenderer.h"
#include "hixsynth/Reverb.h"
#include "hixsynth/Rng.h"

namespace hixsynth {

namespace {

// One note or chord with its span in steps from the song's start, the end excluded. The instrument
// pointer refers into the song, which must outlive the event.
struct Event {
    const InstrumentSpec* instrument;
    size_t start, end; // steps
    std::vector<double> freqs;
    double velocity;
};

// Walks the order and joins hits with the holds that follow them. A label has at most one event
// sounding; it moves to the result when a rest, another hit, a pattern without a hold or the
// song's end closes it. The result is therefore in closing order, not by start, and render hands
// out seeds in that order.
std::vector<Event> collectEvents(const Song& song) {
    std::vector<Event> events;
    std::map<std::string, Event> sounding; // by track label
    size_t at = 0;
    auto finish = [&](const std::string& label, size_t end) {
        auto it = sounding.find(label);
        if (it != sounding.end()) {
            it->second.end = end;
            events.push_back(std::move(it->second));
            sounding.erase(it);
        }
    };
    for (const OrderEntry& entry : song.order) {
        const Pattern& pattern = song.patterns[entry.pattern];
        // A note carries into the next pattern only where that pattern's track opens with a hold.
        std::vector<std::string> ended;
        // The labels are collected first because finish erases from the map being walked here.
        for (const auto& [label, event] : sounding) {
            bool carried = false;
            for (const Track& t : pattern.tracks) {
                carried = carried || (t.label == label && t.steps.front().kind == Step::Kind::Hold);
            }
            if (!carried) {
                ended.push_back(label);
            }
        }
        for (const std::string& label : ended) {
            finish(label, at);
        }
        for (const Track& track : pattern.tracks) {
            const InstrumentSpec& instrument = song.instruments.at(track.instrument);
            for (size_t i = 0; i < track.steps.size(); ++i) {
                const Step& step = track.steps[i];
                if (step.kind == Step::Kind::Hold) {
                    // A hold leaves the sounding event open; with none sounding it acts as a rest.
                    continue;
                }
                // Both a rest and a new hit end the previous note. "C4 - . E4" gives C4 over steps
                // 0 to 2 and E4 from 3 to 4.
                finish(track.label, at + i);
                if (step.kind == Step::Kind::Hit) {
                    Event e{&instrument, at + i, at + i + 1, {}, step.velocity};
                    // Twelve semitones double the frequency. A hit without a note is transposed
                    // too, starting from middle C.
                    double shift = std::pow(2.0, entry.transpose / 12.0);
                    if (step.freqs.empty()) {
                        e.freqs.push_back(kMiddleC * shift);
                    }
                    for (double f : step.freqs) {
                        e.freqs.push_back(f * shift);
                    }
                    // emplace would keep an existing entry, so this relies on the finish call
                    // above having cleared the label.
                    sounding.emplace(track.label, std::move(e));
                }
            }
        }
        at += pattern.length();
    }
    // Notes still held close at the song's last step, in a looping song too; finish removes the
    // entry, which ends the loop.
    while (!sounding.empty()) {
        finish(sounding.begin()->first, at);
    }
    return events;
}

// Feeds a mono send through the reverb or the echo and adds the wet result to both channels of
// out, which needs at least as many frames as the send.
void runEffect(const Song& song, const AudioBuffer& send, AudioBuffer& out, bool reverb) {
    size_t n = send.frames();
    const std::vector<float>& in = send.channel(0);
    Reverb room(song.mix.roomSize, kSampleRate);
    Echo echo(song.echoSteps * song.stepSeconds(), song.echoFeedback, kSampleRate);
    double wet = reverb ? song.mix.roomWet : song.echoWet;
    // For a loop the first lap just fills the delay lines. The second, which is kept, then begins
    // with the tail of the song's end, so the seam does not cut it off.
    int laps = song.loop ? 2 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        bool keep = lap == laps - 1;
        for (size_t i = 0; i < n; ++i) {
            double l = 0, r = 0;
            if (reverb) {
                room.process(in[i], l, r);
            } else {
                echo.process(in[i], l, r);
            }
            if (keep) {
                out.channel(0)[i] += static_cast<float>(wet * l);
                out.channel(1)[i] += static_cast<float>(wet * r);
            }
        }
    }
}

} // namespace

AudioBuffer SongRenderer::render(const Song& song, RenderReport& report) {
    std::vector<Event> events = collectEvents(song);
    double loopSeconds = static_cast<double>(song.totalSteps()) * song.stepSeconds();
    size_t loopFrames =
        static_cast<size_t>(std::llround(song.totalSteps() * song.stepSeconds() * kSampleRate));
    size_t frames =
        song.loop ? loopFrames : loopFrames + static_cast<size_t>(std::llround(song.tail * kSampleRate));
    double totalSeconds = static_cast<double>(frames) / kSampleRate;

    size_t notes = 0;
    double work = 0;
    for (const Event& e : events) {
        // Taking both ends from stepTime includes the swing: at swing 0.5 a one-step note lasts
        // 1.5 steps from an even step and 0.5 from an odd one.
        double gate = song.stepTime(e.end) - song.stepTime(e.start);
        notes += e.freqs.size();
        // A chord costs its full length once per note, capped near the longest stretch that could
        // be rendered.
        work += static_cast<double>(e.freqs.size()) *
                std::min(NoteRenderer::length(*e.instrument, gate), loopSeconds + song.tail);
    }
    if (notes > kMaxNotes || work > kMaxNoteSeconds) {
        throw std::runtime_error("the song asks for too much rendering (" + std::to_string(notes) +
                                 " notes, " + std::to_string(static_cast<long>(work)) + " note-seconds)");
    }

    AudioBuffer out(2, frames);
    // An unused send gets no frames; the same conditions guard its later use.
    AudioBuffer reverbSend(1, song.mix.room ? frames : 0);
    AudioBuffer echoSend(1, song.echo ? frames : 0);
    uint64_t index = 0;
    for (const Event& e : events) {
        double start = song.stepTime(e.start);
        double gate = song.stepTime(e.end) - start;
        // In a one-shot song a note is cut where the buffer ends; in a loop it may last one full
        // loop.
        double maxSeconds = song.loop ? loopSeconds : totalSeconds - start;
        size_t offset = static_cast<size_t>(std::llround(start * kSampleRate));
        double left = 1, right = 1;
        panGains(e.instrument->pan, left, right);
        for (double f : e.freqs) {
            // Each note, chord members included, gets its own seed from the song's seed and a
            // running number. Adding a note changes the seeds of those after it.
            Note note{f, gate, e.velocity, mixSeed(song.mix.seed, ++index)};
            std::vector<float> mono = NoteRenderer::render(*e.instrument, note, maxSeconds);
            out.addMono(mono, offset, left, right, song.loop);
            if (song.mix.room && e.instrument->reverbSend > 0) {
                // The send takes the note before panning, in its single channel, so the right gain
                // is 0.
                reverbSend.addMono(mono, offset, e.instrument->reverbSend, 0, song.loop);
            }
            if (song.echo && e.instrument->echoSend > 0) {
                echoSend.addMono(mono, offset, e.instrument->echoSend, 0, song.loop);
            }
        }
    }
    // Each effect reads its own send, so the echoes are not fed into the room.
    if (song.mix.room) {
        runEffect(song, reverbSend, out, true);
    }
    if (song.echo) {
        runEffect(song, echoSend, out, false);
    }
    // The level comes after the effects so that it covers the wet sound, and before the fade so
    // that the fade does not affect it.
    std::string warning = song.mix.level.apply(out);
    if (!warning.empty()) {
        report.warnings.push_back(warning);
    }
    if (!song.loop) {
        // A quarter of the tail, between 10 ms and 1 s: a 2 s tail fades over 0.5 s. A loop is
        // left alone, as a fade would leave a dip at the seam.
        double fade = std::clamp(song.tail * 0.25, 0.01, 1.0);
        out.fadeOut(static_cast<size_t>(fade * kSampleRate));
    }
    return out;
}

} // namespace hixsynth
