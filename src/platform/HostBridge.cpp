#include "platform/HostBridge.h"

#include "platform/Log.h"

namespace platform {

nlohmann::json HostBridge::readAnswer(const std::string& name, const std::string& text) {
    // The parser keeps no recursion of its own; values below the bound are dropped as they are
    // met, so a deep answer is never built.
    bool tooDeep = false;
    auto bound = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost value starts at depth 0.
        if (depth >= MAX_ANSWER_DEPTH && (event == nlohmann::json::parse_event_t::object_start ||
                                          event == nlohmann::json::parse_event_t::array_start)) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    nlohmann::json answer = nlohmann::json::parse(text, bound, false);
    if (tooDeep) {
        log::write("WARN", "The page's answer to " + name + " is nested deeper than " +
                               std::to_string(MAX_ANSWER_DEPTH) + " levels; taken as no answer");
        return nullptr;
    }
    if (answer.is_discarded()) {
        log::write("ERROR", "The page's answer to " + name + " is not a value: " + text);
        return nullptr;
    }
    return answer;
}

} // namespace platform
