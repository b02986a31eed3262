#pragma once

#include <string>
#include <vector>

#include "framework/resources/foley/FoleyFlags.h"

namespace framework {

// A kind of foley: sound ids to pick one from at random. A kind is known by its identity, so it is
// made once and never copied.
class FoleyType {
public:
    // An id listed more than once is likelier to be picked. pitchRange is kept with the kind;
    // playback has no pitch control. An empty list throws an ArgumentError.
    FoleyType(double pitchRange, std::vector<std::string> variations, FoleyFlags flags);
    FoleyType(const FoleyType&) = delete;
    FoleyType& operator=(const FoleyType&) = delete;

    double pitchRange() const { return mPitchRange; }
    const std::vector<std::string>& variations() const { return mVariations; }
    const FoleyFlags& flags() const { return mFlags; }
    // The kind's text in messages: its variations, comma-separated.
    std::string toString() const;

private:
    double mPitchRange;
    std::vector<std::string> mVariations;
    FoleyFlags mFlags;
};

} // namespace framework
