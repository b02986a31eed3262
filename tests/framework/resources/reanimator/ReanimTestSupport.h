#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bytes.h"

#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/ReanimDefinition.h"
#include "framework/resources/reanimator/ReanimDescriptor.h"

namespace framework::test {

// Resolves image ids to solid images of given sizes, counting the instances it hands out; an id it
// does not know resolves to nothing.
struct SolidImages {
    struct Look {
        int width;
        int height;
        uint32_t argb;
    };
    std::map<std::string, Look> looks;
    int made = 0;

    ReanimImageResolver resolver() {
        return [this](const std::string& id) -> std::shared_ptr<ImageInst> {
            auto found = looks.find(id);
            if (found == looks.end()) {
                return nullptr;
            }
            ++made;
            const Look& l = found->second;
            return std::make_shared<ImageInst>(
                std::make_shared<ImageData>(platform::Bitmap(l.width, l.height, true, l.argb)));
        };
    }
};

// Records of the binary animation format, field by field in its order.
inline void writeTrackHeader(platform::ByteWriter& out, const std::string& name, int32_t frames) {
    out.writeUTF(name);
    out.writeInt(frames);
}

inline void writeHiddenFrame(platform::ByteWriter& out) {
    out.writeInt(-1);
}

struct ShownFrame {
    float alpha = 1;
    double kx = 0;
    double ky = 0;
    double sx = 1;
    double sy = 1;
    double x = 0;
    double y = 0;
    std::string image;
    int32_t marker = 0;
};

inline ShownFrame shownAt(double x, std::string image = {}) {
    ShownFrame f;
    f.x = x;
    f.image = std::move(image);
    return f;
}

inline void writeShownFrame(platform::ByteWriter& out, const ShownFrame& f) {
    out.writeInt(f.marker);
    out.writeFloat(f.alpha);
    out.writeDouble(f.kx);
    out.writeDouble(f.ky);
    out.writeDouble(f.sx);
    out.writeDouble(f.sy);
    out.writeDouble(f.x);
    out.writeDouble(f.y);
    out.writeUTF(f.image);
}

inline std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A frame built directly: shown or hidden, at (x, y), unturned, unscaled, opaque, with an image or not.
inline ReanimTransform frameAt(double x, double y, bool shown = true,
                               std::shared_ptr<ImageInst> image = nullptr) {
    ReanimTransform t;
    t.tX = x;
    t.tY = y;
    t.frame = shown ? 0 : -1;
    t.image = std::move(image);
    t.fillInFrom(nullptr);
    return t;
}

// A track of the given frames.
inline std::unique_ptr<ReanimTrack> trackOf(const std::string& name, std::vector<ReanimTransform> frames) {
    auto track = std::make_unique<ReanimTrack>();
    track->name = name;
    track->transforms = std::move(frames);
    track->numTransforms = static_cast<int>(track->transforms.size());
    return track;
}

// A range-marker track: shown where the pattern has 's', hidden where it has '.'.
inline std::unique_ptr<ReanimTrack> markerTrack(const std::string& name, const std::string& pattern) {
    std::vector<ReanimTransform> frames;
    for (char c : pattern) {
        frames.push_back(frameAt(0, 0, c == 's'));
    }
    return trackOf(name, std::move(frames));
}

} // namespace framework::test
