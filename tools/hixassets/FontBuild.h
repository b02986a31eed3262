#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hixassets/Manifest.h"

namespace hixassets {

// Makes a font row's files with hixfont's compiler from its recipe: DIR/<ID>.font in the binary
// format and each atlas it names as DIR/<ATLAS>.rgb.png or .alpha.png, the parts its manifest row
// has. Layers that share an atlas are stacked in it, top to bottom. The characters are printable
// ASCII and every character the texts use; one the face lacks is an error.
void buildFont(const Manifest& manifest, const std::string& id, const std::filesystem::path& assetsDir,
               const std::vector<std::string>& texts, const std::filesystem::path& dir);

// The same font in the text format, which has one layer: DIR/<ID>.txt and its atlas
// DIR/<ID>.text.png, one row as tall as the line. The file name the description gives the atlas
// marks it as alpha only or not, as its manifest row says.
void buildTextFont(const Manifest& manifest, const std::string& id, const std::filesystem::path& assetsDir,
                   const std::vector<std::string>& texts, const std::filesystem::path& dir);

} // namespace hixassets
