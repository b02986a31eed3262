/*
 * Turns the text of a rig source into a Rig, one line at a time. Each line is cut into words,
 * wrapped in a Line that hands them out and reports faults with the line number, and passed to
 * directive(), which picks the handler by its first word. The handlers share state: the open clip,
 * and the time and ease of the latest key line, which the pose lines below it use. Key times
 * become final only in finishClip(), since a key may name an event that is declared further down
 * in the same clip.
 */
#include "hixanim/RigParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "hixanim/SourceError.h"

namespace hixanim {

namespace {

// Indexed by Channel, so the order must match that enum.
const char* const kChannelNames[kChannelCount] = {"x", "y", "angle", "skew", "sx", "sy", "alpha"};
// Words that no part may be named, because directive() tests for them before it takes a line's
// first word as a part.
const char* const kKeywords[] = {"fps", "part", "clip", "key", "show", "hide", "ground", "event"};

bool isKeyword(const std::string& word) {
    return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

std::vector<std::string> wordsOf(std::string_view line) {
    // A '#' anywhere ends the line, even inside a word; without one, find gives npos and the whole
    // line stays.
    line = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) {
            return words;
        }
        size_t end = line.find_first_of(" \t\r", at);
        words.emplace_back(
            line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end;
    }
}

// The words of one line, taken one by one.
class Line {
public:
    Line(const std::string& file, int number, std::vector<std::string> words)
        : mFile(file), mNumber(number), mWords(std::move(words)) {}

    int number() const { return mNumber; }
    bool done() const { return mNext == mWords.size(); }
    const std::string& peek() const { return mWords[mNext]; }

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(mFile, mNumber, message); }

    const std::string& word(const std::string& what) {
        if (done()) {
            fail(what + " is missing");
        }
        return mWords[mNext++];
    }

    double number(const std::string& what) {
        const std::string& text = word(what);
        double value = 0;
        // from_chars takes no leading '+', so one is skipped, unless it is the whole word.
        const char* first = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
        auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
        // The whole word must be used up, which refuses '3px', and isfinite refuses 'inf' and
        // 'nan', which from_chars reads as values.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            fail(what + " must be a number, not '" + text + "'");
        }
        return value;
    }

    int whole(const std::string& what, int low, int high) {
        double value = number(what);
        // The range is tested on the double, so the cast below cannot overflow. '2.0' and '1e3'
        // count as whole numbers.
        if (value != std::floor(value) || value < low || value > high) {
            fail(what + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        }
        return static_cast<int>(value);
    }

    void end() {
        if (!done()) {
            fail("unexpected '" + peek() + "'");
        }
    }

private:
    const std::string& mFile;
    int mNumber;
    std::vector<std::string> mWords;
    size_t mNext = 0;
};

Ease easeOf(Line& line) {
    const std::string& name = line.word("the ease");
    static const std::pair<const char*, Ease> kEases[] = {{"linear", Ease::Linear},
                                                          {"in", Ease::In},
                                                          {"out", Ease::Out},
                                                          {"inout", Ease::InOut},
                                                          {"step", Ease::Step}};
    for (const auto& [text, ease] : kEases) {
        if (name == text) {
            return ease;
        }
    }
    line.fail("unknown ease '" + name + "' (linear, in, out, inout or step)");
}

// Reads one placement value ("x 3", "at 3 4", "scale 2", ...) into values; false when the word
// names none.
bool readValue(Line& line, const std::string& name, std::optional<double> (&values)[kChannelCount]) {
    // A channel the line doesn't name stays empty, which lets part() fill in the rest value and
    // pose() set no key.
    if (name == "at") {
        values[kPosX] = line.number("the x of 'at'");
        values[kPosY] = line.number("the y of 'at'");
        return true;
    }
    if (name == "scale") {
        // Later words overwrite earlier ones: 'scale 2 sx 3' gives sx 3 and sy 2.
        values[kScaleX] = values[kScaleY] = line.number("the scale");
        return true;
    }
    for (int c = 0; c < kChannelCount; ++c) {
        if (name == kChannelNames[c]) {
            values[c] = line.number("the value of '" + name + "'");
            if (c == kAlpha && (*values[c] < 0 || *values[c] > 1)) {
                line.fail("alpha must lie from 0 to 1");
            }
            return true;
        }
    }
    return false;
}

// Builds one Rig and is used up by it, since run() moves the rig out. A null mClip means no clip
// is open, and only fps, part and clip lines are accepted then.
class Parser {
public:
    Parser(std::string file) { mRig.file = std::move(file); }

    Rig run(std::string_view text) {
        int number = 0;
        size_t at = 0;
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            std::string_view raw =
                text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            // Blank and comment lines count too, so the numbers in errors match the source.
            ++number;
            std::vector<std::string> words = wordsOf(raw);
            if (!words.empty()) {
                Line line(mRig.file, number, std::move(words));
                directive(line);
            }
            if (end == std::string_view::npos) {
                break;
            }
            at = end + 1;
        }
        finishClip();
        if (mRig.clips.empty()) {
            throw SourceError(mRig.file, 0, "the rig has no clip");
        }
        return std::move(mRig);
    }

private:
    void directive(Line& line) {
        std::string name = line.word("the directive");
        if (name == "fps") {
            mRig.fps = line.whole("fps", 1, 1000);
            line.end();
        } else if (name == "part") {
            part(line);
        } else if (name == "clip") {
            clip(line);
        } else if (mClip == nullptr) {
            line.fail("unknown directive '" + name + "' (fps, part or clip)");
        } else if (name == "show" || name == "hide") {
            // At the start of a line these words hold for the whole clip, even below a key line.
            // To change a part at one key, the word follows the part's name and pose() reads it.
            std::set<std::string>& set = name == "show" ? mClip->shown : mClip->hidden;
            do {
                set.insert(partNamed(line, line.word("a part")).id);
            } while (!line.done());
        } else if (name == "ground") {
            ground(line);
        } else if (name == "event") {
            event(line);
        } else if (name == "key") {
            key(line);
        } else if (!mInKey) {
            line.fail("unknown directive '" + name + "' (a pose line needs a key before it)");
        } else {
            pose(line, partNamed(line, name));
        }
    }

    // The reference points into mRig.parts. It stays valid because lookups need an open clip, and
    // part() refuses to add parts once there is a clip.
    const Part& partNamed(Line& line, const std::string& id) {
        auto found = mPartIndex.find(id);
        if (found == mPartIndex.end()) {
            line.fail("no part is named '" + id + "'");
        }
        return mRig.parts[found->second];
    }

    void part(Line& line) {
        if (!mRig.clips.empty()) {
            line.fail("parts come before the first clip");
        }
        if (mRig.parts.size() == RigParser::kMaxParts) {
            line.fail("a rig has at most " + std::to_string(RigParser::kMaxParts) + " parts");
        }
        Part p;
        p.line = line.number();
        p.id = line.word("the part's name");
        // A pose line that starts with such a name would be read as a directive.
        if (isKeyword(p.id)) {
            line.fail("'" + p.id + "' is a keyword; name the part otherwise and give 'track " + p.id + "'");
        }
        if (mPartIndex.count(p.id) != 0) {
            line.fail("a part named '" + p.id + "' exists already (line " +
                      std::to_string(mRig.parts[mPartIndex[p.id]].line) + ")");
        }
        p.track = p.id;
        std::optional<double> values[kChannelCount];
        while (!line.done()) {
            std::string name = line.word("a setting");
            if (name == "image") {
                p.image = line.word("the image id");
            } else if (name == "track") {
                p.track = line.word("the track name");
            } else if (name == "parent") {
                p.parent = line.word("the parent's name");
            } else if (name == "pivot") {
                p.pivotX = line.number("the pivot's x");
                p.pivotY = line.number("the pivot's y");
            } else if (name == "hidden") {
                p.hidden = true;
            } else if (!readValue(line, name, values)) {
                line.fail("unknown part setting '" + name + "'");
            }
        }
        for (int c = 0; c < kChannelCount; ++c) {
            p.rest[c] = values[c].value_or(kRestValues[c]);
        }
        // Must come before the push, while the size is still the new part's position.
        mPartIndex[p.id] = mRig.parts.size();
        mRig.parts.push_back(std::move(p));
    }

    void clip(Line& line) {
        // Must come before the push below: the keys need their own clip to settle, and growing the
        // vector can move the clip that mClip points to.
        finishClip();
        Clip c;
        c.line = line.number();
        c.name = line.word("the clip's name");
        for (const Clip& other : mRig.clips) {
            if (other.name == c.name) {
                line.fail("a clip named '" + c.name + "' exists already (line " + std::to_string(other.line) +
                          ")");
            }
        }
        c.frames = line.whole("the clip's frame count", 1, RigParser::kMaxClipFrames);
        if (!line.done()) {
            if (line.word("") != "loop") {
                line.fail("a clip line ends with its frame count or 'loop'");
            }
            c.loop = true;
        }
        line.end();
        mRig.clips.push_back(std::move(c));
        mClip = &mRig.clips.back();
        // A pose line must follow a key line of its own clip, not one left from the clip before.
        mInKey = false;
    }

    void ground(Line& line) {
        auto found = mPartIndex.find("_ground");
        if (found == mPartIndex.end()) {
            line.fail("'ground' moves the part '_ground', which the rig lacks");
        }
        // With one frame both keys below would lie on frame 0, which settle() refuses as a
        // duplicate.
        if (mClip->frames < 2) {
            line.fail("'ground' needs a clip of 2 frames or more");
        }
        double distance = line.number("the ground distance");
        line.end();
        auto& keys = mClip->keys["_ground"].values[kPosX];
        // In a clip of 25 frames, 'ground 40' sets x to 0 at frame 0 and to 40 at frame 24. A
        // second ground line is refused in settle(), as its keys fall on the same frames.
        keys.push_back({{0, ""}, 0, Ease::Linear, line.number()});
        keys.push_back({{mClip->frames - 1.0, ""}, distance, Ease::Linear, line.number()});
    }

    void event(Line& line) {
        Event e;
        e.line = line.number();
        e.name = line.word("the event's name");
        e.fraction = line.number("the event's time");
        line.end();
        if (e.fraction < 0 || e.fraction > 1) {
            line.fail("an event's time is a fraction of its clip, from 0 to 1");
        }
        for (const Event& other : mClip->events) {
            if (other.name == e.name) {
                line.fail("clip '" + mClip->name + "' has an event '" + e.name + "' already");
            }
        }
        mClip->events.push_back(std::move(e));
    }

    void key(Line& line) {
        std::string when = line.word("the key's time");
        // Clears the event of the key before, or settle() would pin a key with a plain number to
        // it.
        mKeyTime = {};
        if (when == "end") {
            mKeyTime.frames = mClip->frames - 1;
        } else if (when.size() > 1 && when[0] == '@') {
            // The frame stays 0 until settle() looks up the event. A bare '@' fails the length
            // test and is refused as a number.
            mKeyTime.event = when.substr(1);
        } else {
            // A Line of this one word reuses the number check and its error. Fractions of a frame
            // pass, and the range is checked in settle().
            Line number(mRig.file, line.number(), {when});
            mKeyTime.frames = number.number("the key's time");
        }
        mKeyEase = Ease::Linear;
        if (!line.done()) {
            if (line.word("") != "ease") {
                line.fail("a key line is 'key TIME' or 'key TIME ease EASE'");
            }
            mKeyEase = easeOf(line);
        }
        line.end();
        mInKey = true;
    }

    void pose(Line& line, const Part& part) {
        PartKeys& keys = mClip->keys[part.id];
        std::optional<double> values[kChannelCount];
        // The key's ease holds unless this line names its own, which then covers all its values,
        // even those written before it, because the value keys are added after the loop.
        Ease ease = mKeyEase;
        int at = line.number();
        while (!line.done()) {
            std::string name = line.word("a value");
            if (name == "image") {
                keys.images.push_back({mKeyTime, line.word("the image id"), at});
            } else if (name == "show" || name == "hide") {
                keys.shows.push_back({mKeyTime, name == "show", at});
            } else if (name == "ease") {
                ease = easeOf(line);
            } else if (!readValue(line, name, values)) {
                line.fail("unknown pose value '" + name + "'");
            }
        }
        for (int c = 0; c < kChannelCount; ++c) {
            // After 'key 6 ease in', a line 'arm x 3 scale 2' adds three keys at frame 6: x 3, sx
            // 2 and sy 2, each with ease in.
            if (values[c]) {
                keys.values[c].push_back({mKeyTime, *values[c], ease, at});
            }
        }
    }

    // Pins keys to their events' frames, checks their times and puts each list in time order.
    void finishClip() {
        if (mClip == nullptr) {
            return;
        }
        for (auto& [id, keys] : mClip->keys) {
            for (int c = 0; c < kChannelCount; ++c) {
                settle(keys.values[c], id, kChannelNames[c]);
            }
            settle(keys.images, id, "image");
            settle(keys.shows, id, "show/hide");
        }
        mClip = nullptr;
    }

    // Works on one list of one part. Keys are pinned before the range check and the sort, since
    // both need the final frame.
    template <typename Key>
    void settle(std::vector<Key>& keys, const std::string& part, const char* what) {
        for (Key& k : keys) {
            if (!k.time.event.empty()) {
                auto e = std::find_if(mClip->events.begin(), mClip->events.end(),
                                      [&](const Event& ev) { return ev.name == k.time.event; });
                if (e == mClip->events.end()) {
                    throw SourceError(mRig.file, k.line,
                                      "clip '" + mClip->name + "' has no event '" + k.time.event + "'");
                }
                // Frames count from 0, so fraction 1 is the last frame. In a clip of 10 frames,
                // 0.5 gives frame 4.5.
                k.time.frames = e->fraction * (mClip->frames - 1);
            }
            if (k.time.frames < 0 || k.time.frames > mClip->frames - 1) {
                throw SourceError(mRig.file, k.line,
                                  "a key of clip '" + mClip->name + "' lies from frame 0 to " +
                                      std::to_string(mClip->frames - 1) + " ('end')");
            }
        }
        // Stable, so that of two keys at one time the later written comes second and the error
        // names its line.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time.frames < b.time.frames; });
        for (size_t i = 1; i < keys.size(); ++i) {
            // Sorting has put equal times side by side. A key at 12 and one pinned to an event at
            // 0.5 of a 25-frame clip collide here too.
            if (keys[i].time.frames == keys[i - 1].time.frames) {
                throw SourceError(mRig.file, keys[i].line,
                                  "part '" + part + "' has a second " + what +
                                      " key at the same time (line " + std::to_string(keys[i - 1].line) +
                                      ")");
            }
        }
    }

    Rig mRig;
    // Holds positions rather than pointers, since mRig.parts may move as it grows.
    std::map<std::string, size_t> mPartIndex;
    Clip* mClip = nullptr;
    bool mInKey = false;
    KeyTime mKeyTime;
    Ease mKeyEase = Ease::Linear;
};

} // namespace

Rig RigParser::parse(const std::string& file, std::string_view text) {
    if (text.size() > kMaxSourceBytes) {
        throw SourceError(file, 0, "a rig source is at most " + std::to_string(kMaxSourceBytes) + " bytes");
    }
    return Parser(file).run(text);
}

Rig RigParser::parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SourceError(path, 0, "cannot be read");
    }
    std::string text;
    char buffer[4096];
    // The last read usually falls short and fails, yet its bytes still count, hence gcount().
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Stops just past the limit rather than reading a huge file to its end; parse() then
        // refuses the text.
        if (text.size() > kMaxSourceBytes) {
            break;
        }
    }
    return parse(path, text);
}

} // namespace hixanim
