/*
 * Writes the source text of placeholder rigs, effects and sounds from what the requirements say
 * about an id. The functions return the text and leave storing it to their caller; the same
 * arguments give the same text. Where the requirements leave a value open, the constants below
 * fill it. A rig is built in two passes: the tracks become parts and settle the ground movement,
 * and the clips then use what was found.
 */
#include "hixassets/InterimContent.h"

#include <algorithm>
#include <sstream>

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace hixassets {

namespace {

constexpr int kDefaultFps = 12;
constexpr int kFramesWithoutClips = 10;
// How far _ground moves over a clip: enough for the code's walk and roll to take a visible speed.
constexpr int kGroundDistance = 27;
// An interim effect's emitter lives 50 updates; its picture is never drawn, as it spawns nothing.
constexpr int kEffectDuration = 50;
constexpr const char* kEffectImage = "IMAGE_STAR_PARTICLES";
constexpr double kDefaultSoundLength = 0.15;

// The picture found here serves as the body and also for each track that names no image of its
// own.
std::string partsImage(const AnimationNeed& need, const Manifest& manifest) {
    if (const ManifestRow* row = manifest.firstImageStartingWith(need.parts)) {
        return row->id;
    }
    throw platform::Error(need.id + ": no image id starts with '" + need.parts + "' to draw its parts");
}

bool isClip(const AnimationNeed& need, const std::string& name) {
    return std::any_of(need.clips.begin(), need.clips.end(),
                       [&](const ClipNeed& c) { return c.name == name; });
}

} // namespace

std::string interimRig(const AnimationNeed& need, const Manifest& manifest) {
    std::string body = partsImage(need, manifest);
    std::ostringstream out;
    out << "# Interim placeholder for " << need.id
        << ", made by hixassets from requirements.txt; the real rig\n"
        << "# replaces it.\n"
        << "fps " << need.fps.value_or(kDefaultFps) << "\n"
        << "part interim_body image " << body << "\n";
    // A played track that must also move, like the bowling nut's _ground, is shown only in a roll
    // clip of its own, so that its range is the roll.
    const TrackNeed* rolled = nullptr;
    // The sign of the movement, with 0 for a rig that stays in place. If several tracks move, the
    // last one sets it.
    int ground = 0;
    int slot = 0;
    for (const TrackNeed& t : need.tracks) {
        // A moving track becomes a part without a picture and takes no place in the grid. It is
        // hidden only if a clip has its name, since that clip shows it again below.
        if (t.direction != 0) {
            ground = t.direction;
            rolled = isClip(need, t.name) ? &t : rolled;
            out << "part " << t.name << (rolled == &t ? " hidden" : "") << "\n";
            continue;
        }
        // A track with count 3 named arm gives arm_1, arm_2 and arm_3, each tied to the track arm;
        // with count 1 the part is simply named arm.
        for (int n = 1; n <= t.count; ++n) {
            // Parts stand in a small grid beside the body, so a contact sheet shows each one.
            std::string name = t.count > 1 ? t.name + "_" + std::to_string(n) : t.name;
            // slot counts on across all tracks, four to a row. Slot 5 lands at x 12 * (1 + 1) = 24
            // and y 12 * 1 = 12; the added 1 keeps the first column clear of x 0.
            out << "part " << name << " image " << (t.image.empty() ? body : t.image) << " at "
                << 12 * (1 + slot % 4) << " " << 12 * (slot / 4) << (t.count > 1 ? " track " + t.name : "")
                << "\n";
            ++slot;
        }
    }
    for (const ClipNeed& c : need.clips) {
        // The clip takes another name because the hidden part already bears this one; the show
        // line makes that part visible here.
        if (rolled && c.name == rolled->name) {
            out << "clip interim_roll " << c.interimFrames() << (c.mode == "loop" ? " loop" : "") << "\n"
                << "  show " << c.name << "\n";
        } else {
            out << "clip " << c.name << " " << c.interimFrames() << (c.mode == "loop" ? " loop" : "") << "\n";
        }
        // Each clip moves the ground by the full distance, whatever its length: direction -1 gives
        // -27.
        if (ground != 0) {
            out << "  ground " << ground * kGroundDistance << "\n";
        }
        for (size_t e = 0; e < c.events.size(); ++e) {
            out << "  event e" << e + 1 << " " << platform::formatNumber(c.events[e]) << "\n";
        }
    }
    // A rig whose requirements name no clip still gets one to play.
    if (need.clips.empty()) {
        out << "clip interim " << kFramesWithoutClips << " loop\n";
    }
    return out.str();
}

std::string interimEffectSource(const EffectNeed& need) {
    std::ostringstream out;
    out << "# Interim placeholder for " << need.id << ", made by hixassets; the real effect replaces it.\n"
        << "# It " << (need.loops ? "loops until the code stops it" : "ends by itself")
        << " and shows nothing.\n"
        << "emitter interim\n"
        << "  image " << kEffectImage << "\n";
    if (need.loops) {
        out << "  flags SystemLoops\n";
    }
    out << "  SystemDuration " << kEffectDuration << "\n";
    return out.str();
}

// A stated length wins; otherwise it is the larger of the default and the minimum. The maximum
// caps either: a minimum of 0.4 alone gives 0.4, and a maximum of 0.1 alone gives 0.1. need may be
// null, which leaves the default.
std::string interimSoundRecipe(const std::string& id, const SoundNeed* need) {
    double length = kDefaultSoundLength;
    if (need) {
        length = need->length.value_or(std::max(kDefaultSoundLength, need->min.value_or(0)));
        if (need->max) {
            length = std::min(length, *need->max);
        }
    }
    // Derives the note from the id, so a sound keeps its note from run to run, though different
    // ids may share one. Unsigned arithmetic lets long ids wrap around, and the cast makes the
    // result independent of whether char is signed. "AB" gives 65 * 31 + 66 = 2081, and 2081 % 6 =
    // 5 picks C6.
    uint32_t h = 0;
    for (char c : id) {
        h = h * 31 + static_cast<uint8_t>(c);
    }
    // The 6 in the remainder below must match the length of this list.
    static const char* const kNotes[] = {"C5", "D5", "E5", "G5", "A5", "C6"};
    std::ostringstream out;
    out << "# Interim placeholder for " << id << ", made by hixassets; the real recipe replaces it.\n"
        << "length " << platform::formatNumber(length) << "\n"
        << "level peak -30\n"
        << "voice\n"
        << "  wave sine\n"
        << "  note " << kNotes[h % 6] << "\n"
        << "  dur 0.04\n"
        << "  adsr 0.002 0.03 0 0.01\n";
    return out.str();
}

} // namespace hixassets
