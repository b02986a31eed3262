/*
 * Turns the command-line words into one checked set of options, then either builds a font or
 * prints one. Parsing fills in the defaults that depend on other options, so the build step can
 * use names, ids and layers without checking them again. Building runs in a fixed order: gather
 * characters, compile, write one picture per layer, write the font that refers to those pictures,
 * then report a JSON manifest. Failures travel as exceptions up to the entry point, which turns
 * them into messages and exit codes.
 */
#include "hixfont/Cli.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/Png.h"

#include "hixfont/CharacterSet.h"
#include "hixfont/FontCompiler.h"
#include "hixfont/FontDump.h"
#include "hixfont/FontWriters.h"
#include "hixfont/GreyPng.h"

namespace hixfont {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: hixfont build FONT.ttf --size PX -o DIR --name NAME [options]\n"
    "         --format byte|text   binary font NAME.font (default) or text font NAME.txt\n"
    "         --id FONT_ID         the font's id (default FONT_<NAME>)\n"
    "         --image-id ID        atlas image id of a binary font (default IMAGE_<FONT_ID>);\n"
    "                              with several layers each adds _<LAYER>\n"
    "         --layer SPEC         a layer, bottom first (default fill); SPEC is\n"
    "                              fill|outline|shadow|inset[:name=N,color=AARRGGBB,width=PX,dx=PX,dy=PX,\n"
    "                              atlas=color|alpha]\n"
    "         --atlas color|alpha  atlases in colour, or grey alpha-only tinted by the layer colour\n"
    "         --strings FILE       also every character the file uses (repeatable)\n"
    "         --chars TEXT         also these characters\n"
    "         --no-ascii           without the printable ASCII characters\n"
    "         --point-size N       the size the font states (default PX)\n"
    "         --atlas-width PX     width of a binary font's atlas rows (default: about square)\n"
    "         --baseline PX        the baseline this far below the line top (default: the face's\n"
    "                              ascender); ink above the line top is cut, with a warning\n"
    "         --line-height PX     lines this far apart, the font's ascent (default: the face's)\n"
    "         --manifest FILE      also write the manifest there\n"
    "         -q                   print nothing but errors\n"
    "       hixfont dump FILE      print a binary or text font as text\n";

// In the whole numbers 0 means not given; positive refuses 0 on the command line, so the two
// cannot be confused. For a build, parseOptions replaces a 0 point size with the pixel size and
// refuses a 0 size; the other three may reach compileFont as 0.
struct Options {
    std::string command;
    std::vector<std::string> inputs;
    std::string output;
    std::string name;
    std::string format = "byte";
    std::string fontId;
    std::string imageId;
    std::vector<LayerSpec> layers;
    AtlasKind atlas = AtlasKind::Color;
    std::vector<std::string> stringsFiles;
    std::string chars;
    bool ascii = true;
    int size = 0;
    int pointSize = 0;
    int atlasWidth = 0;
    int baseline = 0;
    int lineHeight = 0;
    std::string manifest;
    bool quiet = false;
};

// Marks a fault in the command line itself, which runCli answers with the usage text and exit code
// 2 rather than 1.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// from_chars takes no leading space or plus sign, and the check of end refuses trailing text, so
// '12px' fails although 12 was read. Empty or overflowing input fails through ec.
int positive(const std::string& option, const std::string& value, int most) {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > most) {
        throw UsageError(option + " is a whole number from 1 to " + std::to_string(most) + ", not '" + value +
                         "'");
    }
    return n;
}

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Reads the words in a single pass and then checks them as a whole, so options may stand before or
// after the command and its file. Repeating an option that takes a value replaces the earlier one,
// except for --layer, --strings and --chars, which add to what is there.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i onto it, so the loop does not read it again as an
        // option. The reference a stays bound to the option's own word and can still name it in
        // messages. A value opening with '-' is taken as it is.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(a + " needs a value");
            }
            return args[++i];
        };
        if (a == "-o") {
            o.output = value();
        } else if (a == "--name") {
            o.name = value();
        } else if (a == "--format") {
            o.format = value();
            if (o.format != "byte" && o.format != "text") {
                throw UsageError("--format is byte or text");
            }
        } else if (a == "--id") {
            o.fontId = value();
        } else if (a == "--image-id") {
            o.imageId = value();
        } else if (a == "--layer") {
            try {
                o.layers.push_back(parseLayerSpec(value()));
            } catch (const std::invalid_argument& e) {
                throw UsageError(std::string("--layer: ") + e.what());
            }
        } else if (a == "--atlas") {
            const std::string& v = value();
            if (v != "color" && v != "alpha") {
                throw UsageError("--atlas is color or alpha");
            }
            o.atlas = v == "color" ? AtlasKind::Color : AtlasKind::Alpha;
        } else if (a == "--strings") {
            o.stringsFiles.push_back(value());
        } else if (a == "--chars") {
            o.chars += value();
        } else if (a == "--no-ascii") {
            o.ascii = false;
        } else if (a == "--size") {
            o.size = positive(a, value(), 512);
        } else if (a == "--point-size") {
            o.pointSize = positive(a, value(), 4096);
        } else if (a == "--baseline") {
            o.baseline = positive(a, value(), 512);
        } else if (a == "--line-height") {
            o.lineHeight = positive(a, value(), 1024);
        } else if (a == "--atlas-width") {
            o.atlasWidth = positive(a, value(), 16384);
        } else if (a == "--manifest") {
            o.manifest = value();
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (a.starts_with("-")) {
            throw UsageError("unknown option '" + a + "'");
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.inputs.push_back(a);
        }
    }
    if (o.command == "dump") {
        if (o.inputs.size() != 1) {
            throw UsageError("dump takes one font file");
        }
        return o;
    }
    if (o.command != "build") {
        throw UsageError(o.command.empty() ? "no command" : "unknown command '" + o.command + "'");
    }
    if (o.inputs.size() != 1 || o.size == 0 || o.output.empty() || o.name.empty()) {
        throw UsageError("build takes one font file, --size, -o and --name");
    }
    // A leading or trailing underscore would make a text font read its colour atlas as alpha.
    if (o.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") !=
            std::string::npos ||
        o.name.front() == '_' || o.name.back() == '_') {
        throw UsageError("--name is letters, digits, '_' and '-', neither starting nor ending with '_'");
    }
    // build reads the first layer's glyphs without a check, so at least one layer must exist.
    if (o.layers.empty()) {
        o.layers.push_back(parseLayerSpec("fill"));
    }
    // With several layers their names go into the picture file names and image ids; two equal
    // names would write one picture over the other.
    for (size_t i = 0; i < o.layers.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (o.layers[i].name == o.layers[j].name) {
                throw UsageError("two layers are named " + o.layers[i].name + "; give one a name=");
            }
        }
    }
    // The font id must be settled before the image id, which is built from it: the name Title
    // gives FONT_TITLE, then IMAGE_FONT_TITLE.
    if (o.fontId.empty()) {
        o.fontId = "FONT_" + upper(o.name);
    }
    if (o.imageId.empty()) {
        o.imageId = "IMAGE_" + o.fontId;
    }
    if (o.pointSize == 0) {
        o.pointSize = o.size;
    }
    return o;
}

// The bytes go over unchanged, zero bytes included, so this serves both the string files and the
// binary fonts that dump reads.
std::string readFile(const std::string& path) {
    std::vector<uint8_t> bytes = platform::readFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    platform::writeFileAtomically(path, bytes);
}

void writeFile(const fs::path& path, const std::string& text) {
    platform::writeFileAtomically(path,
                                  std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Pads to at least four digits, so 0x41 gives U+0041 and 0x1F600 gives U+1F600. The longest 32-bit
// value takes ten characters and the ending zero, which fits the buffer.
std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

int build(const Options& o, std::ostream& out, std::ostream& err) {
    // The --chars text goes in as one more text, so it and the string files pass the same filter
    // and duplicates between them vanish.
    std::vector<std::string> texts{o.chars};
    for (const std::string& file : o.stringsFiles) {
        texts.push_back(readFile(file));
    }
    CharacterSet set = characterSet(o.ascii, texts);
    for (char32_t c : set.beyond) {
        err << "hixfont: " << codePoint(c) << " lies beyond the 16-bit codes of the font formats; left out\n";
    }

    CompileOptions options;
    options.fontFile = o.inputs.front();
    options.pixelSize = o.size;
    options.pointSize = o.pointSize;
    options.layers = o.layers;
    options.atlas = o.atlas;
    options.characters = set.codes;
    options.oneRow = o.format == "text";
    options.atlasWidth = o.atlasWidth;
    options.baseline = o.baseline;
    options.lineHeight = o.lineHeight;
    // Compiling comes before any directory or file is made, so a face that cannot be read or an
    // atlas that is too large leaves no output behind.
    CompiledFont font = compileFont(options);
    for (char16_t c : font.missing) {
        err << "hixfont: " << codePoint(c) << " is not in " << options.fontFile << "; left out\n";
    }
    for (char16_t c : font.clipped) {
        err << "hixfont: " << codePoint(c) << " rises above the line top of --baseline " << o.baseline
            << "; its top is cut\n";
    }

    fs::path dir(o.output);
    fs::create_directories(dir);
    bool text = o.format == "text";
    // The count of characters comes from the first layer, which stands for all: compileFont gives
    // every layer one glyph per character found in the face.
    nlohmann::json manifest = {{"font", o.fontId},
                               {"format", o.format},
                               {"pointSize", font.pointSize},
                               {"pixelSize", o.size},
                               {"ascent", font.ascent},
                               {"height", font.height},
                               {"characters", font.layers.front().glyphs.size()},
                               {"layers", nlohmann::json::array()}};
    // One entry per layer in drawing order; the font writers get this list beside font.layers, so
    // the two must stay in step.
    std::vector<std::string> images;
    for (const CompiledLayer& layer : font.layers) {
        bool alpha = layer.atlas == AtlasKind::Alpha;
        std::string stem = o.name + (font.layers.size() > 1 ? "_" + lower(layer.spec.name) : "");
        // In the text format an underscore opening the file name marks an alpha atlas.
        std::string pictureName = (text && alpha ? "_" : "") + stem + ".png";
        fs::path picture = dir / pictureName;
        writeFile(picture, alpha ? encodeGreyPng(layer.coverage) : platform::encodePng(layer.pixels()));
        // A text font refers to its picture by file name, a binary font by an id such as
        // IMAGE_FONT_TITLE_OUTLINE.
        std::string image =
            text ? pictureName : o.imageId + (font.layers.size() > 1 ? "_" + upper(layer.spec.name) : "");
        images.push_back(image);
        manifest["layers"].push_back({{"name", layer.spec.name},
                                      {"image", image},
                                      {"file", picture.string()},
                                      {"alphaOnly", alpha},
                                      {"colorMult", codePoint(layer.colorMult()).substr(2)},
                                      {"atlasWidth", layer.coverage.width()},
                                      {"atlasHeight", layer.coverage.height()}});
    }
    // The font is written once its pictures are, so a picture that fails to be written leaves no
    // new font naming it.
    fs::path fontFile = dir / (o.name + (text ? ".txt" : ".font"));
    if (text) {
        writeFile(fontFile, textFontOf(font, images));
    } else {
        writeFile(fontFile, writeByteFontFile(byteFontOf(font, images)));
    }
    manifest["file"] = fontFile.string();
    nlohmann::json missing = nlohmann::json::array();
    for (char16_t c : font.missing) {
        missing.push_back(codePoint(c));
    }
    manifest["missing"] = missing;
    std::string line = manifest.dump();
    // Comes last, so a failure before this point leaves no new manifest listing files that were
    // not made.
    if (!o.manifest.empty()) {
        writeFile(o.manifest, line + "\n");
    }
    if (!o.quiet) {
        out << line << "\n";
    }
    return 0;
}

} // namespace

// Parsing has its own try block so that only wrong usage brings the usage text and code 2; a
// standard exception thrown during the work itself gives the bare message and code 1.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    try {
        o = parseOptions(args);
    } catch (const UsageError& e) {
        err << "hixfont: " << e.what() << "\n" << kUsage;
        return 2;
    }
    try {
        if (o.command == "dump") {
            std::string bytes = readFile(o.inputs.front());
            // dumpFont sees only bytes and cannot tell which file they came from, so the path is
            // put before its message here.
            try {
                dumpFont(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), out);
            } catch (const platform::Error& e) {
                throw std::runtime_error(o.inputs.front() + ": " + e.what());
            }
            return 0;
        }
        return build(o, out, err);
    } catch (const std::exception& e) {
        err << "hixfont: " << e.what() << "\n";
        return 1;
    }
}

} // namespace hixfont
