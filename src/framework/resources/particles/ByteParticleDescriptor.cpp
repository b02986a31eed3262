/*
 * Decodes an effect in one forward pass over its bytes. A single reader is handed from read to
 * readEmitter and on to readFields and readParam, so the order of the reads is the file format:
 * moving, adding or dropping one misreads what follows. The definition is returned only once
 * complete, and an exception on the way frees what was built.
 */
#include "framework/resources/particles/ByteParticleDescriptor.h"

#include "framework/AppBase.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleDefinition.h"

namespace framework {

std::shared_ptr<ParticleDefinition> ByteParticleDescriptor::createData(AppBase& app) const {
    ImageManager& images = app.imageManager();
    return read(mBytes, [&images](const std::string& id) { return images.getImageInst(id); });
}

std::shared_ptr<ParticleDefinition> ByteParticleDescriptor::read(std::span<const uint8_t> bytes,
                                                                 const ImageSource& images) {
    platform::ByteReader in(bytes);
    auto definition = std::make_shared<ParticleDefinition>();
    // Counts come from the bytes: records are appended one by one as they are read, so a count
    // larger than the data ends in the reader's end-of-data error, never in a large allocation.
    int32_t count = in.readInt();
    // A zero or negative count reads no emitters.
    for (int32_t i = 0; i < count; ++i) {
        auto emitter = std::make_unique<ParticleEmitterDefinition>();
        readEmitter(in, *emitter, images);
        definition->mEmitterDefs.push_back(std::move(emitter));
    }
    return definition;
}

void ByteParticleDescriptor::readEmitter(platform::ByteReader& in, ParticleEmitterDefinition& def,
                                         const ImageSource& images) {
    def.mName = in.readUTF();
    def.mImageID = in.readUTF();
    // An empty std::function tests false, and calling it would throw std::bad_function_call, so a
    // read without a source skips the image here.
    if (!def.mImageID.empty() && images) {
        def.mImage = images(def.mImageID);
    }
    def.mImageCol = in.readInt();
    def.mImageRow = in.readInt();
    def.mImageFrames = in.readInt();
    def.mAnimated = in.readBoolean();
    def.mParticleFlags.fromUInt(in.readUnsignedInt());
    def.mEmitterType = ParticleEmitterType::fromUInt(in.readUnsignedInt());
    // TRACKS supplies the file order of the tracks through member pointers, so reordering that
    // table changes which track receives which values.
    for (const ParticleEmitterDefinition::Track& track : ParticleEmitterDefinition::TRACKS) {
        readParam(in, def.*track.track);
    }
    readFields(in, def.mParticleFields);
    readFields(in, def.mSystemFields);
}

void ByteParticleDescriptor::readFields(platform::ByteReader& in, std::vector<ParticleField>& fields) {
    int32_t count = in.readInt();
    for (int32_t i = 0; i < count; ++i) {
        ParticleField field;
        field.mFieldType = ParticleFieldType::fromUInt(in.readUnsignedInt());
        readParam(in, field.mX);
        readParam(in, field.mY);
        fields.push_back(std::move(field));
    }
}

// Nodes keep their file order, and evaluate counts on times that ascend. A count of 0 leaves the
// track empty, which evaluates to 0.
void ByteParticleDescriptor::readParam(platform::ByteReader& in, FloatParameterTrack& track) {
    int32_t count = in.readInt();
    for (int32_t i = 0; i < count; ++i) {
        FloatParameterTrackNode node;
        // fromUInt returns a reference to a static curve, so the pointer stays valid and
        // curveEvaluate can compare it by address.
        node.mCurveType = &CurveType::fromUInt(in.readUnsignedInt());
        node.mDistribution = &CurveType::fromUInt(in.readUnsignedInt());
        node.mHighValue = in.readDouble();
        node.mLowValue = in.readDouble();
        node.mTime = in.readFloat();
        track.mNodes.push_back(node);
    }
}

} // namespace framework
