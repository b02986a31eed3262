/*
 * Sends each line to stderr and to a list of sinks, all held in one state shared by the whole
 * process. `write` puts the level in front and hands over to `line`; `Capture` is a sink that
 * lasts as long as its object.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform::log {

namespace {

struct State {
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void line(std::string_view text) {
    State& s = state();
    std::string copy(text);
    if (s.toStderr) {
        std::fprintf(stderr, "%s\n", copy.c_str());
    }
    // A sink may remove itself while it runs: iterate over a snapshot.
    auto sinks = s.sinks;
    for (auto& entry : sinks) {
        entry.second(copy);
    }
}

void write(std::string_view level, std::string_view message) {
    std::string text;
    // The 4 covers "[" and "]: ".
    text.reserve(level.size() + message.size() + 4);
    text.append("[").append(level).append("]: ").append(message);
    line(text);
}

int addSink(Sink sink) {
    State& s = state();
    // Ids only count up, so removing an id twice cannot hit a later sink.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void setStderr(bool enabled) {
    state().toStderr = enabled;
}

// The sink holds `this`, so the object must stay in place. `mLines` is declared before `mId` and
// therefore exists before the sink is added.
Capture::Capture() : mId(addSink([this](const std::string& text) { mLines.push_back(text); })) {}

Capture::~Capture() {
    removeSink(mId);
}

bool Capture::contains(std::string_view fragment) const {
    for (const auto& l : mLines) {
        if (l.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace platform::log
