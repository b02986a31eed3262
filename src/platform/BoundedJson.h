#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// A JSON text from outside (a stored record, a page's answer) read with a bound on how deep its
// containers nest: copying, writing or destroying a value recurses once per level, so a value
// nested deeper than its reader allows is refused without being built.
struct BoundedJson {
    enum class Outcome {
        Read,    // `value` holds the text's one value
        TooDeep, // a container lies past the bound, whatever else the text holds
        NotJson, // the text is no single JSON value
    };

    // The text's value, with containers nested at most maxLevels deep (the outermost is the
    // first level); white space may follow it.
    static BoundedJson read(const std::string& text, int maxLevels);

    Outcome outcome = Outcome::NotJson;
    // Null unless the outcome is Read.
    nlohmann::json value;
};

} // namespace platform
