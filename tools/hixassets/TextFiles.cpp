/*
 * Moves whole files between disk and memory byte for byte, and cuts text into lines and words. The
 * writer reads the old file back to compare it with the new content, and replaces it through a
 * temporary file only when they differ. The splitting functions keep no state and do no file
 * access.
 */
#include "hixassets/TextFiles.h"

#include <fstream>
#include <iterator>

#include "platform/Error.h"

namespace hixassets {

namespace fs = std::filesystem;

std::string readTextFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw platform::Error("cannot read " + file.string());
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeIfChanged(const fs::path& file, std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    writeIfChanged(file, text);
}

void writeIfChanged(const fs::path& file, std::string_view text) {
    std::error_code ignored;
    // For a missing file this overload of file_size returns the largest uintmax_t, which no text
    // length equals, so the write goes ahead. A different size also settles the matter without
    // reading the old content.
    if (fs::file_size(file, ignored) == text.size() && readTextFile(file) == text) {
        return;
    }
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    // Written beside the target and renamed, so that a failed write never leaves half a file.
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename. A failed open also reaches the
        // check below, since writing to a failed stream leaves it failed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            throw platform::Error("cannot write " + temp.string());
        }
    }
    fs::rename(temp, file);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b", while a final line end adds no empty line and an empty text
    // gives none. The views point into the caller's text, which must outlive them.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // Blanks at the end of the line leave start at its end, and this test keeps them from
        // adding an empty word.
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

void failAt(const std::string& label, int line, const std::string& message) {
    throw platform::Error(label + ":" + std::to_string(line) + ": " + message);
}

} // namespace hixassets
