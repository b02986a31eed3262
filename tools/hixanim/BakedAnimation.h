#pragma once

#include <string>
#include <vector>

namespace hixanim {

// One track on one frame, as both animation formats carry it: the image's top-left corner, the
// skew angles in degrees (clockwise on the screen), the scales and the opacity.
struct BakedFrame {
    bool shown = false;
    double x = 0;
    double y = 0;
    double kx = 0;
    double ky = 0;
    double sx = 1;
    double sy = 1;
    double alpha = 1;
    std::string image;
};

struct BakedTrack {
    std::string name;
    std::vector<BakedFrame> frames;
};

// Where a clip lies on the timeline, for the bake report.
struct BakedClip {
    std::string name;
    int first = 0;
    int frames = 0;
    std::vector<std::pair<std::string, double>> events;
};

struct BakedAnimation {
    int fps = 12;
    std::vector<BakedTrack> tracks;
    std::vector<BakedClip> clips;
};

} // namespace hixanim
