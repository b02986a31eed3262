#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug output: every line goes to stderr (unless silenced) and to the listeners, in order.
namespace log {

// Writes "[<level>]: <message>".
void write(std::string_view level, std::string_view message);
// Writes one line as it stands.
void line(std::string_view text);

using Sink = std::function<void(const std::string&)>;
// Adds a listener for every line; returns an id for removeSink.
int addSink(Sink sink);
void removeSink(int id);
// Turns the copy to stderr on or off (the headless runner prints lines itself).
void setStderr(bool enabled);

// Collects the lines written while it lives; for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }
    bool contains(std::string_view fragment) const;
    void clear() { mLines.clear(); }

private:
    std::vector<std::string> mLines;
    int mId;
};

} // namespace log
} // namespace platform
