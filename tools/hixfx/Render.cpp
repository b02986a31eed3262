/*
 * Draws effects as contact sheets. renderEffect() reads an effect's bytes, advances the effect
 * update by update and copies a cell into the row at each chosen moment. stackRows() joins such
 * rows into one picture. The images an effect needs come from a callback; imagesFromFolders()
 * builds one that looks an id up in the manifest, loads its picture and keeps it for later calls.
 */
#include "hixfx/Render.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/Error.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/particles/ByteParticleDescriptor.h"
#include "framework/resources/particles/ParticleSystem.h"

#include "hixassets/Manifest.h"

namespace hixfx {

namespace {

constexpr uint32_t kGap = 0xFF808080;
constexpr uint32_t kMark = 0xFF203040;

// The picture of a part file, decoded at once; none when the folder lacks the file.
framework::ImageDescriptor::BitmapAsset decodedPart(const std::filesystem::path& dir,
                                                    const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) {
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The picture is decoded while the callable is being made, so a decoding fault shows here, and
    // later calls just return the stored picture.
    return [picture = platform::decodePng(bytes, (dir / name).string())] { return picture; };
}

} // namespace

SheetRow renderEffect(const std::vector<uint8_t>& effectBytes, const ImageSource& images,
                      const SheetLayout& layout) {
    // The product is taken in 64 bits so that a long list of moments cannot wrap round and pass
    // the test.
    if (layout.ticks.empty() || layout.cellWidth <= 0 || layout.cellHeight <= 0 ||
        static_cast<int64_t>(layout.cellWidth + 2) * static_cast<int64_t>(layout.ticks.size()) >
            platform::Bitmap::kMaxSide ||
        layout.cellHeight > platform::Bitmap::kMaxSide) {
        throw platform::Error("the sheet's cells do not fit in a picture");
    }
    framework::ParticleSystem effect;
    effect.initFromDef(framework::ByteParticleDescriptor::read(effectBytes, images));
    if (layout.chilled && !effect.mEmitterList.empty()) {
        effect.mEmitterList[0]->mColorOverride = framework::Color::ARGB(1, 0.29, 0.29, 1);
    }
    double x = layout.originX;
    double y = layout.originY;
    effect.setPosition(x, y);

    int cells = static_cast<int>(layout.ticks.size());
    // Cells stand two pixels apart with no gap after the last: five cells of 160 give 5 * 162 - 2
    // = 808 pixels. The gaps show the fill colour.
    SheetRow result{platform::Bitmap(cells * (layout.cellWidth + 2) - 2, layout.cellHeight, false, kGap), 0};
    platform::Bitmap cell(layout.cellWidth, layout.cellHeight, false, layout.ground);
    framework::Graphics2D g(cell);
    // Moments count from 1, the state before any update in this loop; moment 10 is drawn after
    // nine of them. The count carries on from cell to cell, so the moments should rise: a smaller
    // one after a larger one would draw the same state again.
    int tick = 1;
    for (int c = 0; c < cells; ++c) {
        for (; tick < layout.ticks[static_cast<size_t>(c)]; ++tick) {
            effect.update();
            // Keeps the first moment at which the effect is dead. The loop goes on, so later cells
            // still get drawn.
            if (effect.mDead && result.endedAt == 0) {
                result.endedAt = tick + 1;
            }
            // Placing an effect again drops what its own path has moved it, so only a moving
            // owner places it after each update.
            if (layout.moveX != 0 || layout.moveY != 0) {
                x += layout.moveX;
                y += layout.moveY;
                effect.setPosition(x, y);
            }
        }
        // One bitmap serves all cells, so the last moment must be wiped before the next is drawn.
        // The cross goes down before the effect, which may cover it.
        cell.fillRect(cell.rect(), layout.ground);
        g.fillRect(x - 3, y, 7, 1, kMark);
        g.fillRect(x, y - 3, 1, 7, kMark);
        effect.draw(g);
        result.row.copyPixels(cell, cell.rect(), c * (layout.cellWidth + 2), 0);
    }
    return result;
}

// Rows may differ in width: the sheet takes the widest, and the rest of a narrower row keeps the
// gap colour. With no rows the result is a picture of one pixel, not an empty one.
platform::Bitmap stackRows(const std::vector<platform::Bitmap>& rows) {
    int width = 1;
    int height = 0;
    for (const platform::Bitmap& row : rows) {
        width = std::max(width, row.width());
        height += row.height() + 2;
    }
    if (height > platform::Bitmap::kMaxSide) {
        throw platform::Error("too many rows for one picture");
    }
    // The last row's two-pixel gap is dropped: two rows of 160 give 324 - 2 = 322.
    platform::Bitmap sheet(width, std::max(height - 2, 1), false, kGap);
    int top = 0;
    for (const platform::Bitmap& row : rows) {
        sheet.copyPixels(row, row.rect(), 0, top);
        top += row.height() + 2;
    }
    return sheet;
}

ImageSource imagesFromFolders(std::vector<std::filesystem::path> folders,
                              const std::filesystem::path& manifest) {
    auto catalogue = std::make_shared<hixassets::Manifest>(hixassets::Manifest::read(manifest));
    // The cache and the catalogue are held by shared pointers, so copies of the returned function
    // share them.
    auto loaded = std::make_shared<std::map<std::string, std::shared_ptr<framework::ImageData>>>();
    return [folders = std::move(folders), catalogue, loaded](const std::string& id) {
        // Makes an empty entry for a new id. If loading throws, the entry stays empty and the next
        // call tries again.
        auto& data = (*loaded)[id];
        if (!data) {
            const hixassets::ManifestRow* row = catalogue->find(id);
            if (!row || row->kind != hixassets::Kind::Image) {
                throw platform::Error("the manifest has no image " + id);
            }
            for (const std::filesystem::path& dir : folders) {
                auto rgb = decodedPart(dir, id + ".rgb.png");
                auto alpha = decodedPart(dir, id + ".alpha.png");
                // One of the two parts is enough. Both come from the same folder, so the colour of
                // one folder is not paired with the alpha of another.
                if (rgb || alpha) {
                    data = framework::ImageDescriptor(rgb, alpha, row->rows, row->cols).createData();
                    break;
                }
            }
            if (!data) {
                throw platform::Error("no picture " + id + " in the image folders");
            }
        }
        // The pixel data is shared, but each call returns an ImageInst of its own.
        return std::make_unique<framework::ImageInst>(data);
    };
}

} // namespace hixfx
