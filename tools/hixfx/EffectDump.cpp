/*
 * Turns a particle definition back into effect source, one block per emitter. dumpEmitter appends
 * the lines in a fixed order and leaves out values that equal the ones it treats as defaults,
 * while small helpers format words, numbers, curve nodes and fields. Unknown emitter types and
 * field kinds become '#' remarks, so they stay visible to a reader but are not directives.
 */
#include "hixfx/EffectDump.h"

#include <charconv>
#include <cmath>

#include "framework/resources/particles/CurveType.h"
#include "framework/resources/particles/ParticleEmitterType.h"
#include "framework/resources/particles/ParticleFieldType.h"

#include "hixfx/EffectSource.h"

namespace hixfx {

using framework::CurveType;
using framework::FloatParameterTrack;
using framework::FloatParameterTrackNode;
using framework::ParticleEmitterDefinition;
using framework::ParticleField;
using framework::ParticleFieldType;

namespace {

// The shortest text that reads back as the same number.
template <class T>
std::string shortest(T value) {
    // to_chars without a precision picks the fewest digits for the type given: the float 0.1
    // prints as "0.1", but widened to double it would need many more. 64 characters are ample for
    // that.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// A word as the source reads it: quoted when it is empty or holds blanks, quotes or '#'.
std::string word(const std::string& text) {
    bool plain = !text.empty();
    for (char c : text) {
        // The cast matters for text beyond ASCII: where char is signed, UTF-8 bytes would be
        // negative, count as blanks and force quotes.
        plain = plain && static_cast<unsigned char>(c) > ' ' && c != '#' && c != '"';
    }
    return plain ? text : "\"" + text + "\"";
}

// Writes time:low..high@curve~distribution and leaves out the parts that are not needed. A linear
// node at time 0.5 from 1 to 2 becomes "0.5:1..2".
std::string node(const FloatParameterTrackNode& n, bool withTime) {
    std::string text;
    if (withTime) {
        text += shortest(static_cast<float>(n.mTime)) + ":";
    }
    text += shortest(n.mLowValue);
    // 0 and -0 compare equal, so the sign bits are compared too; otherwise a range from 0 to -0
    // would lose its high end.
    if (n.mHighValue != n.mLowValue || std::signbit(n.mHighValue) != std::signbit(n.mLowValue)) {
        text += ".." + shortest(n.mHighValue);
    }
    if (n.mCurveType != &CurveType::LINEAR) {
        // A null curve is spelled out, because leaving it off would read as linear.
        text += "@" + (n.mCurveType ? n.mCurveType->name : std::string("null"));
    }
    if (n.mDistribution != &CurveType::LINEAR) {
        text += "~" + (n.mDistribution ? n.mDistribution->name : std::string("null"));
    }
    return text;
}

// A lone node at time 0 is written as a bare value, " 5", while nodes at 0 and 1 become " 0:5
// 1:8". Each node brings its own leading blank, so callers append the result directly to a name.
std::string nodes(const FloatParameterTrack& track) {
    bool alone = track.mNodes.size() == 1 && track.mNodes[0].mTime == 0;
    std::string text;
    for (const FloatParameterTrackNode& n : track.mNodes) {
        text += " " + node(n, !alone);
    }
    return text;
}

// Kinds are compared by address. A null kind, or one not in the table, gives an empty string,
// which dumpField takes as the sign to write a remark instead.
std::string textOf(const framework::ParticleFieldType* kind) {
    for (const auto& m : ParticleFieldType::MEMBERS) {
        if (m.member == kind) {
            return std::string(m.text);
        }
    }
    return {};
}

void dumpField(std::string& out, const ParticleField& field, const char* directive) {
    std::string kind = textOf(field.mFieldType);
    if (kind.empty()) {
        out += std::string("  # a ") + directive + " of kind " +
               (field.mFieldType ? field.mFieldType->name : std::string("unknown to the engine")) + "\n";
        return;
    }
    // An axis without nodes is left out along with its letter.
    out += std::string("  ") + directive + " " + kind;
    if (!field.mX.mNodes.empty()) {
        out += " x" + nodes(field.mX);
    }
    if (!field.mY.mNodes.empty()) {
        out += " y" + nodes(field.mY);
    }
    out += "\n";
}

void dumpEmitter(std::string& out, const ParticleEmitterDefinition& def) {
    out += "emitter " + word(def.mName) + "\n";
    if (!def.mImageID.empty()) {
        out += "  image " + word(def.mImageID) + "\n";
    }
    if (def.mImageCol != 0 || def.mImageRow != 0) {
        out += "  cell " + std::to_string(def.mImageCol) + " " + std::to_string(def.mImageRow) + "\n";
    }
    if (def.mImageFrames != 1) {
        out += "  frames " + std::to_string(def.mImageFrames) + "\n";
    }
    if (def.mAnimated) {
        out += "  animated\n";
    }
    if (!def.mEmitterType) {
        out += "  # type: a number the engine does not know\n";
    } else if (def.mEmitterType != &framework::ParticleEmitterType::BOX) {
        // The type's number serves as an index, so MEMBERS has to be ordered by those numbers.
        out += "  type " +
               std::string(framework::ParticleEmitterType::MEMBERS[framework::ParticleEmitterType::toUInt(
                                                                       def.mEmitterType)]
                               .text) +
               "\n";
    }
    uint32_t flags = def.mParticleFlags.toUInt();
    if (flags != 0) {
        out += "  flags";
        for (const auto& n : framework::ParticleFlags::NAMES) {
            // Each named bit is cleared once printed, so that what remains has no name and is
            // written in hex: a leftover bit 10 appears as 0x400. Eight digits are the most 32
            // bits need.
            if (flags & n.value) {
                out += " " + std::string(n.text);
                flags &= ~n.value;
            }
        }
        if (flags != 0) {
            char hex[16];
            auto [end, ec] = std::to_chars(hex, hex + sizeof hex, flags, 16);
            out += " 0x" + std::string(hex, end);
        }
        out += "\n";
    }
    for (const ParticleEmitterDefinition::Track& t : ParticleEmitterDefinition::TRACKS) {
        // The table holds member pointers, so a track added to TRACKS is printed without a change
        // here.
        const FloatParameterTrack& track = def.*t.track;
        if (!track.mNodes.empty()) {
            out += "  " + std::string(t.name) + nodes(track) + "\n";
        } else if (trackDefaults().count(t.name)) {
            // An empty track that has a default must say so, or compiling the dump would fill the
            // default in. Other empty tracks are simply omitted.
            out += "  " + std::string(t.name) + " none\n";
        }
    }
    for (const ParticleField& field : def.mParticleFields) {
        dumpField(out, field, "field");
    }
    for (const ParticleField& field : def.mSystemFields) {
        dumpField(out, field, "systemfield");
    }
}

} // namespace

std::string dumpEffect(const framework::ParticleDefinition& definition) {
    std::string out;
    for (size_t i = 0; i < definition.mEmitterDefs.size(); ++i) {
        // The blank line goes before each emitter but the first, so the text does not end with
        // one.
        out += i == 0 ? "" : "\n";
        dumpEmitter(out, *definition.mEmitterDefs[i]);
    }
    return out;
}

} // namespace hixfx
