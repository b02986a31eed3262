#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hix {

class HixApp;

// The game's state as one JSON object, for test drivers of the headless program (its probe
// command). The keys are published: they keep their names (docs/ARCHITECTURE.md lists them).
class HixProbe {
public:
    HixProbe() = delete;

    static nlohmann::ordered_json Probe(HixApp& app);
    // The object on one line.
    static std::string ProbeLine(HixApp& app);
    // The id of the state on top of the stack, or the empty text before the first.
    static std::string TopState(HixApp& app);
};

} // namespace hix
