/*
 * Makes a font's description and atlas pictures from its recipe, in the binary or the text format.
 * Both builders first call prepare, which resolves the manifest row, the recipe and the atlas of
 * each layer, and then compile, which refuses a font with missing or clipped characters, so such a
 * font writes no file. buildFont then stacks layers that share an atlas and moves their glyph
 * rectangles along; the text format has one layer and skips this. Layer specs, atlas ids and
 * compiled layers are matched by index, so their order must not change on the way.
 */
#include "hixassets/FontBuild.h"

#include <algorithm>
#include <map>

#include "platform/Error.h"
#include "platform/Png.h"

#include "hixassets/FontRecipe.h"
#include "hixassets/InterimPicture.h"
#include "hixassets/TextFiles.h"
#include "hixfont/CharacterSet.h"
#include "hixfont/FontCompiler.h"
#include "hixfont/FontWriters.h"

namespace hixassets {

namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only the text format sets oneRow. A missing or clipped character stops the build with the count
// and the first such character, as the texts could not be shown properly.
hixfont::CompiledFont compile(const FontRecipe& recipe, const std::vector<hixfont::LayerSpec>& layers,
                              const std::vector<std::string>& texts, bool oneRow, const std::string& id) {
    hixfont::CompileOptions options;
    options.fontFile = recipe.face;
    options.pixelSize = recipe.size;
    options.pointSize = recipe.pointSize;
    options.layers = layers;
    options.characters = hixfont::characterSet(true, texts).codes;
    options.oneRow = oneRow;
    // Here and in lineHeight, 0 means that the recipe gave no value. The recipe parser rejects a
    // written 0, so the two cases can't be confused.
    options.baseline = recipe.baseline;
    options.lineHeight = recipe.lineHeight;
    hixfont::CompiledFont font = hixfont::compileFont(options);
    if (!font.missing.empty()) {
        throw platform::Error(id + ": " + recipe.face + " lacks " + std::to_string(font.missing.size()) +
                              " of the characters the texts use, the first U+" +
                              std::to_string(static_cast<int>(font.missing.front())));
    }
    if (!font.clipped.empty()) {
        throw platform::Error(id + ": " + std::to_string(font.clipped.size()) +
                              " of the characters the texts use rise above the line top of baseline " +
                              std::to_string(recipe.baseline) + ", the first U+" +
                              std::to_string(static_cast<int>(font.clipped.front())));
    }
    return font;
}

// The atlas row of a layer, which decides whether the layer's atlas is colour or alpha only.
const ManifestRow& atlasRow(const Manifest& manifest, const ManifestRow& font, const FontRecipeLayer& layer,
                            const std::string& label) {
    // The atlas row must name the same source as the font, so that a recipe can't draw into
    // another font's atlas. failAt has to throw, because row is dereferenced right after it.
    const ManifestRow* row = manifest.find(layer.atlas);
    if (!row || !row->madeByFont() || row->source != font.source) {
        failAt(label, layer.line, layer.atlas + " is not an atlas of " + font.source + " in the manifest");
    }
    return *row;
}

// What both builders need before compiling. font points into the manifest handed to prepare, so
// that must outlive this object. layers[i] goes into the atlas atlasIds[i]; an id occurs
// repeatedly when layers share an atlas.
struct Prepared {
    const ManifestRow* font;
    std::string label;
    FontRecipe recipe;
    std::vector<hixfont::LayerSpec> layers;
    std::vector<std::string> atlasIds;
};

Prepared prepare(const Manifest& manifest, const std::string& id, const fs::path& assetsDir) {
    Prepared p;
    p.font = manifest.find(id);
    if (!p.font || p.font->kind != Kind::Font) {
        throw platform::Error(id + " is not a font of the manifest");
    }
    p.label = (assetsDir / p.font->source).string();
    p.recipe = FontRecipe::read(assetsDir / p.font->source);
    for (const FontRecipeLayer& l : p.recipe.layers) {
        hixfont::LayerSpec spec;
        // The spec parser knows neither file nor line, so its exception is turned into an error
        // that names the recipe and the layer's line.
        try {
            spec = hixfont::parseLayerSpec(l.spec);
        } catch (const std::invalid_argument& e) {
            failAt(p.label, l.line, e.what());
        }
        // The manifest row, not the recipe, decides between colour and alpha, so the compiled
        // layer agrees with the part that atlasPng stores later.
        bool colour = atlasRow(manifest, *p.font, l, p.label).rgb;
        spec.atlas = colour ? hixfont::AtlasKind::Color : hixfont::AtlasKind::Alpha;
        p.layers.push_back(spec);
        p.atlasIds.push_back(l.atlas);
    }
    return p;
}

// The part of a picture that an atlas row stores.
std::vector<uint8_t> atlasPng(const platform::Bitmap& pixels, const ManifestRow& row) {
    PictureParts parts = splitPicture(pixels, row);
    return platform::encodePng(row.rgb ? parts.rgb : parts.alpha);
}

} // namespace

void buildFont(const Manifest& manifest, const std::string& id, const fs::path& assetsDir,
               const std::vector<std::string>& texts, const fs::path& dir) {
    Prepared p = prepare(manifest, id, assetsDir);
    hixfont::CompiledFont compiled = compile(p.recipe, p.layers, texts, false, id);
    // Stack the layers of each atlas, moving their glyph rectangles down by what lies above.
    std::map<std::string, platform::Bitmap> atlases;
    // If an atlas is already 100x40 and the next layer is 120x30, top is 40, the stacked picture
    // is 120x70, and a glyph at y 5 moves to y 45.
    for (size_t j = 0; j < compiled.layers.size(); ++j) {
        hixfont::CompiledLayer& layer = compiled.layers[j];
        platform::Bitmap pixels = layer.pixels();
        platform::Bitmap& atlas = atlases[p.atlasIds[j]];
        int top = atlas.height();
        platform::Bitmap stacked(std::max(atlas.width(), pixels.width()), top + pixels.height(), true, 0);
        stacked.copyPixels(atlas, atlas.rect(), 0, 0);
        stacked.copyPixels(pixels, pixels.rect(), 0, top);
        // The old pixels have been copied by now, so the map's entry can be replaced through the
        // reference.
        atlas = std::move(stacked);
        // layer refers into compiled, so the shift reaches the description written at the end. It
        // has to come before byteFontOf, or the glyphs of lower layers would point into the top
        // one.
        for (hixfont::CompiledGlyph& g : layer.glyphs) {
            g.rect.y += top;
        }
    }
    for (const auto& [atlasId, pixels] : atlases) {
        // Dereferenced without a test because prepare has already found each of these ids in the
        // manifest.
        const ManifestRow& row = *manifest.find(atlasId);
        writeIfChanged(dir / (atlasId + (row.rgb ? ".rgb.png" : ".alpha.png")), atlasPng(pixels, row));
    }
    writeIfChanged(dir / (id + ".font"),
                   hixfont::writeByteFontFile(hixfont::byteFontOf(compiled, p.atlasIds)));
}

void buildTextFont(const Manifest& manifest, const std::string& id, const fs::path& assetsDir,
                   const std::vector<std::string>& texts, const fs::path& dir) {
    Prepared p = prepare(manifest, id, assetsDir);
    // The recipe parser guarantees at least one layer, so a count other than one means that
    // layers[1] exists, and the error can point at its line.
    if (p.recipe.layers.size() != 1) {
        failAt(p.label, p.recipe.layers[1].line, "a font in the text format has one layer");
    }
    hixfont::CompiledFont row = compile(p.recipe, p.layers, texts, true, id);
    const ManifestRow& atlas = *manifest.find(p.atlasIds[0]);
    // An underscore that opens the file name marks an alpha atlas.
    std::string fileName = (atlas.rgb ? "" : "_") + lower(id) + ".png";
    // The picture is written under the id as it stands, while the description holds the lower-case
    // name: FONT_A with an alpha atlas is written to FONT_A.text.png and described as
    // "_font_a.png".
    writeIfChanged(dir / (id + ".text.png"), atlasPng(row.layers[0].pixels(), atlas));
    writeIfChanged(dir / (id + ".txt"), hixfont::textFontOf(row, {fileName}));
}

} // namespace hixassets
