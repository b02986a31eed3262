/*
 * Reads the list of what the program needs from its assets and turns it into typed records. Each
 * line is split into words and a note, and a LineReader sorts the words into flags and key=value
 * settings. The branch for the line's kind takes the settings it knows, and finish() then rejects
 * what is left over. Picture, sound, effect and animation lines stand alone, while clip and track
 * lines are added to the latest animation, so the order of lines matters. The first fault throws
 * and no partial result is returned.
 */
#include "hixassets/Requirements.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "hixassets/TextFiles.h"

namespace hixassets {

namespace {

// Used by interimFrames() for a clip that does not fix its number of frames.
constexpr int kDefaultClipFrames = 10;

constexpr std::string_view kTrackUses[] = {"show", "hide", "read", "velocity", "attach", "override", "draw"};
constexpr std::string_view kClipModes[] = {"loop", "once", "hold", "die"};

template <size_t N>
bool isOneOf(const std::string& word, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// One line: its words up to "--", then the note after it.
struct Line {
    std::vector<std::string> words;
    std::string note;
};

// The note starts at the first space followed by two dashes; later dashes stay part of the note.
// From "clip idle loop -- slow" come three words and the note "slow". The note has to go first, or
// its words would be read as flags and settings.
Line splitNote(std::string_view text) {
    Line line;
    size_t dashes = text.find(" --");
    if (dashes != std::string_view::npos) {
        std::string_view note = text.substr(dashes + 3);
        size_t first = note.find_first_not_of(' ');
        line.note = first == std::string_view::npos ? "" : std::string(note.substr(first));
        text = text.substr(0, dashes);
    }
    line.words = splitWords(text);
    return line;
}

// Holds the settings of one line while it is read. text() removes the key it returns, and
// number(), count() and size() go through text(), so whatever is still in mValues at the end was
// not asked for. Call finish() only after the last of them.
class LineReader {
public:
    LineReader(const std::string& label, int line, const std::vector<std::string>& words, size_t first)
        : mLabel(label), mLine(line) {
        for (size_t i = first; i < words.size(); ++i) {
            // Only the first equals sign separates, so a value may contain more of them. A word
            // without one is a flag, and flags keep their order.
            size_t eq = words[i].find('=');
            if (eq == std::string::npos) {
                mFlags.push_back(words[i]);
            } else if (!mValues.emplace(words[i].substr(0, eq), words[i].substr(eq + 1)).second) {
                // Failing inside the constructor works because mLabel and mLine are set before its
                // body runs.
                fail("'" + words[i].substr(0, eq) + "' is given twice");
            }
        }
    }

    [[noreturn]] void fail(const std::string& message) const { failAt(mLabel, mLine, message); }

    const std::vector<std::string>& flags() const { return mFlags; }

    std::optional<std::string> text(const std::string& key) {
        auto it = mValues.find(key);
        if (it == mValues.end()) {
            return std::nullopt;
        }
        std::string value = it->second;
        mValues.erase(it);
        return value;
    }

    std::optional<double> number(const std::string& key) {
        auto t = text(key);
        if (!t) {
            return std::nullopt;
        }
        double value = 0;
        auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), value);
        // The whole text must be used up, so 12fps is refused. The comparison is negated to catch
        // NaN as well, which from_chars can read and for which value >= 0 is false.
        if (ec != std::errc() || end != t->data() + t->size() || !(value >= 0)) {
            fail(key + "=" + *t + " is not a number of 0 or more");
        }
        return value;
    }

    std::optional<int> count(const std::string& key) {
        auto value = number(key);
        if (value && (*value != static_cast<int>(*value) || *value < 1 || *value > 10000)) {
            fail(key + " must be a whole number from 1 to 10000");
        }
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }

    std::optional<Size> size(const std::string& key) {
        auto t = text(key);
        if (!t) {
            return std::nullopt;
        }
        size_t x = t->find('x');
        Size s;
        // Both sides must be whole numbers of at least 1 with nothing after them. Unlike a size in
        // the manifest, there is no upper limit here.
        auto part = [](std::string_view digits, int& value) {
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            return ec == std::errc() && end == digits.data() + digits.size() && value >= 1;
        };
        if (x == std::string::npos || !part(std::string_view(*t).substr(0, x), s.width) ||
            !part(std::string_view(*t).substr(x + 1), s.height)) {
            fail(key + "=" + *t + " is not AxB");
        }
        return s;
    }

    // Every key=value must have been asked for: a misspelt key is a fault, not a silent default.
    void finish() const {
        // The map is sorted, so with several unknown keys the message names the alphabetically
        // first.
        if (!mValues.empty()) {
            fail("unknown setting '" + mValues.begin()->first + "'");
        }
    }

private:
    std::string mLabel;
    int mLine;
    std::vector<std::string> mFlags;
    std::map<std::string, std::string> mValues;
};

// Empty items are kept: "a,,b" gives three, and an empty text gives one empty item. The callers
// check each item, so a stray comma ends in an error there instead of vanishing.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

void expectFlags(const LineReader& r, size_t count, const std::string& what) {
    if (r.flags().size() != count) {
        r.fail("expected " + what);
    }
}

} // namespace

// An exact count wins. Otherwise the default is raised to the minimum and then lowered to the
// maximum: no limits give 10, a minimum of 15 gives 15 and a maximum of 6 gives 6. The maximum is
// applied last and therefore prevails if the two conflict.
int ClipNeed::interimFrames() const {
    if (frames) {
        return *frames;
    }
    int n = std::max(kDefaultClipFrames, minFrames.value_or(1));
    return maxFrames ? std::min(n, *maxFrames) : n;
}

Requirements Requirements::read(const std::filesystem::path& file) {
    return parse(readTextFile(file), file.string());
}

Requirements Requirements::parse(std::string_view text, const std::string& label) {
    Requirements req;
    std::map<std::string, int> seen;
    int number = 0;
    for (std::string_view raw : splitLines(text)) {
        ++number;
        Line line = splitNote(raw);
        if (line.words.empty() || line.words[0].starts_with("#")) {
            continue;
        }
        const std::string& kind = line.words[0];
        bool part = kind == "clip" || kind == "track";
        // clip and track lines use mAnimations.back() further down, which needs at least one
        // animation. Checking here covers both branches.
        if (part && req.mAnimations.empty()) {
            failAt(label, number, "a " + kind + " line belongs under an animation line");
        }
        if (line.words.size() < 2) {
            failAt(label, number,
                   "expected " + std::string(part ? "a track name" : "an id") + " after '" + kind + "'");
        }
        // Reading starts at word 2, after the kind and the name, so a name containing an equals
        // sign is not taken for a setting.
        LineReader r(label, number, line.words, 2);
        const std::string& name = line.words[1];
        if (!part) {
            // The key joins kind and name, so one id may have both a picture line and a sound line
            // but not two of either. Clip and track names are not recorded and may recur from one
            // animation to the next.
            auto [it, added] = seen.emplace(kind + " " + name, number);
            if (!added) {
                r.fail(name + " is already on line " + std::to_string(it->second));
            }
        }
        if (kind == "picture") {
            PictureNeed p{name,           r.size("size"), r.size("min"), r.size("max"),
                          r.size("cels"), line.note,      number};
            expectFlags(r, 0, "only size=, min=, max= and cels=");
            // A line that asks for nothing is refused, since its record would hold no requirement
            // to check.
            if (!p.size && !p.min && !p.max && !p.cels) {
                r.fail("a picture line needs size=, min=, max= or cels=");
            }
            req.mPictures.push_back(std::move(p));
        } else if (kind == "sound") {
            SoundNeed s{name, r.number("length"), r.number("min"), r.number("max"), line.note, number};
            expectFlags(r, 0, "only length=, min= and max=");
            if (!s.length && !s.min && !s.max) {
                r.fail("a sound line needs length=, min= or max=");
            }
            req.mSounds.push_back(std::move(s));
        } else if (kind == "effect") {
            // Has to come before flags()[0] is read, as the list may be empty; the clip and track
            // branches keep the same order.
            expectFlags(r, 1, "ends or loops");
            const std::string& how = r.flags()[0];
            if (how != "ends" && how != "loops") {
                r.fail("an effect either ends or loops, not '" + how + "'");
            }
            req.mEffects.push_back({name, how == "loops", line.note, number});
        } else if (kind == "animation") {
            AnimationNeed a;
            a.id = name;
            a.fps = r.count("fps");
            a.parts = r.text("parts").value_or("");
            a.note = line.note;
            a.line = number;
            expectFlags(r, 0, "only fps= and parts=");
            req.mAnimations.push_back(std::move(a));
        } else if (kind == "clip") {
            expectFlags(r, 1, "how the clip is played: loop, once, hold or die");
            ClipNeed c;
            c.name = name;
            c.mode = r.flags()[0];
            if (!isOneOf(c.mode, kClipModes)) {
                r.fail("'" + c.mode + "' is not loop, once, hold or die");
            }
            c.rate = r.number("rate");
            c.frames = r.count("frames");
            c.minFrames = r.count("min-frames");
            c.maxFrames = r.count("max-frames");
            if (auto events = r.text("events")) {
                // Events are positions within the clip as fractions of it: 0.25,0.75 gives two
                // events, and 1 is refused because the end is excluded. An empty item fails too,
                // as from_chars finds no number in it.
                for (const std::string& e : splitList(*events)) {
                    double t = -1;
                    auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), t);
                    if (ec != std::errc() || end != e.data() + e.size() || t < 0 || t >= 1) {
                        r.fail("event '" + e + "' is not a fraction from 0 to below 1");
                    }
                    c.events.push_back(t);
                }
            }
            // The first test is needed because an empty optional compares as less than any value;
            // without it, every clip that leaves out frames= would be refused.
            if (c.frames && c.frames < 2) {
                r.fail("a played clip needs at least 2 frames");
            }
            c.note = line.note;
            c.line = number;
            req.mAnimations.back().clips.push_back(std::move(c));
        } else if (kind == "track") {
            expectFlags(r, 1, "the uses of the track, such as show,hide");
            TrackNeed t;
            t.name = name;
            for (const std::string& use : splitList(r.flags()[0])) {
                if (!isOneOf(use, kTrackUses)) {
                    r.fail("'" + use + "' is not show, hide, read, velocity, attach, override or draw");
                }
                t.uses.insert(use);
            }
            t.image = r.text("image").value_or("");
            t.count = r.count("count").value_or(1);
            if (auto dir = r.text("dir")) {
                if (*dir != "+x" && *dir != "-x") {
                    r.fail("dir is +x or -x");
                }
                t.direction = *dir == "+x" ? 1 : -1;
            }
            // Compares "is a velocity track" with "has a direction" as 1 or 0. A velocity track
            // without dir= gives 1 against 0, a show track with dir=+x gives 0 against 1, and both
            // are refused.
            if (t.uses.count("velocity") != (t.direction != 0 ? 1u : 0u)) {
                r.fail("a velocity track, and only one, says dir=+x or dir=-x");
            }
            t.note = line.note;
            t.line = number;
            req.mAnimations.back().tracks.push_back(std::move(t));
        } else {
            r.fail("unknown line '" + kind + "'");
        }
        // Shared by all kinds, so a new setting must be read in its branch above or the line is
        // rejected as having an unknown one.
        r.finish();
    }
    return req;
}

// Returns a pointer into this object's own list, or nullptr for an id without an animation line.
// It must not outlive the Requirements; effect() works alike.
const AnimationNeed* Requirements::animation(std::string_view id) const {
    auto it = std::find_if(mAnimations.begin(), mAnimations.end(),
                           [id](const AnimationNeed& a) { return a.id == id; });
    return it == mAnimations.end() ? nullptr : &*it;
}

const EffectNeed* Requirements::effect(std::string_view id) const {
    auto it =
        std::find_if(mEffects.begin(), mEffects.end(), [id](const EffectNeed& e) { return e.id == id; });
    return it == mEffects.end() ? nullptr : &*it;
}

} // namespace hixassets
