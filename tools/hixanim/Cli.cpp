/*
 * Runs the tool's three commands and turns their outcome into an exit code. render has its own
 * option loop and is picked out first, while dump and bake share parseOptions(). Wrong arguments
 * are answered with a message and the usage text before any file is opened; later failures arrive
 * as exceptions and are reported on err. args begins with the command, not with the program's
 * name.
 */
#include "hixanim/Cli.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "platform/FileIo.h"
#include "platform/Numbers.h"
#include "platform/Png.h"

#include "hixanim/AnimWriters.h"
#include "hixanim/Baker.h"
#include "hixanim/Dump.h"
#include "hixanim/Render.h"
#include "hixanim/RigParser.h"

namespace hixanim {

namespace {

constexpr const char* kUsage =
    "usage: hixanim bake SOURCE.rig [--xml OUT.xml] [--bin OUT.reanim] [-q]\n"
    "       hixanim dump FILE\n"
    "       hixanim render FILE --images DIR --clip NAME [--scale N] -o OUT.png\n"
    "       hixanim render FILE --images DIR --clip NAME --frame N [--size WxH] [--scale N] "
    "-o OUT.png\n";

// Animation files are small; anything larger is not one.
constexpr uintmax_t kMaxFileBytes = 64 << 20;

// What bake and dump take; an empty string means that the argument was not given.
struct Options {
    std::string command, input, xml, bin;
    bool quiet = false;
};

// Options may stand anywhere, and the first two other words become the command and the input. On
// false, problem holds the message for runCli() to print.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--xml" || a == "--bin") {
            if (i + 1 >= args.size()) {
                problem = a + " needs a file name";
                return false;
            }
            (a == "--xml" ? o.xml : o.bin) = args[++i];
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (o.command.empty()) {
            o.command = a;
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            problem = "unexpected argument '" + a + "'";
            return false;
        }
    }
    if (o.command != "bake" && o.command != "dump") {
        problem = o.command.empty() ? "no command" : "unknown command '" + o.command + "'";
        return false;
    }
    if (o.input.empty()) {
        problem = "give a file";
        return false;
    }
    if (o.command == "dump" && (!o.xml.empty() || !o.bin.empty())) {
        problem = "dump writes to the standard output only";
        return false;
    }
    return true;
}

// Serves dump and render, which share its size limit; bake reads its source through RigParser
// instead.
std::vector<uint8_t> readFile(const std::string& path) {
    return platform::readFileBytes(path, kMaxFileBytes);
}

void writeFile(const std::string& path, const void* data, size_t size) {
    platform::writeFileAtomically(path, std::span(static_cast<const uint8_t*>(data), size));
}

void report(const std::string& source, const BakedAnimation& animation, std::ostream& out) {
    // All tracks of a bake have the same length, so the first one speaks for the timeline.
    size_t frames = animation.tracks.empty() ? 0 : animation.tracks.front().frames.size();
    out << source << ": " << frames << " frames, " << animation.tracks.size() << " tracks\n";
    for (const BakedClip& clip : animation.clips) {
        out << "  " << clip.name << " frames " << clip.first << "-" << clip.first + clip.frames - 1;
        for (const auto& [name, fraction] : clip.events) {
            // A fraction runs from 0 on the clip's first frame to 1 on its last, hence frames - 1:
            // 0.5 in a clip of 21 frames starting at 10 is frame 20. The result may fall between
            // frames.
            out << ", " << name << " at " << platform::formatNumber(fraction) << " (frame "
                << platform::formatNumber(clip.first + fraction * (clip.frames - 1)) << ")";
        }
        out << "\n";
    }
}

// A whole number from lowest to highest, written in decimal digits only.
std::optional<int> wholeNumber(const std::string& text, int lowest, int highest) {
    // At most six digits keep std::stoi within an int, so it cannot throw; signs and spaces fail
    // the digit test.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    int n = std::stoi(text);
    return n >= lowest && n <= highest ? std::optional<int>(n) : std::nullopt;
}

// "render FILE --images DIR --clip NAME [--frame N [--size WxH]] [--scale N] -o OUT.png".
int runRender(const std::vector<std::string>& args, std::ostream& err) {
    std::string input;
    std::string images;
    std::string clip;
    std::string output;
    // In these optionals, empty means a value that was given but refused. A size of 0 means that
    // --size was absent, and framed tells an absent --frame from a bad one.
    std::optional<int> scale = 1;
    std::optional<int> frame;
    std::optional<int> width = 0;
    std::optional<int> height = 0;
    bool framed = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        // Testing this up front lets the branches below take args[++i] without running past the
        // end.
        if ((a == "--images" || a == "--clip" || a == "-o" || a == "--scale" || a == "--frame" ||
             a == "--size") &&
            !hasValue) {
            err << "hixanim: " << a << " needs a value\n" << kUsage;
            return 2;
        }
        if (a == "--images") {
            images = args[++i];
        } else if (a == "--clip") {
            clip = args[++i];
        } else if (a == "-o") {
            output = args[++i];
        } else if (a == "--scale") {
            scale = wholeNumber(args[++i], 1, 8);
        } else if (a == "--frame") {
            framed = true;
            frame = wholeNumber(args[++i], 0, 9999);
        } else if (a == "--size") {
            const std::string& size = args[++i];
            // 640x480 splits at the first x. Without an x the height stays empty, so the size is
            // refused below.
            size_t x = size.find('x');
            width = wholeNumber(size.substr(0, x), 1, 4096);
            height = x == std::string::npos ? std::nullopt : wholeNumber(size.substr(x + 1), 1, 4096);
        } else if (input.empty()) {
            input = a;
        } else {
            err << "hixanim: unexpected argument '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    if (input.empty() || images.empty() || clip.empty() || output.empty() || !scale) {
        err << "hixanim: render needs FILE, --images, --clip and -o (scale 1 to 8)\n" << kUsage;
        return 2;
    }
    // A size without --frame is refused because renderClip() takes none.
    if ((framed && !frame) || !width || !height || (*width > 0 && !framed)) {
        err << "hixanim: --frame takes a frame of the clip from 0, --size a width and height from 1 to 4096 "
               "and goes with --frame\n"
            << kUsage;
        return 2;
    }
    try {
        std::vector<uint8_t> bytes = readFile(input);
        // An absent --size reaches renderFrame() as 0 by 0.
        platform::Bitmap picture = framed ? renderFrame(bytes, images, clip, *frame, *scale, *width, *height)
                                          : renderClip(bytes, images, clip, *scale);
        auto png = platform::encodePng(picture);
        writeFile(output, png.data(), png.size());
    } catch (const std::exception& e) {
        err << "hixanim: " << input << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Must come before parseOptions(), which knows neither this command nor its options.
    if (!args.empty() && args[0] == "render") {
        return runRender(args, err);
    }
    Options o;
    std::string problem;
    if (!parseOptions(args, o, problem)) {
        err << "hixanim: " << problem << "\n" << kUsage;
        return 2;
    }
    try {
        if (o.command == "dump") {
            std::vector<uint8_t> bytes = readFile(o.input);
            // The file's name is put in front of parsing faults only; readFile() stays outside, so
            // its message goes out unchanged.
            try {
                out << dumpAnimation(bytes);
            } catch (const std::exception& e) {
                throw std::runtime_error(o.input + ": " + e.what());
            }
            return 0;
        }
        // The whole bake is done before the first write, so a faulty rig changes no output file.
        // With neither --xml nor --bin, this still checks the rig and prints the report.
        BakedAnimation animation = bake(RigParser::parseFile(o.input));
        if (!o.xml.empty()) {
            std::string text = writeXml(animation);
            writeFile(o.xml, text.data(), text.size());
        }
        if (!o.bin.empty()) {
            std::vector<uint8_t> bytes = writeBinary(animation);
            writeFile(o.bin, bytes.data(), bytes.size());
        }
        if (!o.quiet) {
            report(o.input, animation, out);
        }
        return 0;
    } catch (const std::exception& e) {
        err << "hixanim: " << e.what() << "\n";
        return 1;
    }
}

} // namespace hixanim
