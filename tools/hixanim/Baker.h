#pragma once

#include "hixanim/BakedAnimation.h"
#include "hixanim/Rig.h"

namespace hixanim {

// Flattens a rig into per-track frames: every part placed through its parents on every frame of
// every clip, and a range-marker track per clip. Throws a SourceError for what the formats cannot
// express.
BakedAnimation bake(const Rig& rig);

} // namespace hixanim
