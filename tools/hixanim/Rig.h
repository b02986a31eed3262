#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hixanim {

// How a value moves from one key to the next.
enum class Ease { Linear, In, Out, InOut, Step };

// The values that place a part in its parent's space, in this order.
enum Channel { kPosX, kPosY, kAngle, kSkew, kScaleX, kScaleY, kAlpha, kChannelCount };
using Values = std::array<double, kChannelCount>;
inline constexpr Values kRestValues{0, 0, 0, 0, 1, 1, 1};

// One drawn piece, or a locator when it has no image.
struct Part {
    std::string id;
    // The name its track gets; several parts may share one.
    std::string track;
    std::string image;
    std::string parent;
    // The image pixel the part turns and scales about, and that its position places.
    double pivotX = 0;
    double pivotY = 0;
    Values rest = kRestValues;
    // Shown only in clips that show it.
    bool hidden = false;
    int line = 0;
};

// A key's time in frames from its clip's first frame, or the event it is pinned to.
struct KeyTime {
    double frames = 0;
    std::string event;
};

struct ValueKey {
    KeyTime time;
    double value = 0;
    Ease ease = Ease::Linear;
    int line = 0;
};

struct ImageKey {
    KeyTime time;
    std::string image;
    int line = 0;
};

struct ShowKey {
    KeyTime time;
    bool shown = true;
    int line = 0;
};

struct PartKeys {
    std::array<std::vector<ValueKey>, kChannelCount> values;
    std::vector<ImageKey> images;
    std::vector<ShowKey> shows;
};

// A named moment of a clip, as a fraction of it: the time the game asks about.
struct Event {
    std::string name;
    double fraction = 0;
    int line = 0;
};

// A motion: consecutive frames of the shared timeline, played by the track of the clip's name.
struct Clip {
    std::string name;
    int frames = 0;
    bool loop = false;
    int line = 0;
    // Parts shown although hidden by default, and parts hidden in this clip.
    std::set<std::string> shown;
    std::set<std::string> hidden;
    std::vector<Event> events;
    std::map<std::string, PartKeys> keys;
};

struct Rig {
    std::string file;
    double fps = 12;
    std::vector<Part> parts;
    std::vector<Clip> clips;
};

} // namespace hixanim
