/*
 * Turns animation XML into a definition in one pass, taking the frame rate first and then the
 * tracks and their frames in document order. The helpers trim and convert one value at a time and
 * leave a field alone when its element is absent. Each frame is then completed from the one before
 * it, so frames must be handled in order.
 */
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace framework {

namespace {

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        // Blank text ends here, so the search for the last character below cannot fail.
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The whole text as a finite decimal number, or UNSET: a value that is not a number repeats the
// previous frame's.
double numberOf(std::string_view text) {
    text = trimmed(text);
    // Drops one plus, so "+5" is parsed as "5"; "+-5" keeps its plus and is not turned into -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return platform::parseFiniteDecimal(text).value_or(ReanimTransform::UNSET);
}

// The text of the named child, trimmed; empty when there is no such child.
std::string childText(const platform::XmlElement& element, std::string_view name) {
    platform::XmlElement child = element.child(name);
    return child ? std::string(trimmed(child.text())) : std::string();
}

void readNumber(const platform::XmlElement& frame, std::string_view name, double& field) {
    std::string text = childText(frame, name);
    // A missing or blank element keeps the field's value, while text that is no number overwrites
    // it with UNSET.
    if (!text.empty()) {
        field = numberOf(text);
    }
}

// Converts whatever the field holds, so call it once per fresh transform: a second call could
// convert an already stored angle again.
void readAngle(const platform::XmlElement& frame, std::string_view name, double& field) {
    readNumber(frame, name, field);
    if (!std::isnan(field)) {
        field = XMLReanimDescriptor::storedAngle(field);
    }
}

} // namespace

double XMLReanimDescriptor::storedAngle(double degrees) {
    // For example, 90 degrees becomes -pi/2, about -1.5708. Regrouping the factors could change
    // the last bit of the result.
    return -2 * std::numbers::pi * degrees / 360;
}

std::shared_ptr<ReanimDefinition> XMLReanimDescriptor::parse(const ReanimImageResolver& images) const {
    std::string_view text(reinterpret_cast<const char*>(mBytes.data()), mBytes.size());
    platform::XmlDocument document = platform::XmlDocument::parse(text);
    platform::XmlElement root = document.root();
    if (!root) {
        throw platform::Error("Animation XML has no root element.");
    }
    auto definition = std::make_shared<ReanimDefinition>();
    double fps = numberOf(childText(root, "fps"));
    definition->fps = std::isnan(fps) ? 0 : fps;
    // Counts across all tracks, so the limit applies to the whole animation.
    int frames = 0;
    for (const platform::XmlElement& trackElement : root.children("track")) {
        auto track = std::make_unique<ReanimTrack>();
        track->name = childText(trackElement, "name");
        for (const platform::XmlElement& frameElement : trackElement.children("t")) {
            if (++frames > ReanimDefinition::MAX_TRANSFORMS) {
                throw platform::Error("Animation XML has more than " +
                                      std::to_string(ReanimDefinition::MAX_TRANSFORMS) + " frames.");
            }
            ReanimTransform transform;
            readNumber(frameElement, "x", transform.tX);
            readNumber(frameElement, "y", transform.tY);
            readAngle(frameElement, "kx", transform.kX);
            readAngle(frameElement, "ky", transform.kY);
            readNumber(frameElement, "sx", transform.sX);
            readNumber(frameElement, "sy", transform.sY);
            readNumber(frameElement, "f", transform.frame);
            readNumber(frameElement, "a", transform.alpha);
            std::string imageId = childText(frameElement, "i");
            if (!imageId.empty()) {
                // The resolver needs the id before the next line moves it away.
                transform.image = images(imageId);
                transform.imageId = std::move(imageId);
            }
            // The pointer into the vector is used before push_back, which may reallocate. With x
            // given as 5 on the first frame only, the third gets 5 through the second.
            transform.fillInFrom(track->transforms.empty() ? nullptr : &track->transforms.back());
            track->transforms.push_back(std::move(transform));
        }
        track->numTransforms = static_cast<int>(track->transforms.size());
        definition->addTrack(std::move(track));
    }
    return definition;
}

} // namespace framework
