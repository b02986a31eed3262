/*
 * Runs one command of the asset tool and turns its outcome into an exit code. The first word picks
 * a branch in dispatch; Args splits the rest into a fixed number of words and named options, and
 * each branch reads its input files, calls one builder and writes the result. Failures travel as
 * exceptions up to run: a UsageError prints the usage text and gives 2, another standard exception
 * prints its message and gives 1. Nothing is kept between calls, so every run reads its files
 * anew.
 */
#include "hixassets/Cli.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "platform/Error.h"
#include "platform/Png.h"

#include "hixassets/Check.h"
#include "hixassets/FontBuild.h"
#include "hixassets/IdHeaders.h"
#include "hixassets/InterimContent.h"
#include "hixassets/InterimPicture.h"
#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"
#include "hixassets/TextFiles.h"

namespace hixassets {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: hixassets COMMAND ...\n"
                               "  check MANIFEST REQUIREMENTS ASSETS-DIR [--stamp FILE]\n"
                               "        cross-check the catalogue, its requirements and the sources\n"
                               "  ids MANIFEST OUT-DIR\n"
                               "        write the id and loader fragments the game's catalogue includes\n"
                               "  picture MANIFEST ID [--rgb PNG] [--alpha PNG]\n"
                               "        draw the interim picture of an image row\n"
                               "  split MANIFEST ID RENDERED-PNG [--rgb PNG] [--alpha PNG]\n"
                               "        cut a rendered picture into the parts its row has\n"
                               "  reanim MANIFEST REQUIREMENTS ID (--binary FILE | --xml FILE)\n"
                               "        make the interim animation of an id\n"
                               "  font MANIFEST ID ASSETS-DIR STRINGS OUT-DIR\n"
                               "        make a font in the binary format and its atlases from its recipe\n"
                               "  text-font MANIFEST ID ASSETS-DIR STRINGS OUT-DIR\n"
                               "        make the same font in the text format\n"
                               "  effect REQUIREMENTS ID OUT\n"
                               "        write the hixfx source of an interim effect\n"
                               "  sound REQUIREMENTS ID OUT\n"
                               "        write the recipe of an interim sound\n";

// A type of its own lets run tell a wrong command line from a fault in the sources. It derives
// from std::runtime_error, so its handler in run has to stand before the one for std::exception,
// or a wrong command line would give 1 instead of 2.
class UsageError : public std::runtime_error {
public:
    UsageError() : std::runtime_error("usage") {}
};

// Positional words, then "--name value" options.
struct Args {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    // Starts at 1 because args[0] is the command. With positional 2, "picture m.txt ID --rgb
    // a.png" gives the words m.txt and ID and the option rgb with the value a.png. The words are
    // taken by count, whatever they look like: in "picture m.txt --rgb a.png" the second word is
    // "--rgb", and a.png then fails as an option.
    Args(const std::vector<std::string>& args, size_t positional) {
        size_t i = 1;
        for (; i < args.size() && words.size() < positional; ++i) {
            words.push_back(args[i]);
        }
        // Options come in pairs. A name without "--", a name with no value after it, and a
        // repeated name, for which emplace returns false, are all usage errors. The length test
        // must stay ahead of emplace, which reads args[i + 1].
        for (; i < args.size(); i += 2) {
            if (!args[i].starts_with("--") || i + 1 >= args.size() ||
                !options.emplace(args[i].substr(2), args[i + 1]).second) {
                throw UsageError();
            }
        }
        // Catches too few words; surplus ones have already failed above as malformed options.
        if (words.size() != positional) {
            throw UsageError();
        }
    }
    // Null when the option was not given. The pointer leads into the map, so it is valid only as
    // long as this Args is.
    const std::string* option(const std::string& name) const {
        auto it = options.find(name);
        return it == options.end() ? nullptr : &it->second;
    }
    // Each command names the options it knows, so a mistyped one stops the run instead of being
    // ignored. An empty list refuses all options.
    void only(std::initializer_list<const char*> allowed) const {
        for (const auto& option : options) {
            const std::string& name = option.first;
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return name == a; })) {
                throw UsageError();
            }
        }
    }
};

// The callers hold the manifest in a local variable for as long as they use the returned row.
const ManifestRow& imageRow(const Manifest& manifest, const std::string& id) {
    const ManifestRow* row = manifest.find(id);
    if (!row || row->kind != Kind::Image) {
        throw platform::Error(id + " is not an image of the manifest");
    }
    return *row;
}

// The outputs asked for must match the row's parts exactly. For a row with alpha only, giving
// --rgb or leaving out --alpha is an error. Both are compared before the first write, so a
// mismatch leaves no file behind.
void writeParts(const PictureParts& parts, const ManifestRow& row, const Args& a) {
    const std::string* rgb = a.option("rgb");
    const std::string* alpha = a.option("alpha");
    if (static_cast<bool>(rgb) != row.rgb || static_cast<bool>(alpha) != row.alpha) {
        throw platform::Error(row.id + " has the parts " + std::string(row.rgb ? "rgb" : "") +
                              (row.rgb && row.alpha ? "+" : "") + (row.alpha ? "alpha" : "") +
                              ": give exactly those outputs");
    }
    if (rgb) {
        writeIfChanged(*rgb, platform::encodePng(parts.rgb));
    }
    if (alpha) {
        writeIfChanged(*alpha, platform::encodePng(parts.alpha));
    }
}

int check(const Args& a, std::ostream& err) {
    a.only({"stamp"});
    Manifest manifest = Manifest::read(a.words[0]);
    Requirements requirements = Requirements::read(a.words[1]);
    std::vector<std::string> problems = checkCatalogue(manifest, requirements, a.words[2]);
    for (const std::string& p : problems) {
        err << p << '\n';
    }
    if (!problems.empty()) {
        return 1;
    }
    // Reached only when there are no problems, so a failed check never writes the stamp.
    if (const std::string* stamp = a.option("stamp")) {
        writeIfChanged(*stamp, std::string_view("checked\n"));
    }
    return 0;
}

// Needs at least one argument, which run ensures. In each branch the word count and the option
// names are checked before any file is read.
int dispatch(const std::vector<std::string>& args, std::ostream& err) {
    const std::string& command = args[0];
    if (command == "check") {
        return check(Args(args, 3), err);
    }
    if (command == "ids") {
        Args a(args, 2);
        a.only({});
        writeIdHeaders(Manifest::read(a.words[0]), a.words[1]);
    } else if (command == "picture") {
        Args a(args, 2);
        a.only({"rgb", "alpha"});
        Manifest manifest = Manifest::read(a.words[0]);
        const ManifestRow& row = imageRow(manifest, a.words[1]);
        // An atlas gets its picture from the font commands, so it is refused here; split does
        // accept atlas rows.
        if (row.madeByFont()) {
            throw platform::Error(row.id + " is an atlas: its font makes it");
        }
        writeParts(interimPicture(row), row, a);
    } else if (command == "split") {
        Args a(args, 3);
        a.only({"rgb", "alpha"});
        Manifest manifest = Manifest::read(a.words[0]);
        const ManifestRow& row = imageRow(manifest, a.words[1]);
        std::string png = readTextFile(a.words[2]);
        platform::Bitmap picture = platform::decodePng(
            std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), a.words[2]);
        // A picture of another size than its row would be cut into parts that contradict the
        // manifest. Atlas rows are exempt from this comparison.
        if (!row.madeByFont() && (picture.width() != row.width || picture.height() != row.height)) {
            throw platform::Error(a.words[2] + " is " + std::to_string(picture.width()) + "x" +
                                  std::to_string(picture.height()) + ", but " + row.id + " is " +
                                  std::to_string(row.width) + "x" + std::to_string(row.height));
        }
        writeParts(splitPicture(picture, row), row, a);
    } else if (command == "rig") {
        Args a(args, 4);
        a.only({});
        Manifest manifest = Manifest::read(a.words[0]);
        Requirements requirements = Requirements::read(a.words[1]);
        const AnimationNeed* need = requirements.animation(a.words[2]);
        if (!need) {
            throw platform::Error(a.words[2] + " has no animation line in the requirements");
        }
        writeIfChanged(a.words[3], interimRig(*need, manifest));
    } else if (command == "font" || command == "text-font") {
        Args a(args, 5);
        a.only({});
        // The whole strings file goes in as one text; only the characters in it matter to the
        // font.
        std::vector<std::string> texts = {readTextFile(a.words[3])};
        // Both builders have the same signature, so one call serves both commands. The temporary
        // manifest lives until that call returns, which covers the row pointers the builders keep.
        auto build = command == "font" ? buildFont : buildTextFont;
        build(Manifest::read(a.words[0]), a.words[1], a.words[2], texts, a.words[4]);
    } else if (command == "effect") {
        Args a(args, 3);
        a.only({});
        Requirements requirements = Requirements::read(a.words[0]);
        const EffectNeed* need = requirements.effect(a.words[1]);
        if (!need) {
            throw platform::Error(a.words[1] + " has no effect line in the requirements");
        }
        writeIfChanged(a.words[2], interimEffectSource(*need));
    } else if (command == "sound") {
        Args a(args, 3);
        a.only({});
        Requirements requirements = Requirements::read(a.words[0]);
        // Unlike a rig or an effect, a sound without a requirements line is no error: need stays
        // null and the recipe falls back to the default length. The loop runs to the end, so of
        // several lines with one id the last counts.
        const SoundNeed* need = nullptr;
        for (const SoundNeed& s : requirements.sounds()) {
            need = s.id == a.words[1] ? &s : need;
        }
        writeIfChanged(a.words[2], interimSoundRecipe(a.words[1], need));
    } else {
        throw UsageError();
    }
    return 0;
}

} // namespace

// An empty command line is handled before dispatch, which reads args[0] unchecked.
int run(const std::vector<std::string>& args, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    try {
        return dispatch(args, err);
    } catch (const UsageError&) {
        err << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "hixassets: " << e.what() << '\n';
        return 1;
    }
}

} // namespace hixassets
