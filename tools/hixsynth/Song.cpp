/*
 * Parses a song's text into instruments, patterns and a playing order, and turns step numbers into
 * times. Lines are handled one by one, with the open block deciding whether a directive belongs to
 * an instrument or a pattern. The order may name patterns defined further down, so names are
 * collected during the pass and resolved to indices at the end, next to the other checks that need
 * the whole song. Code after a fail call relies on that call not returning.
 */
#include "hixsynth/Song.h"

#include <cctype>

#include "hixsynth/Directive.h"
#include "hixsynth/NoteName.h"
#include "hixsynth/SourceText.h"

namespace hixsynth {

namespace {

constexpr size_t kMaxInstruments = 32;
constexpr size_t kMaxPatterns = 256;
constexpr size_t kMaxOrder = 1024;
constexpr size_t kMaxChord = 8;
constexpr size_t kMaxPatternSteps = 4096;

bool isName(const std::string& s) {
    if (s.empty() || s.size() > 32) {
        return false;
    }
    for (char c : s) {
        // The cast matters because isalnum is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// Turns one token into a step: "C4+E4!" is a hit with two frequencies at velocity 1, "C4" keeps
// the default 0.75. The token must not be empty, as its last character is read unchecked.
Step parseStep(const Directive& d, const std::string& token) {
    Step step;
    if (token == ".") {
        return step;
    }
    if (token == "-") {
        step.kind = Step::Kind::Hold;
        return step;
    }
    step.kind = Step::Kind::Hit;
    std::string body = token;
    if (body.back() == '!') {
        step.velocity = 1.0;
        body.pop_back();
    } else if (body.back() == '?') {
        step.velocity = 0.45;
        body.pop_back();
    }
    // Leaving freqs empty marks a hit at the instrument's own pitch.
    if (body == "x") {
        return step;
    }
    for (std::string_view name : splitOn(body, '+')) {
        auto freq = noteFrequency(name);
        if (!freq) {
            d.fail("'" + token + "' is not a step (note like C4 or F#3, chord C4+E4, x, '-' hold, '.' rest)");
        }
        step.freqs.push_back(*freq);
        if (step.freqs.size() > kMaxChord) {
            d.fail("a chord takes at most 8 notes");
        }
    }
    return step;
}

// "LABEL:" then steps; '|' marks bars, and a line that uses them must fill every bar exactly.
void parseTrackLine(Song& song, Pattern& pattern, const Directive& d) {
    // Drops the colon, which parse has already checked for. "lead/2:" gives the label "lead/2" and
    // the instrument "lead"; without a slash, find returns npos and the whole label is the
    // instrument.
    std::string label = d.keyword().substr(0, d.keyword().size() - 1);
    std::string instrument = label.substr(0, label.find('/'));
    if (!isName(instrument) ||
        (label.find('/') != std::string::npos && !isName(label.substr(label.find('/') + 1)))) {
        d.fail("bad track label '" + label + "' (an instrument name, optionally /PART)");
    }
    // A label seen before in this pattern gets its steps appended, so a long part can be spread
    // over several lines.
    Track* track = nullptr;
    for (Track& t : pattern.tracks) {
        if (t.label == label) {
            track = &t;
        }
    }
    if (!track) {
        pattern.tracks.push_back(Track{label, instrument, {}, d.line()});
        // The pointer holds until the next push_back on tracks, and none follows within this call.
        track = &pattern.tracks.back();
    }
    // Four beats of four steps make 16 steps per bar. Bars are checked against the values in force
    // now, which is why parse refuses to change them after the first pattern.
    size_t barSteps = static_cast<size_t>(song.meter * song.stepsPerBeat);
    bool usesBars = false;
    for (size_t i = 0; i < d.argCount(); ++i) {
        usesBars = usesBars || d.arg(i) == "|";
    }
    size_t inBar = 0;
    // Runs one past the last argument so that the final bar is checked as though a bar mark
    // followed it.
    for (size_t i = 0; i <= d.argCount(); ++i) {
        if (i == d.argCount() || d.arg(i) == "|") {
            // An empty bar passes, which allows a mark at the start or end of the line.
            if (usesBars && inBar != 0 && inBar != barSteps) {
                d.fail("a bar holds " + std::to_string(inBar) + " steps, not " + std::to_string(barSteps) +
                       " (meter x steps)");
            }
            inBar = 0;
            continue;
        }
        track->steps.push_back(parseStep(d, d.arg(i)));
        ++inBar;
        // Counts the steps of the whole track, earlier lines with the same label included.
        if (track->steps.size() > kMaxPatternSteps) {
            d.fail("a pattern holds at most 4096 steps");
        }
    }
}

// Expands order tokens into two parallel vectors: pending[i] holds the name and line for
// entries[i], whose pattern index stays a placeholder until parse resolves it. "verse+2*3" appends
// three entries, each two semitones up. Both vectors must grow together.
void parseOrder(const Directive& d, std::vector<std::pair<std::string, int>>& pending,
                std::vector<OrderEntry>& entries) {
    if (d.argCount() == 0) {
        d.fail("usage: order PATTERN[+SEMITONES|-SEMITONES][*COUNT] ...");
    }
    for (size_t i = 0; i < d.argCount(); ++i) {
        const std::string& token = d.arg(i);
        size_t end = 0;
        // The name is the longest run of letters, digits and underscores, so a '-' starts a
        // transposition and cannot be part of a name.
        while (end < token.size() &&
               (std::isalnum(static_cast<unsigned char>(token[end])) || token[end] == '_')) {
            ++end;
        }
        std::string name = token.substr(0, end);
        int transpose = 0;
        int count = 1;
        std::string rest = token.substr(end);
        // Reads an unsigned number at pos and moves pos past it; the caller handles the sign. The
        // limit of three digits keeps stoi from overflowing before the range check.
        auto readInt = [&](size_t& pos, int lo, int hi) {
            size_t start = pos;
            while (pos < rest.size() && std::isdigit(static_cast<unsigned char>(rest[pos]))) {
                ++pos;
            }
            if (pos == start || pos - start > 3) {
                d.fail("bad order entry '" + token + "'");
            }
            int v = std::stoi(rest.substr(start, pos - start));
            if (v < lo || v > hi) {
                d.fail("order entry '" + token + "' is out of range");
            }
            return v;
        };
        size_t pos = 0;
        if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) {
            int sign = rest[pos] == '-' ? -1 : 1;
            ++pos;
            transpose = sign * readInt(pos, 0, 24);
        }
        if (pos < rest.size() && rest[pos] == '*') {
            ++pos;
            count = readInt(pos, 1, 64);
        }
        // Leftover text is an error, so the transposition must come before the count: "A*2+3"
        // stops at the '+'.
        if (name.empty() || pos != rest.size()) {
            d.fail("bad order entry '" + token + "' (PATTERN, PATTERN+2, PATTERN*4)");
        }
        for (int c = 0; c < count; ++c) {
            // Tested inside the loop, so a repeat count cannot carry the order past its limit.
            if (entries.size() >= kMaxOrder) {
                d.fail("the order holds at most 1024 entries");
            }
            entries.push_back(OrderEntry{0, transpose});
            pending.emplace_back(name, d.line());
        }
    }
}

// Applies a song-wide directive and returns false when the keyword is not one, leaving it to the
// caller. Keywords unknown here go to the mix settings last. Since parse calls this before looking
// at the open block, a keyword accepted here does not reach an instrument, even in the middle of
// its block.
bool applyHeader(Song& song, const Directive& d) {
    const std::string& k = d.keyword();
    if (k == "tempo") {
        d.expect(1, 1, "BEATS_PER_MINUTE");
        song.tempo = d.number(0, 30, 300);
    } else if (k == "meter") {
        d.expect(1, 1, "BEATS_PER_BAR");
        song.meter = d.integer(0, 1, 16);
    } else if (k == "steps") {
        d.expect(1, 1, "STEPS_PER_BEAT");
        song.stepsPerBeat = d.integer(0, 1, 8);
    } else if (k == "swing") {
        d.expect(1, 1, "AMOUNT (0 to 0.5 of a step)");
        song.swing = d.number(0, 0, 0.5);
    } else if (k == "loop") {
        d.expect(1, 1, "on|off");
        if (d.arg(0) != "on" && d.arg(0) != "off") {
            d.fail("loop is 'on' or 'off'");
        }
        song.loop = d.arg(0) == "on";
    } else if (k == "tail") {
        d.expect(1, 1, "SECONDS");
        song.tail = d.seconds(0, 10);
    } else if (k == "delay") {
        d.expect(3, 3, "STEPS FEEDBACK WET");
        song.echo = true;
        // The echo time is in steps and may be fractional, so it follows the tempo.
        song.echoSteps = d.number(0, 0.25, 64);
        song.echoFeedback = d.number(1, 0, 0.9);
        song.echoWet = d.number(2, 0, 1);
    } else {
        return song.mix.apply(d);
    }
    return true;
}

} // namespace

size_t Song::totalSteps() const {
    size_t total = 0;
    for (const OrderEntry& e : order) {
        // Repeats were expanded into separate entries, so a pattern played four times counts four
        // times.
        total += patterns[e.pattern].length();
    }
    return total;
}

double Song::stepTime(size_t step) const {
    double t = static_cast<double>(step) * stepSeconds();
    // Odd steps, counted from the start of the song, come late. At tempo 120 with four steps per
    // beat a step lasts 0.125 s; swing 0.5 moves step 1 from 0.125 to 0.1875, still ahead of step
    // 2 at 0.25.
    return step % 2 == 1 ? t + swing * stepSeconds() : t;
}

Song Song::parse(const SourceText& source) {
    Song song;
    enum class Block { None, Instrument, Pattern } block = Block::None;
    // Points into the song's map, whose elements stay in place when others are inserted.
    InstrumentSpec* instrument = nullptr;
    // Keeps where each instrument was defined, for faults found after the last line.
    std::map<std::string, int> instrumentLines;
    std::vector<std::pair<std::string, int>> pendingOrder;
    std::vector<OrderEntry> entries;
    for (const SourceLine& line : source.lines()) {
        Directive d(source, line);
        const std::string& k = d.keyword();
        // Order and header lines leave the open block as it is, so instrument or track lines may
        // continue after them.
        if (k == "order") {
            parseOrder(d, pendingOrder, entries);
        } else if ((k == "meter" || k == "steps") && !song.patterns.empty()) {
            d.fail(k + " comes before the first pattern");
        } else if (applyHeader(song, d)) {
            continue;
        } else if (k == "instrument") {
            d.expect(1, 1, "NAME");
            if (!isName(d.arg(0))) {
                d.fail("instrument names use letters, digits and '_'");
            }
            if (song.instruments.count(d.arg(0))) {
                d.fail("instrument '" + d.arg(0) + "' is defined twice");
            }
            if (song.instruments.size() >= kMaxInstruments) {
                d.fail("a song takes at most 32 instruments");
            }
            instrument = &song.instruments[d.arg(0)];
            instrumentLines[d.arg(0)] = line.number;
            block = Block::Instrument;
        } else if (k == "pattern") {
            d.expect(1, 1, "NAME");
            if (!isName(d.arg(0))) {
                d.fail("pattern names use letters, digits and '_'");
            }
            for (const Pattern& p : song.patterns) {
                if (p.name == d.arg(0)) {
                    d.fail("pattern '" + d.arg(0) + "' is defined twice");
                }
            }
            if (song.patterns.size() >= kMaxPatterns) {
                d.fail("a song takes at most 256 patterns");
            }
            song.patterns.push_back(Pattern{d.arg(0), {}, line.number});
            block = Block::Pattern;
        } else if (block == Block::Pattern && k.size() > 1 && k.back() == ':') {
            parseTrackLine(song, song.patterns.back(), d);
        } else if (block == Block::Instrument) {
            if (!instrument->apply(d)) {
                d.fail("unknown directive '" + k + "' in an instrument");
            }
        } else if (block == Block::Pattern) {
            d.fail("pattern lines look like 'INSTRUMENT: C4 - . E4 ...', not '" + k + "'");
        } else {
            d.fail("unknown directive '" + k + "'");
        }
    }
    // A layer may be added on a later line of the block, so silence can be judged only once
    // reading is done.
    for (const auto& [name, inst] : song.instruments) {
        if (inst.layers.empty()) {
            source.fail(instrumentLines[name],
                        "instrument '" + name + "' makes no sound: give it a wave or a preset");
        }
    }
    for (const Pattern& p : song.patterns) {
        // The length is that of the first track, and the others are compared with it below.
        // Together the two checks ensure that no track is empty, which the renderer needs when it
        // looks at a track's first step.
        if (p.length() == 0) {
            source.fail(p.line, "pattern '" + p.name + "' has no steps");
        }
        for (const Track& t : p.tracks) {
            if (!song.instruments.count(t.instrument)) {
                source.fail(t.line, "no instrument named '" + t.instrument + "'");
            }
            if (t.steps.size() != p.length()) {
                source.fail(t.line, "track '" + t.label + "' has " + std::to_string(t.steps.size()) +
                                        " steps but pattern '" + p.name + "' has " +
                                        std::to_string(p.length()));
            }
        }
    }
    if (entries.empty()) {
        source.fail(0, "missing 'order': list the patterns to play");
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        bool found = false;
        for (size_t p = 0; p < song.patterns.size(); ++p) {
            // Pattern names are unique, so at most one matches.
            if (song.patterns[p].name == pendingOrder[i].first) {
                entries[i].pattern = p;
                found = true;
            }
        }
        if (!found) {
            source.fail(pendingOrder[i].second, "no pattern named '" + pendingOrder[i].first + "'");
        }
    }
    song.order = std::move(entries);
    // A looping song ends at its last step, so its tail does not count. At 0.125 s per step, 180 s
    // allows 1440 steps.
    double seconds =
        static_cast<double>(song.totalSteps()) * song.stepSeconds() + (song.loop ? 0 : song.tail);
    if (seconds > kMaxSeconds) {
        source.fail(0, "the song is longer than 180 s");
    }
    return song;
}

} // namespace hixsynth
