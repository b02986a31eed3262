#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hixassets {

struct Size {
    int width = 0;
    int height = 0;
};

// What the code needs of one picture: an exact size, bounds, or a cel layout.
struct PictureNeed {
    std::string id;
    std::optional<Size> size;
    std::optional<Size> min;
    std::optional<Size> max;
    std::optional<Size> cels; // rows x columns
    std::string note;
    int line = 0;
};

// A sound whose length the code times something by, in seconds.
struct SoundNeed {
    std::string id;
    std::optional<double> length;
    std::optional<double> min;
    std::optional<double> max;
    std::string note;
    int line = 0;
};

// Whether an effect must end by itself (its render entry goes when it has) or keep running until
// the code stops it.
struct EffectNeed {
    std::string id;
    bool loops = false;
    std::string note;
    int line = 0;
};

// A track the code plays: its frame range is a motion of the whole animation.
struct ClipNeed {
    std::string name;
    // How the code plays it: loop, once (then another track takes over), hold or die.
    std::string mode;
    std::optional<double> rate;
    std::optional<int> frames;
    std::optional<int> minFrames;
    std::optional<int> maxFrames;
    // Fractions of the range at which the code acts (timed events).
    std::vector<double> events;
    std::string note;
    int line = 0;

    // The frame count an interim animation gives the clip: the one asked for, else 10 kept
    // within the bounds.
    int interimFrames() const;
};

// A track the code touches by name: show, hide, read (its angles), velocity (its horizontal
// movement), attach (a child follows it), override (its picture is replaced) or draw (content the
// code does not name but the animation must carry).
struct TrackNeed {
    std::string name;
    std::set<std::string> uses;
    // The picture the track shows, when the code relies on which one it is.
    std::string image;
    // For velocity tracks: +1 when x must grow over every clip, -1 when it must fall.
    int direction = 0;
    int count = 1;
    std::string note;
    int line = 0;
};

struct AnimationNeed {
    std::string id;
    std::optional<int> fps;
    // The prefix of the image ids of the animation's parts (interim parts are drawn from them).
    std::string parts;
    std::vector<ClipNeed> clips;
    std::vector<TrackNeed> tracks;
    std::string note;
    int line = 0;
};

// assets/requirements.txt: what the code of the game needs of the content of its assets.
class Requirements {
public:
    static Requirements read(const std::filesystem::path& file);
    // A malformed line throws platform::Error "LABEL:LINE: reason".
    static Requirements parse(std::string_view text, const std::string& label);

    const std::vector<PictureNeed>& pictures() const { return mPictures; }
    const std::vector<SoundNeed>& sounds() const { return mSounds; }
    const std::vector<EffectNeed>& effects() const { return mEffects; }
    const std::vector<AnimationNeed>& animations() const { return mAnimations; }

    const AnimationNeed* animation(std::string_view id) const;
    const EffectNeed* effect(std::string_view id) const;

private:
    std::vector<PictureNeed> mPictures;
    std::vector<SoundNeed> mSounds;
    std::vector<EffectNeed> mEffects;
    std::vector<AnimationNeed> mAnimations;
};

} // namespace hixassets
