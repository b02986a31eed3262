/*
 * Turns effect text into a particle definition in one pass. The text is cut into lines of words,
 * and the first word of a line picks the handler that fills the emitter now open. An "emitter"
 * line closes the one before it and opens the next, and the end of the text closes the last.
 * Closing is the moment when tracks the source left out get their defaults, because tracks may
 * come in any order. The first fault throws with its line number, while warnings gather in the
 * result and let the work go on.
 */
#include "hixfx/EffectSource.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "platform/Error.h"

#include "framework/resources/particles/CurveType.h"
#include "framework/resources/particles/ParticleEmitterType.h"
#include "framework/resources/particles/ParticleFieldType.h"
#include "framework/resources/particles/ParticleFlags.h"

#include "hixfx/SourceError.h"

namespace hixfx {

using framework::CurveType;
using framework::FloatParameterTrack;
using framework::FloatParameterTrackNode;
using framework::ParticleEmitterDefinition;
using framework::ParticleEmitterType;
using framework::ParticleField;
using framework::ParticleFieldType;
using framework::ParticleFlags;

namespace {

// A source line with at least one word once splitLines has returned it, so the handlers may read
// words[0] unchecked.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// Cuts a source into lines of words: blanks separate words, a double-quoted word may hold blanks
// and '#', and '#' outside quotes starts a comment. Lines without words drop out.
std::vector<Line> splitLines(const std::string& name, std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    size_t i = 0;
    Line line{number, {}};
    auto endLine = [&] {
        if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
        // The number grows for blank and comment lines too, so later messages still point at the
        // right line of the source.
        line = Line{++number, {}};
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            endLine();
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
        } else if (static_cast<unsigned char>(c) <= ' ') {
            // Tabs and carriage returns count as blanks as well. The cast to unsigned keeps bytes
            // above 127, as in UTF-8 names, from comparing as negative and being taken for blanks.
            ++i;
        } else if (c == '"') {
            // A quote opens a quoted word only at the start of a word; inside a bare word it is an
            // ordinary character. There is no escape, so a quoted word cannot hold a quote. An
            // empty pair of quotes gives an empty word, which still counts as a value.
            size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos ||
                text.substr(i + 1, close - i - 1).find('\n') != std::string_view::npos) {
                throw SourceError(name, number, "a quoted word runs past the end of its line");
            }
            line.words.emplace_back(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t start = i;
            while (i < text.size() && static_cast<unsigned char>(text[i]) > ' ' && text[i] != '#') {
                ++i;
            }
            line.words.emplace_back(text.substr(start, i - start));
        }
    }
    // The last line may lack a newline, so it is ended by hand.
    endLine();
    return lines;
}

// Joins the texts of a member table with commas for an error message, leaving out members whose
// text is empty.
template <class Members>
std::string textNames(const Members& members) {
    std::string list;
    for (const auto& m : members) {
        if (!m.text.empty()) {
            list += (list.empty() ? "" : ", ") + std::string(m.text);
        }
    }
    return list;
}

// Holds the state of one compilation and serves for a single run, since run() moves the result
// out. The handlers work on mEmitter, which is null before the first emitter and again once
// finishEmitter() has closed one.
class Compiler {
public:
    explicit Compiler(std::string name) : mName(std::move(name)) {}

    CompiledEffect run(std::string_view text) {
        for (const Line& line : splitLines(mName, text)) {
            directive(line);
        }
        // No further "emitter" line follows the last emitter, so it is closed here. Without this
        // it would miss its default tracks and its image warning.
        finishEmitter();
        if (mResult.definition->mEmitterDefs.empty()) {
            // This fault belongs to no single line, hence the line number 0.
            throw SourceError(mName, 0, "the effect has no emitter");
        }
        return std::move(mResult);
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw SourceError(mName, line, message);
    }

    // A fault of the current emitter, which the message names.
    [[noreturn]] void failEmitter(int line, const std::string& message) const {
        // Reads the name through mEmitter, so it may be called only while an emitter is open;
        // before that, fail() is the one to use.
        fail(line, "emitter '" + mEmitter->mName + "': " + message);
    }

    void warn(int line, const std::string& message) {
        mResult.warnings.push_back(SourceError::locate(mName, line) + "warning: emitter '" + mEmitter->mName +
                                   "': " + message);
    }

    // The count includes the directive itself: "cell 2 1" has three words, and with a word missing
    // the message says that 'cell' takes 2 values.
    void expectWords(const Line& line, size_t count) const {
        if (line.words.size() != count) {
            fail(line.number, "'" + line.words[0] + "' takes " + std::to_string(count - 1) +
                                  (count == 2 ? " value" : " values"));
        }
    }

    // Records a directive for the current emitter and refuses a second one. The same set later
    // tells finishEmitter() which tracks the source gave, so a track must pass through here before
    // it is read.
    void once(const Line& line, const std::string& key) {
        if (!mSeen.insert(key).second) {
            failEmitter(line.number, "'" + key + "' is given twice");
        }
    }

    void directive(const Line& line) {
        const std::string& word = line.words[0];
        if (word == "emitter") {
            // The old emitter is closed before the new line is checked, so from here until
            // startEmitter() sets it mEmitter is null and faults go through fail().
            finishEmitter();
            expectWords(line, 2);
            startEmitter(line);
            return;
        }
        if (!mEmitter) {
            fail(line.number, "'" + word + "' before the first emitter");
        }
        // Fields leave before the check for repeats, because an emitter may have several of them,
        // even of one kind.
        if (word == "field" || word == "systemfield") {
            field(line, word == "systemfield");
            return;
        }
        once(line, word);
        if (word == "image") {
            expectWords(line, 2);
            // The binary format refuses longer strings when it is written. Checking here gives the
            // fault a line number.
            if (line.words[1].size() > 0xFFFF) {
                failEmitter(line.number, "an image id is at most 65535 bytes");
            }
            mEmitter->mImageID = line.words[1];
        } else if (word == "cell") {
            expectWords(line, 3);
            mEmitter->mImageCol = wholeNumber(line, line.words[1], 0);
            mEmitter->mImageRow = wholeNumber(line, line.words[2], 0);
        } else if (word == "frames") {
            expectWords(line, 2);
            mEmitter->mImageFrames = wholeNumber(line, line.words[1], 1);
        } else if (word == "animated") {
            expectWords(line, 1);
            mEmitter->mAnimated = true;
        } else if (word == "type") {
            expectWords(line, 2);
            type(line);
        } else if (word == "flags") {
            flags(line);
        } else {
            // Any word not matched above is taken for a track name, and track() reports it when no
            // track has that name.
            track(line);
        }
    }

    void startEmitter(const Line& line) {
        if (line.words[1].size() > 0xFFFF) {
            fail(line.number, "an emitter name is at most 65535 bytes");
        }
        mResult.definition->mEmitterDefs.push_back(std::make_unique<ParticleEmitterDefinition>());
        // The list owns the emitter through a unique_ptr, so this raw pointer stays good when the
        // list grows.
        mEmitter = mResult.definition->mEmitterDefs.back().get();
        mEmitter->mName = line.words[1];
        mEmitterLine = line.number;
        // Repeats are counted per emitter; without the reset a second emitter could not have an
        // image or a type of its own.
        mSeen.clear();
    }

    // Closes the current emitter, and does nothing when none is open, so the first "emitter" line
    // and an empty source may both call it.
    void finishEmitter() {
        if (!mEmitter) {
            return;
        }
        // A default goes in only for a track the source did not mention. Writing "SystemRed none"
        // counts as a mention and leaves that track empty, while leaving the line out gives it the
        // value 1.
        for (const ParticleEmitterDefinition::Track& t : ParticleEmitterDefinition::TRACKS) {
            auto found = trackDefaults().find(t.name);
            if (found != trackDefaults().end() && !mSeen.count(std::string(t.name))) {
                (mEmitter->*t.track).setDefault(found->second);
            }
        }
        if (mEmitter->mImageID.empty()) {
            // The image may be given on any line of the emitter, so its absence is known only now;
            // the warning points back at the line that opened the emitter.
            warn(mEmitterLine, "no image: its particles are never drawn");
        }
        mEmitter = nullptr;
    }

    // The lookup reports an unknown name by throwing; the exception is turned into a located fault
    // that lists the known names. Types are shared constants, so they are compared and stored by
    // address.
    void type(const Line& line) {
        const ParticleEmitterType* type;
        try {
            type = &ParticleEmitterType::fromString(line.words[1]);
        } catch (const platform::ArgumentError&) {
            failEmitter(line.number, "unknown type '" + line.words[1] + "' (" +
                                         textNames(ParticleEmitterType::MEMBERS) + ")");
        }
        if (type == &ParticleEmitterType::BOX_PATH) {
            failEmitter(line.number, "the engine does not support the BoxPath type");
        }
        mEmitter->mEmitterType = type;
    }

    // Takes any number of words, each a flag name or a hexadecimal mask. A bare "0x" is too short
    // for a mask and is looked up as a name.
    void flags(const Line& line) {
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string& w = line.words[i];
            uint32_t bits = 0;
            bool hex = w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
            if (hex) {
                // from_chars does not accept the "0x" prefix, so parsing starts after it. A value
                // beyond 32 bits sets the error code, and a stray character shows as an end before
                // the end of the word.
                auto [end, ec] = std::from_chars(w.data() + 2, w.data() + w.size(), bits, 16);
                if (ec != std::errc() || end != w.data() + w.size()) {
                    failEmitter(line.number, "'" + w + "' is no 32-bit hexadecimal number");
                }
            } else {
                try {
                    bits = ParticleFlags::fromString(w);
                } catch (const platform::ArgumentError&) {
                    failEmitter(line.number, "unknown flag '" + w + "'");
                }
            }
            mEmitter->mParticleFlags.setFlags(bits);
        }
    }

    // Finds the track by its name in the TRACKS table and reaches the emitter's member through the
    // pointer stored there, so a track added to the table can be written in a source without a
    // change here.
    void track(const Line& line) {
        const std::string& name = line.words[0];
        const ParticleEmitterDefinition::Track* found = nullptr;
        for (const ParticleEmitterDefinition::Track& t : ParticleEmitterDefinition::TRACKS) {
            if (t.name == name) {
                found = &t;
            }
        }
        if (!found) {
            failEmitter(line.number, "unknown directive '" + name + "'");
        }
        FloatParameterTrack& track = mEmitter->*found->track;
        if (line.words.size() == 2 && line.words[1] == "none") {
            // Leaves the track empty. Since once() has already noted the name, finishEmitter()
            // puts no default in its place.
            return;
        }
        track = nodes(line, 1, line.words.size(), name);
        // Whether a track counts as set depends on its nodes, so both checks wait until the nodes
        // are read.
        if (name == "AnimationRate" && track.isSet()) {
            failEmitter(line.number, "the engine does not support a set AnimationRate");
        }
        if (name == "CrossFadeDuration" && track.isSet()) {
            warn(line.number, "a set CrossFadeDuration leaves this emitter out of every system");
        }
    }

    // Reads a kind and then the nodes of "x", "y" or both, in either order; an axis that is not
    // given keeps an empty track. The finished field goes to the system or the particle list.
    void field(const Line& line, bool system) {
        if (line.words.size() < 2) {
            fail(line.number, "'" + line.words[0] + "' needs a kind");
        }
        ParticleField field;
        try {
            field.mFieldType = &ParticleFieldType::fromString(line.words[1]);
        } catch (const platform::ArgumentError&) {
            failEmitter(line.number, "unknown field kind '" + line.words[1] + "' (" +
                                         textNames(ParticleFieldType::MEMBERS) + ")");
        }
        const ParticleFieldType* kind = field.mFieldType;
        // A system field must be SystemPosition, and a particle field may be any kind but
        // SystemPosition, Circle and Away.
        bool rejected = system ? kind != &ParticleFieldType::SYSTEM_POSITION
                               : kind == &ParticleFieldType::SYSTEM_POSITION ||
                                     kind == &ParticleFieldType::CIRCLE || kind == &ParticleFieldType::AWAY;
        if (rejected) {
            failEmitter(line.number, std::string("the engine rejects a ") + (system ? "system" : "particle") +
                                         " field of kind " + line.words[1] +
                                         (system ? " (system fields are SystemPosition)" : ""));
        }
        std::set<std::string> axes;
        size_t i = 2;
        while (i < line.words.size()) {
            const std::string& axis = line.words[i];
            if (axis != "x" && axis != "y") {
                failEmitter(line.number,
                            "expected 'x' or 'y' before the nodes of a field, not '" + axis + "'");
            }
            if (!axes.insert(axis).second) {
                failEmitter(line.number, "the field's '" + axis + "' is given twice");
            }
            // The nodes of an axis run up to the next bare "x" or "y". In "field KIND x 1 y 0:1
            // 1:2" the x starts at word 2 and ends at word 4, so it gets word 3; the y then gets
            // words 5 and 6.
            size_t end = i + 1;
            while (end < line.words.size() && line.words[end] != "x" && line.words[end] != "y") {
                ++end;
            }
            (axis == "x" ? field.mX : field.mY) = nodes(line, i + 1, end, line.words[1] + " " + axis);
            i = end;
        }
        (system ? mEmitter->mSystemFields : mEmitter->mParticleFields).push_back(std::move(field));
    }

    // Reads the words from "from" up to but not including "to" as one track, and "what" names it
    // in messages. The first node may leave out its time; the rest must give one.
    FloatParameterTrack nodes(const Line& line, size_t from, size_t to, const std::string& what) {
        if (from == to) {
            failEmitter(line.number, what + " has no nodes (write 'none' for an empty track)");
        }
        FloatParameterTrack track;
        for (size_t i = from; i < to; ++i) {
            FloatParameterTrackNode node = this->node(line, line.words[i], i == from);
            // Times may repeat but not fall. Both sides are already rounded to 32-bit floats, so
            // two times closer than that precision pass as equal.
            if (!track.mNodes.empty() && node.mTime < track.mNodes.back().mTime) {
                failEmitter(line.number,
                            what + ": node '" + line.words[i] + "' lies before the node ahead of it");
            }
            track.mNodes.push_back(node);
        }
        return track;
    }

    // [TIME:]LOW[..HIGH][@CURVE][~DISTRIBUTION]
    FloatParameterTrackNode node(const Line& line, std::string_view word, bool first) {
        // The word is taken apart from the back. In "0.5:1..2@A~B" the part before the first mark
        // is "0.5:1..2", the colon cuts off the time 0.5, and the dots split the rest into low 1
        // and high 2. Curves not given stay linear.
        FloatParameterTrackNode node;
        node.mCurveType = &CurveType::LINEAR;
        node.mDistribution = &CurveType::LINEAR;
        std::string_view rest = word;
        size_t marks = rest.find_first_of("@~");
        std::string_view value = rest.substr(0, marks);
        std::set<char> given;
        // Walks from mark to mark, so the time curve and the distribution may come in either
        // order. A curve name ends at the next mark or at the end of the word.
        while (marks != std::string_view::npos) {
            char mark = rest[marks];
            size_t next = rest.find_first_of("@~", marks + 1);
            std::string_view curveName =
                rest.substr(marks + 1, next == std::string_view::npos ? next : next - marks - 1);
            const CurveType* curve = CurveType::fromName(curveName);
            if (!curve) {
                failEmitter(line.number,
                            "unknown curve '" + std::string(curveName) + "' in '" + std::string(word) + "'");
            }
            if (!given.insert(mark).second) {
                failEmitter(line.number, "'" + std::string(word) + "' gives its " +
                                             (mark == '@' ? "time curve" : "distribution") + " twice");
            }
            (mark == '@' ? node.mCurveType : node.mDistribution) = curve;
            marks = next;
        }
        if (size_t colon = value.find(':'); colon != std::string_view::npos) {
            double time = number(line, value.substr(0, colon), word);
            if (!(time >= 0 && time <= 1)) {
                failEmitter(line.number, "the time of '" + std::string(word) + "' lies outside 0..1");
            }
            // Times are stored as 32-bit floats; keeping that value lets a compiled effect read back equal.
            node.mTime = static_cast<float>(time);
            value = value.substr(colon + 1);
        } else if (!first) {
            failEmitter(line.number, "'" + std::string(word) + "' needs a time (TIME:VALUE)");
        }
        size_t dots = value.find("..");
        // Without dots, substr takes the whole text and both values are the same number, so "3"
        // means 3..3. The two are not put in order: "5..2" keeps 5 as low and 2 as high.
        node.mLowValue = number(line, value.substr(0, dots), word);
        node.mHighValue =
            dots == std::string_view::npos ? node.mLowValue : number(line, value.substr(dots + 2), word);
        return node;
    }

    // A decimal number, in degrees when it ends in "deg".
    double number(const Line& line, std::string_view text, std::string_view word) const {
        // The length test leaves a bare "deg" as it is, and it then fails as a number.
        bool degrees = text.size() > 3 && text.substr(text.size() - 3) == "deg";
        std::string_view digits = degrees ? text.substr(0, text.size() - 3) : text;
        double value = 0;
        // from_chars ignores the locale, so the decimal point is a dot on every machine. It also
        // reads "inf" and "nan", which the finite test refuses, and it stops at the first odd
        // character, which the end test catches, as in "1.5x".
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            !std::isfinite(value)) {
            failEmitter(line.number,
                        "'" + std::string(text) + "' in '" + std::string(word) + "' is no number");
        }
        // Angles are stored in radians: "180deg" becomes pi.
        return degrees ? value * std::numbers::pi / 180 : value;
    }

    // Refuses anything that is not wholly an integer of at least "least": "3.5" stops at the dot,
    // an empty word has no digits, and a value beyond 32 bits sets the error code.
    int32_t wholeNumber(const Line& line, const std::string& text, int32_t least) const {
        int32_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < least) {
            failEmitter(line.number, "'" + line.words[0] + "' takes whole numbers from " +
                                         std::to_string(least) + ", not '" + text + "'");
        }
        return value;
    }

    std::string mName;
    CompiledEffect mResult{std::make_shared<framework::ParticleDefinition>(), {}};
    // Points into the definition held by mResult and owns nothing.
    ParticleEmitterDefinition* mEmitter = nullptr;
    // The line that opened the current emitter, kept for warnings that arise when it closes.
    int mEmitterLine = 0;
    // The directives given so far for the current emitter, tracks included but fields not.
    std::set<std::string> mSeen;
};

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. Its keys view string literals, which last as long.
const std::map<std::string_view, double>& trackDefaults() {
    static const std::map<std::string_view, double> defaults = {
        {"SpawnMaxActive", -1}, {"SystemRed", 1},        {"SystemGreen", 1},        {"SystemBlue", 1},
        {"SystemAlpha", 1},     {"SystemBrightness", 1}, {"ParticleRed", 1},        {"ParticleGreen", 1},
        {"ParticleBlue", 1},    {"ParticleAlpha", 1},    {"ParticleBrightness", 1},
    };
    return defaults;
}

// A new Compiler for each call keeps one source's state out of the next.
CompiledEffect compileEffect(const std::string& name, std::string_view text) {
    return Compiler(name).run(text);
}

} // namespace hixfx
