#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hixsynth/InstrumentSpec.h"
#include "hixsynth/MixSpec.h"

namespace hixsynth {

class SourceText;

struct Step {
    enum class Kind { Rest, Hold, Hit };
    Kind kind = Kind::Rest;
    std::vector<double> freqs; // empty for a hit at the instrument's own pitch ('x')
    double velocity = 0.75;
};

struct Track {
    std::string label; // "lead" or "lead/2": the instrument's name, optionally a second part for it
    std::string instrument;
    std::vector<Step> steps;
    int line = 0;
};

struct Pattern {
    std::string name;
    std::vector<Track> tracks;
    int line = 0;
    size_t length() const { return tracks.empty() ? 0 : tracks.front().steps.size(); }
};

struct OrderEntry {
    size_t pattern = 0;
    int transpose = 0;
};

// A song: instruments, patterns of steps and the order that strings the patterns together.
struct Song {
    static constexpr double kMaxSeconds = 180;

    double tempo = 120;
    int meter = 4;
    int stepsPerBeat = 4;
    double swing = 0;
    bool loop = true;
    double tail = 2;
    MixSpec mix{Level{Level::Mode::Loudness, -20}};
    bool echo = false;
    double echoSteps = 0, echoFeedback = 0, echoWet = 0;
    std::map<std::string, InstrumentSpec> instruments;
    std::vector<Pattern> patterns;
    std::vector<OrderEntry> order;

    double stepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
    size_t totalSteps() const;
    // Start of a step in seconds; swing delays every second step.
    double stepTime(size_t step) const;

    static Song parse(const SourceText& source);
};

} // namespace hixsynth
