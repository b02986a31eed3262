#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/particles/ParticleDefinition.h"

namespace hixfx {

// A compiled effect source: the definition it describes and what is worth telling its author.
struct CompiledEffect {
    std::shared_ptr<framework::ParticleDefinition> definition;
    // "file:line: warning: ..." lines.
    std::vector<std::string> warnings;
};

// The value of the tracks that the engine reads whatever they hold, for a source that leaves them
// out: an empty one would read 0, which allows no live particle or makes every particle black or
// invisible. The value goes in as a default node, which does not count as set.
const std::map<std::string_view, double>& trackDefaults();

// Reads an effect source (README.md gives the format). Throws a SourceError naming the file and
// the line for a fault, and for anything the engine would reject when it plays the effect.
CompiledEffect compileEffect(const std::string& name, std::string_view text);

} // namespace hixfx
