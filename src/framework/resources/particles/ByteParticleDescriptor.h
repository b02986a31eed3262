#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Bytes.h"

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/ParticleDescriptor.h"

namespace framework {

class FloatParameterTrack;
class ParticleEmitterDefinition;
struct ParticleField;

// An effect in the binary particle format (big-endian): an emitter count, then per emitter its
// name, image id, image column, row and frame count, the animated flag, the flag word, the shape,
// the 38 tracks, and its particle and system fields.
class ByteParticleDescriptor : public ParticleDescriptor {
public:
    // The instance of an emitter's image, by id.
    using ImageSource = std::function<std::unique_ptr<ImageInst>(const std::string& id)>;

    explicit ByteParticleDescriptor(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    // Reads the whole effect again, its images from the application's image manager. Damaged
    // bytes, an unknown curve number or an image that is not loaded throw; nothing is kept.
    std::shared_ptr<ParticleDefinition> createData(AppBase& app) const override;

    // Reads an effect, making each named image through images; with no source the ids are kept
    // and no image is made.
    static std::shared_ptr<ParticleDefinition> read(std::span<const uint8_t> bytes,
                                                    const ImageSource& images);

private:
    static void readEmitter(platform::ByteReader& in, ParticleEmitterDefinition& def,
                            const ImageSource& images);
    static void readFields(platform::ByteReader& in, std::vector<ParticleField>& fields);
    static void readParam(platform::ByteReader& in, FloatParameterTrack& track);

    std::vector<uint8_t> mBytes;
};

} // namespace framework
