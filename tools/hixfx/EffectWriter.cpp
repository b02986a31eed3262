/*
 * Writes a definition front to back into one byte buffer: the number of emitters, then each
 * emitter with its plain values, tracks and fields. Lists are preceded by their length, and
 * nothing else marks where a part ends, so the order of the writes is the format and must match
 * the reader.
 */
#include "hixfx/EffectWriter.h"

#include "platform/Bytes.h"

namespace hixfx {

using framework::CurveType;
using framework::FloatParameterTrack;
using framework::ParticleEmitterDefinition;
using framework::ParticleField;

namespace {

// An empty track is just a zero count. The high value goes before the low one, and the time is
// narrowed to a 32-bit float, which loses nothing for times the compiler has already rounded.
void writeTrack(platform::ByteWriter& out, const FloatParameterTrack& track) {
    out.writeInt(static_cast<int32_t>(track.mNodes.size()));
    for (const framework::FloatParameterTrackNode& node : track.mNodes) {
        out.writeUnsignedInt(CurveType::toUInt(node.mCurveType));
        out.writeUnsignedInt(CurveType::toUInt(node.mDistribution));
        out.writeDouble(node.mHighValue);
        out.writeDouble(node.mLowValue);
        out.writeFloat(static_cast<float>(node.mTime));
    }
}

void writeFields(platform::ByteWriter& out, const std::vector<ParticleField>& fields) {
    out.writeInt(static_cast<int32_t>(fields.size()));
    for (const ParticleField& field : fields) {
        out.writeUnsignedInt(framework::ParticleFieldType::toUInt(field.mFieldType));
        writeTrack(out, field.mX);
        writeTrack(out, field.mY);
    }
}

void writeEmitter(platform::ByteWriter& out, const ParticleEmitterDefinition& def) {
    out.writeUTF(def.mName);
    out.writeUTF(def.mImageID);
    out.writeInt(def.mImageCol);
    out.writeInt(def.mImageRow);
    out.writeInt(def.mImageFrames);
    out.writeBoolean(def.mAnimated);
    out.writeUnsignedInt(def.mParticleFlags.toUInt());
    out.writeUnsignedInt(framework::ParticleEmitterType::toUInt(def.mEmitterType));
    // Tracks are written without names, so the order of the TRACKS table decides which is which;
    // reordering it changes the format.
    for (const ParticleEmitterDefinition::Track& track : ParticleEmitterDefinition::TRACKS) {
        writeTrack(out, def.*track.track);
    }
    writeFields(out, def.mParticleFields);
    writeFields(out, def.mSystemFields);
}

} // namespace

std::vector<uint8_t> writeEffect(const framework::ParticleDefinition& definition) {
    platform::ByteWriter out;
    out.writeInt(static_cast<int32_t>(definition.mEmitterDefs.size()));
    for (const auto& emitter : definition.mEmitterDefs) {
        writeEmitter(out, *emitter);
    }
    return out.take();
}

} // namespace hixfx
