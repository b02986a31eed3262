#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"

#include "framework/resources/reanimator/ReanimDefinition.h"

#include "games/hix/resources/HixResources.h"

#include "hixanim/Rig.h"
#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

// Checks of the built package's animations against assets/requirements.txt, shared by the tests of
// each group of animations (plants, zombies, scenes).
namespace hix::test {

// The frames on which a track is shown: its range when the game plays it.
struct FrameRange {
    int first = -1;
    int last = -1;

    int frames() const { return last - first + 1; }
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

// The first to the last frame on which the track is shown; -1, -1 when it never is.
FrameRange rangeOf(const framework::ReanimTrack& track);

// The animations of the built resources.pak, parsed as the game parses them, with the manifest,
// the requirements and the rigs they are baked from. One for the whole test program.
class PackagedAnimations {
public:
    static const PackagedAnimations& get();

    // The animation as the package holds it. Every image it names must be one of the package's
    // images; frames keep the image ids (the pictures are not decoded).
    std::shared_ptr<framework::ReanimDefinition> definition(const std::string& id) const;
    // Its line in requirements.txt; fails the test and throws without one.
    const hixassets::AnimationNeed& need(const std::string& id) const;
    // The rig its manifest line names as its source.
    hixanim::Rig rig(const std::string& id) const;
    const hixassets::Manifest& manifest() const { return mManifest; }

    // Where the frame's part draws in the animation's coordinates, or nothing for a frame that is
    // hidden or has no image: the bounds of the ellipse inscribed in its image (of the manifest's
    // size), which is about what a rounded part covers, also when it is turned.
    std::optional<platform::Rectangle> placed(const framework::ReanimTransform& frame) const;

private:
    PackagedAnimations();

    std::unique_ptr<HixResources> mLibrary;
    hixassets::Manifest mManifest;
    hixassets::Requirements mNeeds;
};

// Checks with test expectations that the animation carries what its line in requirements.txt asks:
// every clip a range of at least two frames, as long as the timers allow, each looping clip ending
// on its first pose and each held one resting on its last two frames, and every event fraction
// marked by the rig within one frame; every track named, as often and with the picture asked, the
// tracks the code shows on every frame of every clip, the tracks it reads or attaches to shown
// on all or none of a clip's frames, the angles it reads small, and each velocity track moving
// the way asked through every clip it is shown in. Also that the rig is the one the package was
// baked from: its clips lie where the animation's range tracks do.
void expectMeetsNeeds(const std::string& id);

} // namespace hix::test
