/*
 * Compares the manifest with the requirements and with the files in the assets directory, and
 * returns the disagreements as a list of messages, empty when it finds none. Each requirement is
 * first looked up by rowOf(), then pictures and animations are checked in more detail. After that
 * each manifest row is checked the other way, for a matching requirement line and for its source
 * file. A problem doesn't stop the run, so one call can report many.
 */
#include "hixassets/Check.h"

#include <string_view>

namespace hixassets {

namespace {

// Writes into the caller's list, which must outlive it. Problems of a requirement point to
// requirements.txt, those of a row to manifest.txt.
class Problems {
public:
    explicit Problems(std::vector<std::string>& out) : mOut(out) {}
    void add(int line, const std::string& message) {
        mOut.push_back("requirements.txt:" + std::to_string(line) + ": " + message);
    }
    void addRow(const ManifestRow& row, const std::string& message) {
        mOut.push_back("manifest.txt:" + std::to_string(row.line) + ": " + row.id + ": " + message);
    }

private:
    std::vector<std::string>& mOut;
};

std::string text(const Size& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Reports a missing row or one of another kind and returns null for both, so a caller that gets a
// row needn't test its kind again.
const ManifestRow* rowOf(const Manifest& manifest, Problems& problems, const std::string& id, Kind kind,
                         int line) {
    const ManifestRow* row = manifest.find(id);
    if (!row) {
        problems.add(line, id + " is not in the manifest");
    } else if (row->kind != kind) {
        problems.add(line, id + " is a " + std::string(kindName(row->kind)) + " in the manifest, not a " +
                               std::string(kindName(kind)));
        return nullptr;
    }
    return row;
}

void checkPicture(const PictureNeed& need, const ManifestRow& row, Problems& problems) {
    std::string has = std::to_string(row.width) + "x" + std::to_string(row.height);
    // In cels the width stands for the rows and the height for the columns, in the order the
    // message prints them.
    if (need.cels && (need.cels->width != row.rows || need.cels->height != row.cols)) {
        problems.add(need.line, need.id + " must have " + text(*need.cels) + " cels, the manifest gives " +
                                    std::to_string(row.rows) + "x" + std::to_string(row.cols));
    }
    // A picture made by a font is held to its cels only, not to a size.
    if (row.madeByFont()) {
        return;
    }
    if (need.size && (need.size->width != row.width || need.size->height != row.height)) {
        problems.add(need.line, need.id + " must be " + text(*need.size) + ", the manifest gives " + has);
    }
    // A need of at least 100x50 refuses 120x40, since one short side is enough.
    if (need.min && (row.width < need.min->width || row.height < need.min->height)) {
        problems.add(need.line,
                     need.id + " must be at least " + text(*need.min) + ", the manifest gives " + has);
    }
    if (need.max && (row.width > need.max->width || row.height > need.max->height)) {
        problems.add(need.line,
                     need.id + " must be at most " + text(*need.max) + ", the manifest gives " + has);
    }
}

void checkAnimation(const AnimationNeed& need, const Manifest& manifest, Problems& problems) {
    const ManifestRow* animation = manifest.find(need.id);
    // A missing animation has been reported by the caller already; here it counts as not belonging
    // to the title screen, and its images are still looked up.
    bool title = animation && animation->title;
    // The title screen's animations are built before the library loads, from its own images only.
    auto checkImage = [&](const ManifestRow& image, int line) {
        if (title && !image.title) {
            problems.add(line, need.id + " belongs to the title screen, but " + image.id + " does not");
        }
    };
    // The first image with the prefix stands for all of them in the title check.
    const ManifestRow* body = manifest.firstImageStartingWith(need.parts);
    if (!body) {
        problems.add(need.line, need.id + ": parts= must be the prefix of some image ids");
    } else {
        checkImage(*body, need.line);
    }
    for (const TrackNeed& t : need.tracks) {
        if (t.image.empty()) {
            continue;
        }
        if (const ManifestRow* image = rowOf(manifest, problems, t.image, Kind::Image, t.line)) {
            checkImage(*image, t.line);
        }
    }
}

} // namespace

std::vector<std::string> checkCatalogue(const Manifest& manifest, const Requirements& requirements,
                                        const std::filesystem::path& assetsDir) {
    std::vector<std::string> out;
    Problems problems(out);
    for (const PictureNeed& p : requirements.pictures()) {
        if (const ManifestRow* row = rowOf(manifest, problems, p.id, Kind::Image, p.line)) {
            checkPicture(p, *row, problems);
        }
    }
    for (const SoundNeed& s : requirements.sounds()) {
        // Called only for what it reports; the row itself isn't needed.
        rowOf(manifest, problems, s.id, Kind::Sound, s.line);
    }
    for (const EffectNeed& e : requirements.effects()) {
        rowOf(manifest, problems, e.id, Kind::Particle, e.line);
    }
    for (const AnimationNeed& a : requirements.animations()) {
        rowOf(manifest, problems, a.id, Kind::Reanim, a.line);
        checkAnimation(a, manifest, problems);
    }
    for (const ManifestRow& row : manifest.rows()) {
        if (row.kind == Kind::Reanim && !requirements.animation(row.id)) {
            problems.addRow(row, "has no animation line in requirements.txt");
        }
        if (row.kind == Kind::Particle && !requirements.effect(row.id)) {
            problems.addRow(row, "has no effect line in requirements.txt: say whether it ends or loops");
        }
        bool exists = std::filesystem::exists(assetsDir / row.source);
        // A picture made by a font is left out here, as its source is looked for among the font
        // rows below.
        if (!row.interim && !exists && !row.madeByFont()) {
            problems.addRow(row, "is final but its source " + row.source + " is missing");
        }
        if (row.madeByFont()) {
            // An atlas is made by its font's recipe, so it is interim exactly when the font is.
            const ManifestRow* font = nullptr;
            for (const ManifestRow* f : manifest.ofKind(Kind::Font)) {
                // If several fonts share the source, the last one counts.
                font = f->source == row.source ? f : font;
            }
            if (!font) {
                problems.addRow(row, "no font row has the source " + row.source);
            } else if (font->interim != row.interim) {
                problems.addRow(row, "must be " + std::string(font->interim ? "interim" : "final") +
                                         " like its font " + font->id);
            }
        } else if (row.interim && exists) {
            // The reverse of the test for final rows: once the source exists, the row may no
            // longer be interim.
            problems.addRow(row, "is interim but " + row.source + " exists: mark it final");
        }
    }
    return out;
}

} // namespace hixassets
