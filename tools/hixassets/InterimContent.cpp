#include "hixassets/InterimContent.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Bytes.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace hixassets {

namespace {

constexpr int kDefaultFps = 12;
constexpr int kFramesWithoutClips = 10;
constexpr double kStepPerFrame = 3;
// An interim effect's emitter lives 50 updates; its picture is never drawn, as it spawns nothing.
constexpr int kEffectDuration = 50;
constexpr const char* kEffectImage = "IMAGE_STAR_PARTICLES";
constexpr double kDefaultSoundLength = 0.15;

struct Frame {
    bool shown = false;
    double x = 0;
    double y = 0;
};

struct Track {
    std::string name;
    std::string image;
    std::vector<Frame> frames;
};

struct Layout {
    int fps = kDefaultFps;
    std::vector<Track> tracks;
};

std::string partsImage(const AnimationNeed& need, const Manifest& manifest) {
    for (const ManifestRow& r : manifest.rows()) {
        if (r.kind == Kind::Image && !need.parts.empty() && r.id.starts_with(need.parts)) {
            return r.id;
        }
    }
    throw platform::Error(need.id + ": no image id starts with '" + need.parts + "' to draw its parts");
}

Layout layOut(const AnimationNeed& need, const Manifest& manifest) {
    Layout layout;
    layout.fps = need.fps.value_or(kDefaultFps);
    struct Range {
        int start;
        int count;
    };
    std::vector<Range> ranges;
    int total = 0;
    for (const ClipNeed& c : need.clips) {
        ranges.push_back({total, c.interimFrames()});
        total += c.interimFrames();
    }
    if (need.clips.empty()) {
        ranges.push_back({0, kFramesWithoutClips});
        total = kFramesWithoutClips;
    }
    auto motion = [&](int direction) {
        std::vector<Frame> frames(static_cast<size_t>(total));
        for (const Range& r : ranges) {
            for (int i = 0; i < r.count; ++i) {
                frames[static_cast<size_t>(r.start + i)] = {true, direction * kStepPerFrame * i, 0};
            }
        }
        return frames;
    };
    auto velocityOf = [&](const std::string& name) {
        for (const TrackNeed& t : need.tracks) {
            if (t.name == name && t.uses.count("velocity")) {
                return t.direction;
            }
        }
        return 0;
    };
    for (size_t i = 0; i < need.clips.size(); ++i) {
        Track t{need.clips[i].name, "", std::vector<Frame>(static_cast<size_t>(total))};
        int direction = velocityOf(t.name);
        for (int f = 0; f < ranges[i].count; ++f) {
            t.frames[static_cast<size_t>(ranges[i].start + f)] = {true, direction * kStepPerFrame * f, 0};
        }
        layout.tracks.push_back(std::move(t));
    }
    std::string body = partsImage(need, manifest);
    Track bodyTrack{"interim_body", body, std::vector<Frame>(static_cast<size_t>(total))};
    for (int f = 0; f < total; ++f) {
        bodyTrack.frames[static_cast<size_t>(f)] = {true, 0, static_cast<double>(f % 2)};
    }
    layout.tracks.push_back(std::move(bodyTrack));
    int slot = 0;
    for (const TrackNeed& t : need.tracks) {
        bool isClip = std::any_of(need.clips.begin(), need.clips.end(),
                                  [&](const ClipNeed& c) { return c.name == t.name; });
        if (isClip) {
            continue;
        }
        for (int n = 0; n < t.count; ++n) {
            if (t.direction != 0) {
                layout.tracks.push_back({t.name, "", motion(t.direction)});
                continue;
            }
            // Parts stand in a small grid beside the body, so a contact sheet shows each one.
            double x = 12.0 * (1 + slot % 4);
            double y = 12.0 * (slot / 4);
            ++slot;
            Track part{t.name, t.image.empty() ? body : t.image,
                       std::vector<Frame>(static_cast<size_t>(total))};
            for (auto& f : part.frames) {
                f = {true, x, y};
            }
            layout.tracks.push_back(std::move(part));
        }
    }
    return layout;
}

} // namespace

std::vector<uint8_t> interimReanimBinary(const AnimationNeed& need, const Manifest& manifest) {
    Layout layout = layOut(need, manifest);
    platform::ByteWriter out;
    out.writeInt(layout.fps);
    out.writeInt(static_cast<int32_t>(layout.tracks.size()));
    for (const Track& t : layout.tracks) {
        out.writeUTF(t.name);
        out.writeInt(static_cast<int32_t>(t.frames.size()));
        bool named = false;
        for (const Frame& f : t.frames) {
            if (!f.shown) {
                out.writeInt(-1);
                continue;
            }
            out.writeInt(0);
            out.writeFloat(1);
            out.writeDouble(0);
            out.writeDouble(0);
            out.writeDouble(1);
            out.writeDouble(1);
            out.writeDouble(f.x);
            out.writeDouble(f.y);
            // An empty id repeats the track's last picture.
            out.writeUTF(named ? "" : t.image);
            named = named || !t.image.empty();
        }
    }
    return out.take();
}

std::string interimReanimXml(const AnimationNeed& need, const Manifest& manifest) {
    Layout layout = layOut(need, manifest);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<reanim>\n<fps>" << layout.fps << "</fps>\n";
    for (const Track& t : layout.tracks) {
        out << "<track>\n<name>" << t.name << "</name>\n";
        bool first = true;
        for (const Frame& f : t.frames) {
            // Each frame gives every value, so none depends on what the format inherits.
            out << "<t><f>" << (f.shown ? 0 : -1) << "</f>";
            if (f.shown) {
                out << "<x>" << platform::formatNumber(f.x) << "</x><y>" << platform::formatNumber(f.y)
                    << "</y>";
                if (first && !t.image.empty()) {
                    out << "<i>" << t.image << "</i>";
                }
                first = false;
            }
            out << "</t>\n";
        }
        out << "</track>\n";
    }
    out << "</reanim>\n";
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

std::string interimSoundRecipe(const std::string& id, const SoundNeed* need) {
    double length = kDefaultSoundLength;
    if (need) {
        length = need->length.value_or(std::max(kDefaultSoundLength, need->min.value_or(0)));
        if (need->max) {
            length = std::min(length, *need->max);
        }
    }
    uint32_t h = 0;
    for (char c : id) {
        h = h * 31 + static_cast<uint8_t>(c);
    }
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
