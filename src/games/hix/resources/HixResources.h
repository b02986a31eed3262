#pragma once

#include <memory>
#include <string>

#include "platform/Package.h"

#include "framework/resources/ResourceLibrary.h"

#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"
#include "games/hix/resources/HixSounds.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// The root of the resource library: every image, sound, font, animation and effect row of the
// game under its id, filled once from the loaded package and never changed.
class HixResources : public framework::ResourceLibrary {
public:
    // One row per id of the catalogue (806), counted from the tables the manifest generates.
    static constexpr size_t ROW_COUNT = HixImages::ALL.size() + HixSounds::ALL.size() + HixFonts::ALL.size() +
                                        HixReanims::ALL.size() + HixParticles::ALL.size();

    // Fills the table through the five loaders. A package that lacks any asset a row needs throws
    // an Error naming them; nothing is decoded or parsed yet.
    explicit HixResources(std::shared_ptr<platform::Package> package);

    // The row stored under the id, the same object on every call, or nothing. A miss writes every
    // id the table holds to the debug output, one per line, each followed by an empty line.
    std::shared_ptr<framework::ResourceObject> getResource(const std::string& id) override;

    const ResourceTable& table() const { return mResources; }

    // The debug output is on by default only in builds with assertions; release builds would
    // otherwise print 1612 lines for every miss, each of which the asking manager reports anyway.
    static void setDebugOutput(bool enabled) { sDebugOutput = enabled; }

private:
    ResourceTable mResources;
    static bool sDebugOutput;
};

} // namespace hix
