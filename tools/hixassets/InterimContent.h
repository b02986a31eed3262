#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hixassets {

// An interim animation in the binary animation format: every clip of its requirements laid out
// one after another, each as a track shown on its own frames; every required track (as many as
// asked) showing its picture on every frame; velocity tracks moving 3 px a frame through each clip
// the way the code needs; and a body part so that the animation shows something. Pictures come
// from the requirement, else from the first manifest image with the animation's parts prefix.
std::vector<uint8_t> interimReanimBinary(const AnimationNeed& need, const Manifest& manifest);

// The same animation in the XML animation format (the title screen's two bar animations).
std::string interimReanimXml(const AnimationNeed& need, const Manifest& manifest);

// The hixfx source of an interim effect: one emitter that spawns nothing and either ends after
// half a second or, for an effect that loops, runs until stopped.
std::string interimEffectSource(const EffectNeed& need);

// A hixsynth recipe for an interim sound: a quiet blip at a pitch of its own, as long as the
// requirements allow (0.15 s where they say nothing).
std::string interimSoundRecipe(const std::string& id, const SoundNeed* need);

} // namespace hixassets
