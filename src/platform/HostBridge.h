#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// The bridge to the scripts of the page that hosts the game.
class HostBridge {
public:
    using Callback = std::function<void(const std::optional<std::string>& argument)>;

    virtual ~HostBridge() = default;
    virtual bool available() const = 0;
    // Calls a page function with no argument or one string argument.
    virtual void call(const std::string& name, const std::optional<std::string>& argument = std::nullopt) = 0;
    // Calls a page function and returns its answer (null when it gave none).
    virtual nlohmann::json callWithResult(const std::string& name) = 0;
    // Lets the page call name; the call is delivered between frames, through the event queue.
    virtual void addCallback(const std::string& name, Callback callback) = 0;

    // A page's answer is outside input, and copying or writing a value recurses once per level:
    // an answer nested deeper than this is refused.
    static constexpr int MAX_ANSWER_DEPTH = 64;
    // The answer of the page function `name` from the JSON text the page gave: null (no answer),
    // with a log line, when the text is no JSON value or is nested deeper than MAX_ANSWER_DEPTH.
    static nlohmann::json readAnswer(const std::string& name, const std::string& text);
};

// The desktop has no page: the bridge is unavailable and calls go nowhere.
class NoHostBridge : public HostBridge {
public:
    bool available() const override { return false; }
    void call(const std::string&, const std::optional<std::string>&) override {}
    nlohmann::json callWithResult(const std::string&) override { return nullptr; }
    void addCallback(const std::string&, Callback) override {}
};

} // namespace platform
