/*
 * Prints a stored animation as text, with one line per track and one per frame, whichever of the
 * two formats it is in. The first bytes choose the reader, and both readers yield the same
 * definition, so the printing needs the format only for the word in the header.
 */
#include "hixanim/Dump.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/Numbers.h"

#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

namespace hixanim {

namespace {

// Only the start decides, so a later tag inside binary data does not mislead it. Empty or blank
// input counts as binary.
bool looksLikeXml(const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
        if (b == '<') {
            return true;
        }
        // A byte-order mark or white space may come before the first tag.
        if (b != ' ' && b != '\t' && b != '\r' && b != '\n' && b != 0xEF && b != 0xBB && b != 0xBF) {
            return false;
        }
    }
    return false;
}

// A stored angle back in the source's degrees, rounded to hide the radians' last digits.
std::string degrees(double stored) {
    // Stored angles are radians with the sign turned, so 90 degrees is held as about -1.5708.
    // Adding 0.0 clears the minus that negation leaves on a zero.
    return platform::formatNumber(std::round(-stored * 180 / std::numbers::pi * 1e6) / 1e6 + 0.0);
}

std::string shownRange(const framework::ReanimTrack& track) {
    int first = -1;
    int last = -1;
    for (size_t i = 0; i < track.transforms.size(); ++i) {
        if (track.transforms[i].isShown()) {
            first = first < 0 ? static_cast<int>(i) : first;
            last = static_cast<int>(i);
        }
    }
    // Gaps are not reported: frames 2, 3 and 7 shown give "shown 2-7".
    return first < 0 ? "never shown" : "shown " + std::to_string(first) + "-" + std::to_string(last);
}

} // namespace

std::string dumpAnimation(const std::vector<uint8_t>& bytes) {
    bool xml = looksLikeXml(bytes);
    std::unique_ptr<framework::ReanimDescriptor> descriptor;
    if (xml) {
        descriptor = std::make_unique<framework::XMLReanimDescriptor>(bytes);
    } else {
        descriptor = std::make_unique<framework::ByteReanimDescriptor>(bytes);
    }
    // The callback supplies no image, so the dump needs no picture files; the names still come out
    // through imageId.
    auto definition = descriptor->parse([](const std::string&) { return nullptr; });
    std::string out = std::string(xml ? "xml" : "binary") + ", fps " +
                      platform::formatNumber(definition->fps) + ", " + std::to_string(definition->numTracks) +
                      " tracks\n";
    for (size_t t = 0; t < definition->tracks.size(); ++t) {
        const framework::ReanimTrack& track = *definition->tracks[t];
        out += "track " + std::to_string(t) + " \"" + track.name +
               "\": " + std::to_string(track.numTransforms) + " frames, " + shownRange(track) + "\n";
        for (size_t i = 0; i < track.transforms.size(); ++i) {
            const framework::ReanimTransform& f = track.transforms[i];
            out += "  " + std::to_string(i) + (f.isShown() ? " shown" : " hidden") + " x " +
                   platform::formatNumber(f.tX) + " y " + platform::formatNumber(f.tY) + " kx " +
                   degrees(f.kX) + " ky " + degrees(f.kY) + " sx " + platform::formatNumber(f.sX) + " sy " +
                   platform::formatNumber(f.sY) + " a " + platform::formatNumber(f.alpha) +
                   (f.imageId.empty() ? "" : " image " + f.imageId) + "\n";
        }
    }
    return out;
}

} // namespace hixanim
