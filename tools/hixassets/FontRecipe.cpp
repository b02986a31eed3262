/*
 * Reads the line-based recipe text into a FontRecipe. Each line loses its comment, is split into
 * words, has its word count checked and is then matched to a directive. Directives may come in any
 * order, since required values and defaults are settled after the last line; a repeated one
 * replaces the earlier value, except that layers add up in the order written.
 */
#include "hixassets/FontRecipe.h"

#include <charconv>

#include "hixassets/TextFiles.h"

namespace hixassets {

namespace {

constexpr int kMaxPixelSize = 200;

// Expects w[1] to exist, which parse has checked. The number must fill the whole word: "12px"
// stops at the p and fails, as do 0 and 201.
int pixels(const std::vector<std::string>& w, const std::string& label, int line) {
    int value = 0;
    const std::string& text = w[1];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxPixelSize) {
        failAt(label, line, w[0] + " is a whole number from 1 to " + std::to_string(kMaxPixelSize));
    }
    return value;
}

} // namespace

FontRecipe FontRecipe::parse(std::string_view text, const std::string& label) {
    FontRecipe recipe;
    int line = 0;
    for (std::string_view l : splitLines(text)) {
        ++line;
        // Without a '#', find gives npos and substr keeps the whole line. The cut applies
        // anywhere, so neither a path nor a layer spec can contain a '#'.
        std::vector<std::string> w = splitWords(l.substr(0, l.find('#')));
        if (w.empty()) {
            continue;
        }
        // The count is tested before the name, so an unknown word standing alone is reported as
        // lacking its VALUE.
        size_t expected = w[0] == "layer" ? 3 : 2;
        if (w.size() != expected) {
            failAt(label, line,
                   w[0] == "layer" ? "expected: layer SPEC ATLAS-IMAGE-ID" : "expected: " + w[0] + " VALUE");
        }
        if (w[0] == "face") {
            recipe.face = w[1];
        } else if (w[0] == "size") {
            recipe.size = pixels(w, label, line);
        } else if (w[0] == "baseline") {
            recipe.baseline = pixels(w, label, line);
        } else if (w[0] == "line-height") {
            recipe.lineHeight = pixels(w, label, line);
        } else if (w[0] == "point-size") {
            recipe.pointSize = pixels(w, label, line);
        } else if (w[0] == "layer") {
            recipe.layers.push_back({w[1], w[2], line});
        } else {
            failAt(label, line, "unknown directive '" + w[0] + "'");
        }
    }
    if (recipe.face.empty() || recipe.size == 0 || recipe.layers.empty()) {
        failAt(label, line, "a recipe needs a face, a size and at least one layer");
    }
    // Must wait until all lines are read, as size may follow other directives. A size of 24
    // without a point-size gives 24 for both.
    if (recipe.pointSize == 0) {
        recipe.pointSize = recipe.size;
    }
    return recipe;
}

FontRecipe FontRecipe::read(const std::filesystem::path& file) {
    return parse(readTextFile(file), file.string());
}

} // namespace hixassets
