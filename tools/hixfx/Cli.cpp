/*
 * Runs the effect tool's commands: compiling a source to a binary effect, printing a binary as
 * source, and drawing effects into a PNG sheet. runCli parses the arguments into one Options and
 * calls the chosen command, which reads its inputs whole and reports failure by throwing. dump and
 * render turn platform::Error into a SourceError naming the file concerned. runCli prints what it
 * catches and returns 1, while a bad command line returns 2 before a file is opened.
 */
#include "hixfx/Cli.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Error.h"
#include "platform/Png.h"
#include "platform/Random.h"

#include "framework/resources/particles/ByteParticleDescriptor.h"

#include "hixfx/EffectDump.h"
#include "hixfx/EffectSource.h"
#include "hixfx/EffectWriter.h"
#include "hixfx/Render.h"
#include "hixfx/SourceError.h"

namespace hixfx {

namespace {

constexpr const char* kUsage =
    "usage: hixfx [compile] SOURCE -o OUTPUT [-q]   compile an effect source\n"
    "       hixfx dump FILE                         print a binary effect as source\n"
    "       hixfx render FILE... --images DIR --manifest FILE -o OUT.png [--ticks T,T...]\n"
    "                    [--cell WxH] [--at X,Y] [--move DX,DY] [--chill] [--ground RRGGBB] [--seed N]\n"
    "                                               draw effects (sources or binaries) at moments\n";
// Far above any effect or its source; a larger file is not one.
constexpr uintmax_t kMaxFileBytes = 16u << 20;

// compile and dump use input, render uses inputs. The preset command is what lets the word
// "compile" be left out.
struct Options {
    std::string command = "compile";
    std::string input;
    std::string output;
    bool quiet = false;
    // render only
    std::vector<std::string> inputs;
    std::vector<std::filesystem::path> imageDirs;
    std::string manifest;
    SheetLayout layout;
    uint64_t seed = 1;
};

// "A,B,..." of finite numbers, at least min of them.
bool numbers(const std::string& text, char separator, size_t min, std::vector<double>& out) {
    // A failed call can leave the numbers read before the fault in out, so callers use it only
    // after true.
    out.clear();
    size_t start = 0;
    // With <= a separator at the very end still yields an empty last word, which stod refuses:
    // "1," is no list. Empty text fails in the same way.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t used = 0;
        try {
            out.push_back(std::stod(word, &used));
        } catch (const std::exception&) {
            return false;
        }
        // stod stops quietly at the first character it cannot use, so "3px" is caught by the
        // length used. It also accepts "inf" and "nan", which the second test refuses.
        if (used != word.size() || !std::isfinite(out.back())) {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return out.size() >= min;
}

// Returns false with the reason in problem; o may then be partly filled. Arguments that do not
// start with '-' are effect files and can stand anywhere between the options.
bool parseRenderOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    o.command = "render";
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--chill") {
            o.layout.chilled = true;
            continue;
        }
        if (a.empty() || a[0] != '-') {
            o.inputs.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            problem = a + " needs a value";
            return false;
        }
        // The next argument is taken as the value even when it starts with '-', so that "--at
        // -5,3" works.
        const std::string& v = args[++i];
        std::vector<double> n;
        if (a == "-o") {
            o.output = v;
        } else if (a == "--images") {
            o.imageDirs.emplace_back(v);
        } else if (a == "--manifest") {
            o.manifest = v;
        } else if (a == "--ticks" && numbers(v, ',', 1, n)) {
            // A list given here replaces the layout's ticks, and a later --ticks replaces an
            // earlier one.
            o.layout.ticks.clear();
            for (double t : n) {
                // Equal neighbours are refused as well: 1,5,5 does not rise. The range is tested
                // on the double, before the cast to int.
                if (t < 1 || t > 100000 || t != std::floor(t) ||
                    (!o.layout.ticks.empty() && t <= o.layout.ticks.back())) {
                    problem = "--ticks are rising whole numbers from 1 to 100000";
                    return false;
                }
                o.layout.ticks.push_back(static_cast<int>(t));
            }
        } else if (a == "--cell" && numbers(v, 'x', 2, n) && n.size() == 2 && n[0] >= 1 && n[1] >= 1 &&
                   n[0] <= 4096 && n[1] <= 4096) {
            // The casts drop a fraction, so 64.5 becomes 64. The lower bound of 1 keeps a side
            // from becoming 0.
            o.layout.cellWidth = static_cast<int>(n[0]);
            o.layout.cellHeight = static_cast<int>(n[1]);
        } else if (a == "--at" && numbers(v, ',', 2, n) && n.size() == 2) {
            o.layout.originX = n[0];
            o.layout.originY = n[1];
        } else if (a == "--move" && numbers(v, ',', 2, n) && n.size() == 2) {
            o.layout.moveX = n[0];
            o.layout.moveY = n[1];
        } else if (a == "--ground" && v.size() == 6 &&
                   v.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            // Exactly six hex digits were checked, so stoul cannot fail. The top byte makes the
            // ground opaque: "336699" becomes 0xFF336699.
            o.layout.ground = 0xFF000000u | static_cast<uint32_t>(std::stoul(v, nullptr, 16));
        } else if (a == "--seed" && numbers(v, ',', 1, n) && n.size() == 1 && n[0] >= 0 && n[0] <= 1e15) {
            // The upper bound stays below 2^53, so whole numbers up to it are exact in a double.
            o.seed = static_cast<uint64_t>(n[0]);
        } else {
            // Known options with a malformed value also arrive here, because the value is tested
            // in each branch's condition: "--cell 64" has one number where two are needed.
            problem = "unexpected argument '" + a + " " + v + "'";
            return false;
        }
    }
    if (o.inputs.empty() || o.output.empty() || o.imageDirs.empty() || o.manifest.empty()) {
        problem = "render needs effect files, --images, --manifest and -o";
        return false;
    }
    return true;
}

// The command word counts only in first place. A source file called "dump" can therefore still be
// compiled by writing "compile" before it.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    if (!args.empty() && args[0] == "render") {
        return parseRenderOptions(args, o, problem);
    }
    size_t i = 0;
    if (!args.empty() && (args[0] == "compile" || args[0] == "dump")) {
        o.command = args[0];
        i = 1;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size()) {
                problem = "-o needs a file";
                return false;
            }
            o.output = args[++i];
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (o.input.empty() && (a.empty() || a[0] != '-')) {
            // The first bare word is the input; a second one falls through to the error below.
            o.input = a;
        } else {
            problem = "unexpected argument '" + a + "'";
            return false;
        }
    }
    if (o.input.empty()) {
        problem = o.command == "dump" ? "give the effect file to print" : "give a source file";
        return false;
    }
    if (o.command == "compile" && o.output.empty()) {
        problem = "give the output file with -o";
        return false;
    }
    if (o.command == "dump" && !o.output.empty()) {
        problem = "dump prints to the standard output";
        return false;
    }
    return true;
}

// Writes through a temporary file, so that a failed run never leaves half an effect behind.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary file lies beside the target, so the rename stays within one directory and path
    // changes only after the bytes are written.
    std::string temporary = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename, since Windows does not rename a
        // file held open this way. A failed open or write leaves the stream in a failed state, so
        // the single test after flush covers both.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw SourceError(path, 0, "cannot write the file");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The removal reuses ec, so its own outcome is dropped and the failed rename is what gets
        // reported.
        std::filesystem::remove(temporary, ec);
        throw SourceError(path, 0, "cannot write the file");
    }
}

// The size is checked first, so that an oversized file is refused without being loaded. A missing
// file already fails at the size query.
std::vector<uint8_t> readFile(const std::string& path) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        throw SourceError(path, 0, "cannot open the file");
    }
    if (size > kMaxFileBytes) {
        throw SourceError(path, 0, "the file is larger than 16 MiB; no effect is");
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. Stream-buffer
    // iterators take the bytes raw, without skipping blanks.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        throw SourceError(path, 0, "cannot read the file");
    }
    return bytes;
}

int compile(const Options& o, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> source = readFile(o.input);
    CompiledEffect effect =
        compileEffect(o.input, std::string_view(reinterpret_cast<const char*>(source.data()), source.size()));
    // Warnings go out before anything is written, and -q does not silence them: it drops only the
    // summary line.
    for (const std::string& warning : effect.warnings) {
        err << warning << "\n";
    }
    std::vector<uint8_t> bytes = writeEffect(*effect.definition);
    writeFile(o.output, bytes);
    if (!o.quiet) {
        size_t count = effect.definition->mEmitterDefs.size();
        out << o.input << " -> " << o.output << ": " << count << (count == 1 ? " emitter, " : " emitters, ")
            << bytes.size() << " bytes\n";
    }
    return 0;
}

int dump(const Options& o, std::ostream& out) {
    std::vector<uint8_t> bytes = readFile(o.input);
    std::shared_ptr<framework::ParticleDefinition> definition;
    try {
        definition = framework::ByteParticleDescriptor::read(bytes, {});
    } catch (const platform::Error& e) {
        throw SourceError(o.input, 0, e.what());
    }
    size_t count = definition->mEmitterDefs.size();
    out << "# " << o.input << ": " << count << (count == 1 ? " emitter" : " emitters") << "\n";
    out << dumpEffect(*definition);
    return 0;
}

// A source is compiled first; a binary effect starts with its emitter count, whose first byte is
// 0 for any count a file can hold, and no source starts with that byte.
std::vector<uint8_t> effectBytes(const std::string& path) {
    // Both kinds of input end up as binary bytes, so render treats them alike. An empty file goes
    // to the compiler. Warnings from compiling are not passed on here.
    std::vector<uint8_t> bytes = readFile(path);
    if (!bytes.empty() && bytes[0] == 0) {
        return bytes;
    }
    CompiledEffect effect =
        compileEffect(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return writeEffect(*effect.definition);
}

int render(const Options& o, std::ostream& out) {
    ImageSource images;
    try {
        images = imagesFromFolders(o.imageDirs, o.manifest);
    } catch (const platform::Error& e) {
        throw SourceError(o.manifest, 0, e.what());
    }
    // Seeded once for the run, not per effect: the numbers one effect draws shift those the next
    // one gets, so the order of the inputs matters.
    platform::seedRandom(o.seed);
    std::vector<platform::Bitmap> rows;
    for (const std::string& input : o.inputs) {
        SheetRow row;
        try {
            row = renderEffect(effectBytes(input), images, o.layout);
        } catch (const SourceError&) {
            // An error that already names its place passes unchanged; the handler below adds the
            // input's name to the others.
            throw;
        } catch (const platform::Error& e) {
            throw SourceError(input, 0, e.what());
        }
        // An endedAt of 0 means that the effect had not ended.
        out << input << ": "
            << (row.endedAt ? "ended in update " + std::to_string(row.endedAt) : "still running") << "\n";
        rows.push_back(std::move(row.row));
    }
    // The sheet is written only after the last effect is drawn, so a fault in one of them leaves
    // an existing output as it was.
    writeFile(o.output, platform::encodePng(stackRows(rows)));
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    std::string problem;
    if (!parseOptions(args, options, problem)) {
        err << "hixfx: " << problem << "\n" << kUsage;
        return 2;
    }
    try {
        if (options.command == "render") {
            return render(options, out);
        }
        return options.command == "dump" ? dump(options, out) : compile(options, out, err);
    } catch (const SourceError& e) {
        err << e.what() << "\n";
    } catch (const platform::Error& e) {
        // compile has no handler of its own, so a platform::Error from it gets its file name here.
        err << options.input << ": " << e.what() << "\n";
    }
    return 1;
}

} // namespace hixfx
