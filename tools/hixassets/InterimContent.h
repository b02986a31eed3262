#pragma once

#include <string>

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hixassets {

// The hixanim rig source of an interim animation: every clip of its requirements, in order, with
// the events it names; every required track (as many as asked) as a part showing its picture,
// from the requirement or else the first manifest image with the animation's parts prefix; the
// velocity track moving through every clip the way the code needs; and a body part so that the
// animation shows something.
std::string interimRig(const AnimationNeed& need, const Manifest& manifest);

// The hixfx source of an interim effect: one emitter that spawns nothing and either ends after
// half a second or, for an effect that loops, runs until stopped.
std::string interimEffectSource(const EffectNeed& need);

// A hixsynth recipe for an interim sound: a quiet blip at a pitch of its own, as long as the
// requirements allow (0.15 s where they say nothing).
std::string interimSoundRecipe(const std::string& id, const SoundNeed* need);

} // namespace hixassets
