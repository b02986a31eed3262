#pragma once

#include <string>

#include "framework/resources/particles/ParticleDefinition.h"

namespace hixfx {

// A definition as effect source: compiling the text gives the same bytes again for every effect
// that hixfx compiled. Shapes and field kinds the engine does not know, and numbers that are not
// finite, come out as comments or as text the compiler refuses.
std::string dumpEffect(const framework::ParticleDefinition& definition);

} // namespace hixfx
