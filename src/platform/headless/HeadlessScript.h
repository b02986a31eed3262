#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/headless/HeadlessRuntime.h"

namespace platform {

// Runs a scenario script against a headless runtime, one command per line:
//   frame MS            advance the clock MS milliseconds (0 to MAX_FRAME_MS) and deliver one frame
//   run TICKS           deliver TICKS frames of 10 ms
//   move X Y | down X Y | up X Y | click X Y     mouse at display pixels (click = down, up)
//   wheel D             mouse wheel
//   key CODE [CHAR] [ctrl] [alt] [shift]          key down with its character code
//   keyup CODE          key up
//   host NAME [ARG]     the page calls the game's callback NAME
//   host-result NAME JSON   the answer the page gives to the game's call NAME (read when the
//                       game calls: nested deeper than HostBridge::MAX_ANSWER_DEPTH, it is no answer)
//   host-available yes|no   whether the page bridge is there
//   shot FILE.png       write the screen picture
//   probe               print "probe " and the program's state as given by its probe (one line)
//   # comment           (and empty lines) ignored
// While it runs, log lines, the game's calls to the page, overlay changes and opened links are
// printed to the output, one per line. The output is flushed after every script line, so a driver
// can talk to the program through a pipe line by line.
class HeadlessScript {
public:
    // The longest frame a line may ask for: an hour.
    static constexpr double MAX_FRAME_MS = 3600000;

    HeadlessScript(HeadlessRuntime& runtime, std::ostream& out);
    ~HeadlessScript();

    // Runs the whole script. A line it cannot read stops it with an Error naming the line
    // number; what the game throws is logged by the runtime and the script goes on.
    void run(std::istream& script);
    // One line; lineNumber is used in error messages.
    void runLine(const std::string& line, int lineNumber);
    // What the probe command prints after "probe ": one line of text (the program's own format).
    void setProbe(std::function<std::string()> probe) { mProbe = std::move(probe); }

private:
    HeadlessRuntime& mRuntime;
    std::ostream& mOut;
    int mLogSink;
    std::function<std::string()> mProbe;
};

} // namespace platform
