/*
 * Turns a baked animation into its two stored forms, XML text and binary bytes, walking tracks and
 * frames in the same order for both. The XML side leaves out what repeats by comparing each frame
 * with the state written so far, while the binary side repeats the numbers and leaves out just a
 * repeated image. Neither checks its input, so values must arrive already rounded and with no
 * image taken away, as the baker leaves them.
 */
#include "hixanim/AnimWriters.h"

#include "platform/Bytes.h"
#include "platform/Numbers.h"

#include "framework/resources/reanimator/XMLReanimDescriptor.h"

namespace hixanim {

namespace {

// Meant for element text only: quotes pass through, so the result does not fit an attribute value.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void element(std::string& out, const char* name, const std::string& text) {
    out.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
}

// Exact comparison suffices because the baker has rounded the values. previous must move along
// with what is written, or later frames would inherit a wrong value.
void number(std::string& out, const char* name, double value, double& previous) {
    if (value != previous) {
        element(out, name, platform::formatNumber(value));
        previous = value;
    }
}

} // namespace

std::string writeXml(const BakedAnimation& animation) {
    std::string out = "<reanim>\n  <fps>" + std::to_string(animation.fps) + "</fps>\n";
    for (const BakedTrack& track : animation.tracks) {
        out += "  <track>\n    ";
        element(out, "name", escaped(track.name));
        out += "\n";
        // What the reader holds before the track's first frame.
        BakedFrame state;
        double frame = -1;
        for (const BakedFrame& f : track.frames) {
            std::string values;
            if (f.shown) {
                number(values, "x", f.x, state.x);
                number(values, "y", f.y, state.y);
                number(values, "kx", f.kx, state.kx);
                number(values, "ky", f.ky, state.ky);
                number(values, "sx", f.sx, state.sx);
                number(values, "sy", f.sy, state.sy);
                number(values, "a", f.alpha, state.alpha);
                if (f.image != state.image) {
                    element(values, "i", escaped(f.image));
                    state.image = f.image;
                }
            }
            // Hidden frames reach this too, and it writes only on a change: frames shown, shown,
            // hidden give 0, nothing, -1.
            number(values, "f", f.shown ? 0 : -1, frame);
            out += values.empty() ? "    <t/>\n" : "    <t>" + values + "</t>\n";
        }
        out += "  </track>\n";
    }
    return out + "</reanim>\n";
}

std::vector<uint8_t> writeBinary(const BakedAnimation& animation) {
    platform::ByteWriter out;
    out.writeInt(animation.fps);
    out.writeInt(static_cast<int32_t>(animation.tracks.size()));
    for (const BakedTrack& track : animation.tracks) {
        out.writeUTF(track.name);
        out.writeInt(static_cast<int32_t>(track.frames.size()));
        std::string remembered;
        for (const BakedFrame& f : track.frames) {
            if (!f.shown) {
                // The -1 stands alone with no values after it, and remembered outlives the hidden
                // stretch.
                out.writeInt(-1);
                continue;
            }
            out.writeInt(0);
            out.writeFloat(static_cast<float>(f.alpha));
            out.writeDouble(framework::XMLReanimDescriptor::storedAngle(f.kx));
            out.writeDouble(framework::XMLReanimDescriptor::storedAngle(f.ky));
            out.writeDouble(f.sx);
            out.writeDouble(f.sy);
            out.writeDouble(f.x);
            out.writeDouble(f.y);
            // An empty name leaves the image as it was, so a frame without one must not reset
            // remembered.
            out.writeUTF(f.image == remembered ? std::string() : f.image);
            remembered = f.image.empty() ? remembered : f.image;
        }
    }
    return out.take();
}

} // namespace hixanim
