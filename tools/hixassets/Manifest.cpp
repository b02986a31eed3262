/*
 * Turns the text of the asset manifest into checked rows and answers lookups over them. parse goes
 * line by line, hands the words to parseRow, which checks one row by itself, and then refuses an
 * id that an earlier line has used. The first fault throws, so a Manifest that parse returns holds
 * only rows that passed. Rows keep the order of the file, and the lookups scan them in that order
 * and hand out pointers into the manifest's own storage.
 */
#include "hixassets/Manifest.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/Paths.h"

#include "hixassets/TextFiles.h"

namespace hixassets {

namespace {

constexpr int kColumns = 8;
// Pictures larger than this along a side are a typing error, not art.
constexpr int kMaxSide = 4096;

// Ties a Kind to its word in the manifest, the start its ids must have and the ending its source
// must have. parseRow uses the extension only for kinds other than Image, whose sources follow
// rules of their own.
struct KindInfo {
    Kind kind;
    std::string_view name;
    std::string_view prefix;
    std::string_view extension;
};

// Font ids carry no common prefix: one of them is RAVI_REDOVAZOZIDUZ28.
constexpr KindInfo kKinds[] = {
    {Kind::Image, "image", "IMAGE_", ".svg"},
    {Kind::Sound, "sound", "SOUND_", ".txt"},
    {Kind::Font, "font", "", ".txt"},
    {Kind::Reanim, "reanim", "REANIM_", ".rig"},
    {Kind::Particle, "particle", "PARTICLE_", ".txt"},
};

const KindInfo* kindInfo(std::string_view name) {
    for (const auto& k : kKinds) {
        if (k.name == name) {
            return &k;
        }
    }
    return nullptr;
}

bool isIdText(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// "AxB" with both numbers in 1..max.
bool parsePair(std::string_view text, int max, int& a, int& b) {
    // The text is split at the first x and each side must be a number to its last character, so
    // 4x3 gives 4 and 3 while 4x, 4x3x2 and -4x3 fail. On failure the first number may already
    // have been written.
    size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    auto number = [max](std::string_view digits, int& value) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return ec == std::errc() && end == digits.data() + digits.size() && value >= 1 && value <= max;
    };
    return number(text.substr(0, x), a) && number(text.substr(x + 1), b);
}

// Checks the columns and builds the row. failAt throws, and the code after each check counts on
// that: the columns are indexed only once their number is known, and kind is dereferenced only
// once it is known not to be null.
ManifestRow parseRow(const std::vector<std::string>& w, const std::string& label, int line) {
    auto fail = [&](const std::string& message) { failAt(label, line, message); };
    if (w.size() != kColumns) {
        fail("expected 8 columns (kind id size cels parts state source use), found " +
             std::to_string(w.size()));
    }
    const KindInfo* kind = kindInfo(w[0]);
    if (!kind) {
        fail("unknown kind '" + w[0] + "'");
    }
    ManifestRow row;
    row.kind = kind->kind;
    row.id = w[1];
    row.line = line;
    if (!isIdText(row.id) || !row.id.starts_with(kind->prefix)) {
        fail("'" + row.id + "' is not a valid " + std::string(kind->name) + " id");
    }
    row.source = w[6];
    if (!platform::isSafeRelativePath(row.source)) {
        fail("source '" + row.source + "' is not a plain path inside the assets folder");
    }
    if (row.kind == Kind::Image) {
        // A dash leaves width and height at 0, which is what madeByFont() looks for.
        if (w[2] == "-") {
            if (!row.source.starts_with("fonts/") || !row.source.ends_with(".txt")) {
                fail("only an atlas made by a font recipe (fonts/...txt) may leave its size open");
            }
        } else {
            if (!parsePair(w[2], kMaxSide, row.width, row.height)) {
                fail("size '" + w[2] + "' is not WIDTHxHEIGHT");
            }
            // A rig gives the pictures that show an animation's character in one pose.
            bool rig = row.source.starts_with("animations/") && row.source.ends_with(".rig");
            if (!row.source.ends_with(".svg") && !rig) {
                fail("the source of a picture is an SVG file or a rig (animations/...rig)");
            }
        }
        // Cels are given rows first, the other way round from the size, which gives the width
        // first.
        if (!parsePair(w[3], kMaxSide, row.rows, row.cols)) {
            fail("cels '" + w[3] + "' is not ROWSxCOLUMNS");
        }
        // A size of 100x50 with 2x4 cels passes, as 100 divides by 4 and 50 by 2, giving cels of
        // 25 by 25. An open size passes too, since 0 leaves no remainder. interimPicture needs
        // this: its integer division would otherwise leave a strip uncovered.
        if (row.width % row.cols != 0 || row.height % row.rows != 0) {
            fail(w[2] + " does not divide into " + w[3] + " cels of equal size");
        }
        if (w[4] == "rgb" || w[4] == "alpha" || w[4] == "rgb+alpha") {
            // Each flag is set unless the other part stands alone, so rgb+alpha sets both and an
            // image row has at least one part.
            row.rgb = w[4] != "alpha";
            row.alpha = w[4] != "rgb";
        } else {
            fail("parts '" + w[4] + "' is not rgb, alpha or rgb+alpha");
        }
    } else {
        for (int c : {2, 3, 4}) {
            if (w[c] != "-") {
                fail("a " + std::string(kind->name) + " has no size, cels or parts: write '-'");
            }
        }
        if (!row.source.ends_with(kind->extension)) {
            fail("the source of a " + std::string(kind->name) + " is a " + std::string(kind->extension) +
                 " file");
        }
    }
    if (w[5] != "interim" && w[5] != "final") {
        fail("state '" + w[5] + "' is not interim or final");
    }
    row.interim = w[5] == "interim";
    if (w[7] != "library" && w[7] != "title") {
        fail("use '" + w[7] + "' is not library or title");
    }
    row.title = w[7] == "title";
    if (row.title && row.kind != Kind::Image && row.kind != Kind::Font && row.kind != Kind::Reanim) {
        fail("the title screen carries only images, a font and animations");
    }
    return row;
}

} // namespace

std::string_view kindName(Kind kind) {
    for (const auto& k : kKinds) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "?";
}

Manifest Manifest::read(const std::filesystem::path& file) {
    return parse(readTextFile(file), file.string());
}

Manifest Manifest::parse(std::string_view text, const std::string& label) {
    Manifest manifest;
    // Maps each id to the line it first stood on, for the error message. Ids are compared across
    // kinds, so a font and an image cannot share one.
    std::map<std::string, int, std::less<>> seen;
    int line = 0;
    for (std::string_view l : splitLines(text)) {
        // Counted before blank lines and comments are skipped, so that messages name the true line
        // of the file.
        ++line;
        std::vector<std::string> words = splitWords(l);
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        ManifestRow row = parseRow(words, label, line);
        auto [it, added] = seen.emplace(row.id, line);
        if (!added) {
            failAt(label, line, row.id + " is already on line " + std::to_string(it->second));
        }
        manifest.mRows.push_back(std::move(row));
    }
    return manifest;
}

// The pointer refers to an element of mRows and is valid only as long as this manifest lives; the
// same goes for ofKind and firstImageStartingWith.
const ManifestRow* Manifest::find(std::string_view id) const {
    auto it = std::find_if(mRows.begin(), mRows.end(), [id](const ManifestRow& r) { return r.id == id; });
    return it == mRows.end() ? nullptr : &*it;
}

std::vector<const ManifestRow*> Manifest::ofKind(Kind kind) const {
    std::vector<const ManifestRow*> rows;
    for (const auto& r : mRows) {
        if (r.kind == kind) {
            rows.push_back(&r);
        }
    }
    return rows;
}

const ManifestRow* Manifest::firstImageStartingWith(std::string_view prefix) const {
    for (const auto& r : mRows) {
        // Every id starts with the empty prefix, so without the middle test an animation that
        // names no parts prefix would get the first image of the manifest.
        if (r.kind == Kind::Image && !prefix.empty() && r.id.starts_with(prefix)) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace hixassets
