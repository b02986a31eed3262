#pragma once

#include <filesystem>
#include <ostream>

namespace hixgallery {

// Loads the resource package of the data folder through the game's catalogue, as the game does,
// and writes contact sheets into out: images-NN.png (every picture with its id and size, its cels
// outlined), fonts.png (every font with a sample line), REANIM_<id>.png (each clip of an
// animation as a strip of its frames) and effects.png (every effect at several moments). Names
// each sheet on log; throws an Error when the package cannot be loaded.
void writeGallery(const std::filesystem::path& data, const std::filesystem::path& out, std::ostream& log);

} // namespace hixgallery
