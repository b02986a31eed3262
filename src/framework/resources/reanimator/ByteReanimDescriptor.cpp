/*
 * Reads an animation from its binary form in one forward pass, building tracks and frames as the
 * bytes arrive. Counts are checked against the bytes left before their records are read, and the
 * current position is tracked so that a failure can name its track and frame. Errors of the image
 * resolver pass through unchanged, while errors in the data are wrapped with that position.
 */
#include "framework/resources/reanimator/ByteReanimDescriptor.h"

#include <optional>
#include <string>

#include "platform/Bytes.h"
#include "platform/Error.h"

namespace framework {

namespace {

// The fewest bytes a record can take: a track is a name length and a frame count, a frame a marker.
constexpr size_t kMinTrackBytes = 2 + 4;
// A hidden frame consists of its marker alone, which makes 4 bytes the least a frame can take.
constexpr size_t kMinFrameBytes = 4;
constexpr int32_t kHiddenMarker = -1;

// A count that the bytes left could not hold is refused before anything is read for it.
void checkCount(int32_t count, size_t minBytes, const platform::ByteReader& in, const char* what) {
    // The sign has to be tested before the cast below, which would turn a negative count into a
    // huge one.
    if (count < 0) {
        throw platform::Error("negative " + std::string(what) + " count " + std::to_string(count));
    }
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 60
    // bytes left and 6 per track, 10 tracks pass and 11 are refused.
    if (static_cast<size_t>(count) > in.bytesAvailable() / minBytes) {
        throw platform::Error(std::to_string(count) + " " + what + "s cannot fit in the " +
                              std::to_string(in.bytesAvailable()) + " bytes left");
    }
}

// Reads the fixed part of a shown frame, 52 bytes: one float and six doubles. The order of the
// reads is the format's order and must not change; the image id follows and is read by the caller.
void readShownFrame(platform::ByteReader& in, ReanimTransform& transform) {
    transform.frame = 0;
    transform.alpha = in.readFloat();
    transform.kX = in.readDouble();
    transform.kY = in.readDouble();
    transform.sX = in.readDouble();
    transform.sY = in.readDouble();
    transform.tX = in.readDouble();
    transform.tY = in.readDouble();
}

// Gives a hidden frame a full set of neutral values, so that no UNSET number is left in it. Code
// that reads a frame without asking isShown, such as Reanimation::getTrackVelocity, then gets
// finite numbers.
void setHidden(ReanimTransform& transform) {
    transform.frame = -1;
    transform.alpha = 0;
    transform.kX = 0;
    transform.kY = 0;
    transform.sX = 1;
    transform.sY = 1;
    transform.tX = 0;
    transform.tY = 0;
    transform.matrix = platform::Matrix::identity();
}

// Where a read failed, for the message.
struct Position {
    // -1 means that no track has been reached yet, as when the track count itself is bad; describe
    // then adds nothing to the message.
    int32_t track = -1;
    std::optional<std::string> trackName;
    int32_t frame = -1;

    std::string describe() const {
        if (track < 0) {
            return "";
        }
        // The text grows with what is known: " in track 2" before the name is read, then " in
        // track 2 'arm'", and " in track 2 'arm', frame 5" inside the frames.
        std::string text = " in track " + std::to_string(track);
        if (trackName) {
            text += " '" + *trackName + "'";
        }
        return frame < 0 ? text : text + ", frame " + std::to_string(frame);
    }
};

} // namespace

std::shared_ptr<ReanimDefinition> ByteReanimDescriptor::parse(const ReanimImageResolver& images) const {
    platform::ByteReader in(mBytes);
    auto definition = std::make_shared<ReanimDefinition>();
    Position at;
    bool resolvingImage = false;
    try {
        definition->fps = in.readInt();
        int32_t trackCount = in.readInt();
        checkCount(trackCount, kMinTrackBytes, in, "track");
        int64_t frames = 0;
        for (at.track = 0; at.track < trackCount; ++at.track) {
            // The loop below leaves the last track's frame count here, so it is reset before the
            // next track's name and count are read.
            at.frame = -1;
            at.trackName.reset();
            auto track = std::make_unique<ReanimTrack>();
            track->name = in.readUTF();
            at.trackName = track->name;
            int32_t frameCount = in.readInt();
            checkCount(frameCount, kMinFrameBytes, in, "frame");
            // The sum is 64 bits wide, so adding 32-bit counts cannot overflow before the limit is
            // tested. The limit covers the whole animation, not one track.
            frames += frameCount;
            if (frames > ReanimDefinition::MAX_TRANSFORMS) {
                throw platform::Error("more than " + std::to_string(ReanimDefinition::MAX_TRANSFORMS) +
                                      " frames in all");
            }
            // Declared per track, so an id is never inherited from the track before. Hidden frames
            // leave it alone: after "a", hidden, empty, the third frame shows "a" again.
            std::string rememberedId;
            for (at.frame = 0; at.frame < frameCount; ++at.frame) {
                ReanimTransform transform;
                // Any marker other than -1 means a shown frame; its value is not kept.
                if (in.readInt() == kHiddenMarker) {
                    setHidden(transform);
                } else {
                    readShownFrame(in, transform);
                    std::string id = in.readUTF();
                    if (!id.empty()) {
                        rememberedId = std::move(id);
                    }
                    if (!rememberedId.empty()) {
                        transform.imageId = rememberedId;
                        // The flag is true only during the resolver call. If that call throws, it
                        // stays true and tells the handler below whose error it is.
                        resolvingImage = true;
                        transform.image = images(rememberedId);
                        resolvingImage = false;
                    }
                    transform.calcMatrix();
                }
                track->transforms.push_back(std::move(transform));
            }
            track->numTransforms = frameCount;
            definition->addTrack(std::move(track));
        }
    } catch (const platform::Error& e) {
        // Rethrowing without an operand keeps the exception's own type and message for the caller.
        if (resolvingImage) {
            throw;
        }
        throw platform::Error("Bad animation data" + at.describe() + ": " + e.what());
    }
    return definition;
}

} // namespace framework
