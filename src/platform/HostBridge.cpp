/*
 * Turns the text of a page's answer into a JSON value, reading it under the depth limit; an answer
 * that is refused is logged and becomes null, so the caller handles it just like a page that gave
 * none.
 */
#include "platform/HostBridge.h"

#include "platform/BoundedJson.h"
#include "platform/Log.h"

namespace platform {

nlohmann::json HostBridge::readAnswer(const std::string& name, const std::string& text) {
    BoundedJson answer = BoundedJson::read(text, MAX_ANSWER_DEPTH);
    switch (answer.outcome) {
    case BoundedJson::Outcome::TooDeep:
        log::write("WARN", "The page's answer to " + name + " is nested deeper than " +
                               std::to_string(MAX_ANSWER_DEPTH) + " levels; taken as no answer");
        return nullptr;
    case BoundedJson::Outcome::NotJson:
        log::write("ERROR", "The page's answer to " + name + " is not a value: " + text);
        return nullptr;
    case BoundedJson::Outcome::Read:
        break;
    }
    return std::move(answer.value);
}

} // namespace platform
