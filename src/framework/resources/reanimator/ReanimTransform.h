#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "framework/resources/images/ImageInst.h"

namespace framework {

// One track on one frame: where its image lies, how it is turned and stretched, whether it is shown.
// What a cached draw reads of it comes first, on the one cache line the alignment gives it: the
// transforms of a frame's parts are mostly out of the cache when the frame is drawn.
class alignas(64) ReanimTransform {
public:
    // A number the source did not give; fillInFrom replaces it.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    // Below 0 the part is hidden on this frame; only the sign counts.
    double frame = UNSET;
    // The image drawn on this frame; frames of the XML format that inherit an image share it.
    std::shared_ptr<ImageInst> image;
    // The frame's pre-transformed picture, made by the first cached draw of the frame, and the part
    // of it outside which it is transparent, which is all a draw copies.
    std::unique_ptr<ImageInst> cache;
    platform::IntRect cacheDrawn;

    // Translation of the image's top-left corner, pixels, y down.
    double tX = UNSET;
    double tY = UNSET;
    // Skew angles in radians, in the stored sense (a positive source angle is stored negated).
    double kX = UNSET;
    double kY = UNSET;
    double sX = UNSET;
    double sY = UNSET;
    double alpha = UNSET;
    // The id the image was resolved from. Kept so that an animation can be read and inspected without
    // its images (the reader then leaves `image` empty).
    std::string imageId;
    // Computed by calcMatrix once the values are final.
    platform::Matrix matrix;

    bool isShown() const { return frame >= 0; }
    bool hasImage() const { return image != nullptr || !imageId.empty(); }

    // Each number still unset takes other's value, and a missing image other's image; without
    // other, the defaults (no translation, angles 0, scale 1, hidden, opaque, no image). Ends with
    // calcMatrix.
    void fillInFrom(const ReanimTransform* other);
    void calcMatrix();
};

} // namespace framework
