/*
 * Builds a foley kind from its sound ids and joins them for messages.
 */
#include "framework/resources/foley/FoleyType.h"

#include "platform/Error.h"

namespace framework {

FoleyType::FoleyType(double pitchRange, std::vector<std::string> variations, FoleyFlags flags)
    : mPitchRange(pitchRange), mVariations(std::move(variations)), mFlags(flags) {
    // Tests the member because the parameter has been moved from; playFoley needs at least one
    // variation to pick.
    if (mVariations.empty()) {
        throw platform::ArgumentError("A foley kind needs at least one sound id");
    }
}

std::string FoleyType::toString() const {
    std::string text;
    for (const std::string& id : mVariations) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

} // namespace framework
