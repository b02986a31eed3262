#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hixassets {

enum class Kind { Image, Sound, Font, Reanim, Particle };

// "image", "sound", "font", "reanim" or "particle": the kind's word in the manifest.
std::string_view kindName(Kind kind);

// One line of the catalogue manifest (assets/manifest.txt describes the columns).
struct ManifestRow {
    Kind kind = Kind::Image;
    std::string id;
    // Pixels of an image; 0 x 0 for an atlas its font makes and for the other kinds.
    int width = 0;
    int height = 0;
    int rows = 1;
    int cols = 1;
    bool rgb = false;
    bool alpha = false;
    bool interim = true;
    // Relative to the assets folder.
    std::string source;
    // Also one of the title screen's own assets.
    bool title = false;
    int line = 0;

    // An atlas whose size is whatever its font recipe makes.
    bool madeByFont() const { return kind == Kind::Image && width == 0; }
};

class Manifest {
public:
    // Reads and checks a manifest; a malformed line throws platform::Error "FILE:LINE: reason".
    static Manifest read(const std::filesystem::path& file);
    static Manifest parse(std::string_view text, const std::string& label);

    const std::vector<ManifestRow>& rows() const { return mRows; }
    // The row of an id, or nullptr.
    const ManifestRow* find(std::string_view id) const;
    std::vector<const ManifestRow*> ofKind(Kind kind) const;
    // The first image whose id starts with the prefix, or nullptr.
    const ManifestRow* firstImageStartingWith(std::string_view prefix) const;

private:
    std::vector<ManifestRow> mRows;
};

} // namespace hixassets
