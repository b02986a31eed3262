#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace hixanim {

// Draws every frame of one clip of an animation file (either format) side by side, for people
// who author rigs: part pictures come from imageDir as "<ID>.rgb.png" and "<ID>.alpha.png", the
// names the asset build writes. Each frame sits in a cell as large as the clip's bounds, on a light
// checkered ground, with a cross at the animation's origin.
platform::Bitmap renderClip(const std::vector<uint8_t>& animationBytes, const std::filesystem::path& imageDir,
                            const std::string& clip, int scale);

// Draws one frame of a clip alone on a transparent ground, centred on what that frame draws: a
// picture of the game's own, such as a plant's seed picture made from its rig. With a width and
// height the picture has that size and the drawing is shrunk to fit where it is larger; with 0 x 0
// the picture is as large as the drawing.
platform::Bitmap renderFrame(const std::vector<uint8_t>& animationBytes,
                             const std::filesystem::path& imageDir, const std::string& clip, int frame,
                             int scale, int width, int height);

} // namespace hixanim
