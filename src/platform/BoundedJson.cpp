#include "platform/BoundedJson.h"

namespace platform {

BoundedJson BoundedJson::read(const std::string& text, int maxLevels) {
    // The parser keeps no recursion of its own; once a container past the bound is met, it and
    // everything after it are dropped as they come, so a deep text is never built.
    bool tooDeep = false;
    auto bound = [&tooDeep, maxLevels](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost value starts at depth 0.
        if (depth >= maxLevels && (event == nlohmann::json::parse_event_t::object_start ||
                                   event == nlohmann::json::parse_event_t::array_start)) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, bound, false);
    if (tooDeep) {
        return {.outcome = Outcome::TooDeep, .value = nullptr};
    }
    if (value.is_discarded()) {
        return {.outcome = Outcome::NotJson, .value = nullptr};
    }
    return {.outcome = Outcome::Read, .value = std::move(value)};
}

} // namespace platform
