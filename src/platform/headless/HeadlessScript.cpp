/*
 * Drives a HeadlessRuntime from a text script, one command per line, and writes what happens to
 * the output as lines of text. run() numbers the lines and runLine() splits each into words,
 * checks the arguments and calls the runtime or its scripted host. Log lines, host calls, overlay
 * changes and links reach the same output through listeners set for the life of the object, so
 * they appear among the script's own replies. The clock moves only on the frame and run commands.
 * A bad line throws an Error with its number, which ends the run.
 */
#include "platform/headless/HeadlessScript.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Png.h"

namespace platform {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    std::string w;
    while (in >> w) {
        result.push_back(w);
    }
    return result;
}

// The whole word must be a number: for "10x" parsing stops at the x, short of the end, and the
// word is refused.
double number(const std::string& text, int lineNumber) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        throw Error("line " + std::to_string(lineNumber) + ": '" + text + "' is not a number");
    }
    return value;
}

// Like number(), but "12.5" is refused because parsing stops at the point, and a value too large
// for int is refused through ec.
int integer(const std::string& text, int lineNumber) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        throw Error("line " + std::to_string(lineNumber) + ": '" + text + "' is not an integer");
    }
    return value;
}

} // namespace

HeadlessScript::HeadlessScript(HeadlessRuntime& runtime, std::ostream& out)
    : mRuntime(runtime), mOut(out),
      mLogSink(log::addSink([this](const std::string& l) { mOut << l << '\n'; })) {
    // The runtime holds one listener of each kind, so a second script on the same runtime would
    // take over from the first.
    mRuntime.scriptedHost().onCall([this](const std::string& c) { mOut << c << '\n'; });
    mRuntime.onOverlayChange([this](const std::optional<std::string>& text) {
        mOut << (text ? "overlay " + *text : std::string("overlay hidden")) << '\n';
    });
    mRuntime.onLink([this](const std::string& url) { mOut << "link " << url << '\n'; });
}

// The listeners capture this, so they must be taken off before the object goes; the runtime and
// the log may live on. Passing null leaves an empty function, which the runtime tests for before
// calling.
HeadlessScript::~HeadlessScript() {
    log::removeSink(mLogSink);
    mRuntime.scriptedHost().onCall(nullptr);
    mRuntime.onOverlayChange(nullptr);
    mRuntime.onLink(nullptr);
}

void HeadlessScript::run(std::istream& script) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(script, line)) {
        // Blank lines and remarks are counted too, so the numbers in errors match the script as
        // written.
        runLine(line, ++lineNumber);
        // Flushed after each line, so that someone feeding commands step by step sees the replies
        // before sending the next.
        mOut.flush();
    }
}

void HeadlessScript::runLine(const std::string& line, int lineNumber) {
    auto w = words(line);
    if (w.empty() || w[0].starts_with("#")) {
        return;
    }
    const std::string& cmd = w[0];
    // Checks the number of words after the command itself; both bounds are included.
    auto need = [&](size_t min, size_t max) {
        if (w.size() - 1 < min || w.size() - 1 > max) {
            throw Error("line " + std::to_string(lineNumber) + ": '" + cmd + "' takes " +
                        std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                        " arguments");
        }
    };
    if (cmd == "frame") {
        need(1, 1);
        // The words nan and inf also parse as numbers. The range test below is written as a
        // negation because NaN fails both comparisons and is refused that way.
        double ms = number(w[1], lineNumber);
        // NaN, an infinity or a huge span would stop the clock for good, a negative one turn it
        // back.
        if (!(ms >= 0 && ms <= MAX_FRAME_MS)) {
            throw Error("line " + std::to_string(lineNumber) + ": a frame lasts 0 to " +
                        std::to_string(static_cast<int>(MAX_FRAME_MS)) + " ms, not '" + w[1] + "'");
        }
        mRuntime.frame(ms);
    } else if (cmd == "run") {
        need(1, 1);
        int ticks = integer(w[1], lineNumber);
        // Time passes in separate frames of 10 ms: "run 3" gives three frames and 30 ms, not one
        // long frame. A count of zero or less does nothing.
        for (int i = 0; i < ticks; ++i) {
            mRuntime.frame(10);
        }
    } else if (cmd == "move" || cmd == "down" || cmd == "up" || cmd == "click") {
        need(2, 2);
        double x = number(w[1], lineNumber);
        double y = number(w[2], lineNumber);
        if (cmd == "move") {
            mRuntime.mouseMove(x, y);
        }
        // A click passes both this test and the next, so it is a press and a release at the same
        // point with no frame between them.
        if (cmd == "down" || cmd == "click") {
            mRuntime.mouseDown(x, y);
        }
        if (cmd == "up" || cmd == "click") {
            mRuntime.mouseUp(x, y);
        }
    } else if (cmd == "wheel") {
        need(1, 1);
        mRuntime.mouseWheel(integer(w[1], lineNumber));
    } else if (cmd == "key") {
        need(1, 5);
        int code = integer(w[1], lineNumber);
        int character = 0;
        bool ctrl = false;
        bool alt = false;
        bool shift = false;
        // The modifiers may come in any order, but a character code is taken only directly after
        // the key code: "key 65 97 ctrl" works, while "key 65 ctrl 97" is refused.
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "ctrl") {
                ctrl = true;
            } else if (w[i] == "alt") {
                alt = true;
            } else if (w[i] == "shift") {
                shift = true;
            } else if (i == 2) {
                character = integer(w[i], lineNumber);
            } else {
                throw Error("line " + std::to_string(lineNumber) + ": unknown key modifier '" + w[i] + "'");
            }
        }
        mRuntime.keyDown(code, character, ctrl, alt, shift);
    } else if (cmd == "keyup") {
        need(1, 1);
        mRuntime.keyUp(integer(w[1], lineNumber));
    } else if (cmd == "host") {
        // Only a missing name is an error here, and need() then throws; further words belong to
        // the argument, so their number is not limited.
        if (w.size() < 2) {
            need(1, 1);
        }
        std::optional<std::string> argument;
        // The argument is cut from the line itself, because joining the words again would lose its
        // spacing: in "host save a  b" the name ends at 9 and the argument is "a  b" with both
        // spaces. The search starts behind the command, or the name "os" would be found inside
        // "host".
        size_t at = line.find(w[1], line.find(cmd) + cmd.size()) + w[1].size();
        size_t start = line.find_first_not_of(" \t", at);
        if (start != std::string::npos) {
            argument = line.substr(start);
        }
        // This only queues the callback; its effects show once the queue is run.
        if (!mRuntime.scriptedHost().invoke(w[1], argument)) {
            mOut << "host: the game registered no callback '" << w[1] << "'\n";
        }
    } else if (cmd == "host-result") {
        // JSON may contain spaces and so span several words; only too few words make need() throw.
        if (w.size() < 3) {
            need(2, 2);
        }
        size_t at = line.find(w[1], line.find(cmd) + cmd.size()) + w[1].size();
        // The rest of the line keeps its leading space, which JSON allows.
        std::string answer = line.substr(at);
        // Checked without building the value: the page's side reads it when the game calls.
        if (!nlohmann::json::accept(answer)) {
            throw Error("line " + std::to_string(lineNumber) + ": the result is not JSON");
        }
        mRuntime.scriptedHost().setResultText(w[1], std::move(answer));
    } else if (cmd == "host-available") {
        need(1, 1);
        if (w[1] != "yes" && w[1] != "no") {
            throw Error("line " + std::to_string(lineNumber) + ": host-available takes yes or no");
        }
        mRuntime.scriptedHost().setAvailable(w[1] == "yes");
    } else if (cmd == "shot") {
        need(1, 1);
        // With drawing switched off the last picture could be missing or out of date, so it is
        // switched on for one frame and off again.
        if (!mRuntime.drawing()) {
            // Drawn now: a frame without time passing runs no update.
            mRuntime.setDrawing(true);
            mRuntime.frame(0);
            mRuntime.setDrawing(false);
        }
        // The picture is null or empty when nothing has been drawn, and encoding is not attempted
        // then.
        const Bitmap* picture = mRuntime.displayBitmap();
        if (!picture || picture->empty()) {
            throw Error("line " + std::to_string(lineNumber) + ": there is no picture yet");
        }
        auto png = encodePng(*picture);
        std::ofstream file(w[1], std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!file) {
            throw Error("line " + std::to_string(lineNumber) + ": cannot write " + w[1]);
        }
        mOut << "shot " << w[1] << '\n';
    } else if (cmd == "probe") {
        need(0, 0);
        // The probe is optional: an empty function must be caught here, since calling it would
        // throw an error without the line number.
        if (!mProbe) {
            throw Error("line " + std::to_string(lineNumber) + ": this program has no probe");
        }
        mOut << "probe " << mProbe() << '\n';
    } else {
        throw Error("line " + std::to_string(lineNumber) + ": unknown command '" + cmd + "'");
    }
}

} // namespace platform
