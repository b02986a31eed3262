#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

#include "framework/resources/images/ImageInst.h"

namespace hixfx {

// How a contact sheet shows its effects: each effect is a row, each moment a cell in which the
// effect is drawn as it stands after that many updates.
struct SheetLayout {
    std::vector<int> ticks = {1, 10, 30, 60, 120};
    int cellWidth = 160;
    int cellHeight = 160;
    // Where the effect is placed in every cell.
    double originX = 80;
    double originY = 100;
    // Pixels per update by which the owner moves the effect after each update (a trail's
    // projectile, say).
    double moveX = 0;
    double moveY = 0;
    // The chilled tint the game gives the first emitter of a frozen zombie's falling parts.
    bool chilled = false;
    uint32_t ground = 0xFF6DC040;
};

// One drawn effect: its sheet row and the update in which it ended (0 while it still runs at
// the last moment).
struct SheetRow {
    platform::Bitmap row;
    int endedAt = 0;
};

using ImageSource = std::function<std::unique_ptr<framework::ImageInst>(const std::string& id)>;

// Plays the binary effect from its first update and draws it at the layout's moments, with a small
// cross at its place.
SheetRow renderEffect(const std::vector<uint8_t>& effectBytes, const ImageSource& images,
                      const SheetLayout& layout);

// The rows one under another, a thin grey line between them.
platform::Bitmap stackRows(const std::vector<platform::Bitmap>& rows);

// Images by id from the first folder holding "<ID>.rgb.png" or "<ID>.alpha.png" (the names the
// asset build writes), cut into the cels the catalogue manifest gives the id.
ImageSource imagesFromFolders(std::vector<std::filesystem::path> folders,
                              const std::filesystem::path& manifest);

} // namespace hixfx
