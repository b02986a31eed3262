#include "hixassets/IdHeaders.h"

#include <sstream>

#include "hixassets/TextFiles.h"

namespace hixassets {

namespace {

struct Family {
    Kind kind;
    const char* ids;
    const char* loader;
    // Access of the loader's asset constants; image alpha parts are always private.
    const char* access;
};

constexpr Family kFamilies[] = {
    {Kind::Image, "HixImages", "HixImageLoader", "public"},
    {Kind::Sound, "HixSounds", "HixSoundLoader", "public"},
    {Kind::Font, "HixFonts", "HixFontLoader", "public"},
    {Kind::Reanim, "HixReanims", "HixReanimLoader", "private"},
    {Kind::Particle, "HixParticles", "HixParticleLoader", "public"},
};

constexpr const char* kBanner = "// Generated from assets/manifest.txt by hixassets; do not edit.\n";

std::string constant(const std::string& name, const std::string& value) {
    return "    static constexpr const char* " + name + " = \"" + value + "\";\n";
}

std::string idClass(const std::vector<const ManifestRow*>& rows) {
    std::ostringstream out;
    out << kBanner;
    for (const ManifestRow* r : rows) {
        out << constant(r->id, r->id);
    }
    out << "    static constexpr std::array<const char*, " << rows.size() << "> ALL = {\n";
    for (const ManifestRow* r : rows) {
        out << "        " << r->id << ",\n";
    }
    out << "    };\n";
    return out.str();
}

std::string assetName(const Family& f, const std::string& constantName) {
    return std::string(f.loader) + "_" + constantName;
}

std::string loaderClass(const Family& f, const std::vector<const ManifestRow*>& rows) {
    std::ostringstream out;
    out << kBanner;
    bool image = f.kind == Kind::Image;
    out << f.access << ":\n";
    for (const ManifestRow* r : rows) {
        if (!image) {
            out << constant(r->id + "_CLASS", assetName(f, r->id + "_CLASS"));
        } else if (r->rgb) {
            out << constant(r->id + "_RGB_CLASS", assetName(f, r->id + "_RGB_CLASS"));
        }
    }
    if (image) {
        out << "private:\n";
        for (const ManifestRow* r : rows) {
            if (r->alpha) {
                out << constant(r->id + "_ALPHA_CLASS", assetName(f, r->id + "_ALPHA_CLASS"));
            }
        }
    }
    out << "public:\n";
    out << "    static constexpr std::array<Row, " << rows.size() << "> ROWS = {{\n";
    for (const ManifestRow* r : rows) {
        out << "        {" << f.ids << "::" << r->id << ", ";
        if (image) {
            out << (r->rgb ? r->id + "_RGB_CLASS" : "nullptr") << ", "
                << (r->alpha ? r->id + "_ALPHA_CLASS" : "nullptr") << ", " << r->rows << ", " << r->cols;
        } else {
            out << r->id << "_CLASS";
        }
        out << "},\n";
    }
    out << "    }};\n";
    return out.str();
}

} // namespace

std::map<std::string, std::string> idHeaders(const Manifest& manifest) {
    std::map<std::string, std::string> files;
    for (const Family& f : kFamilies) {
        auto rows = manifest.ofKind(f.kind);
        files[std::string(f.ids) + ".inc"] = idClass(rows);
        files[std::string(f.loader) + ".inc"] = loaderClass(f, rows);
    }
    return files;
}

void writeIdHeaders(const Manifest& manifest, const std::filesystem::path& dir) {
    for (const auto& [name, text] : idHeaders(manifest)) {
        writeIfChanged(dir / name, text);
    }
}

} // namespace hixassets
