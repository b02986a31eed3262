/*
 * Cuts a text, read from a file or given as a string, into numbered lines of words. Both ways in
 * end in fromString, which holds the only parsing. Errors leave as ParseError with the source's
 * name and a line, 0 standing for the source as a whole.
 */
#include "hixsynth/SourceText.h"

#include <fstream>
#include <iterator>

#include "hixsynth/ParseError.h"

namespace hixsynth {

SourceText SourceText::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ParseError(path, 0, "cannot open file");
    }
    std::string text;
    char buffer[4096];
    // The last, partial block makes read fail, yet gcount still tells its size: 5000 bytes arrive
    // as 4096 and then 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Tested as the text grows, so that an oversized file is not read to its end.
        if (text.size() > kMaxBytes) {
            throw ParseError(path, 0, "file is larger than 1 MiB");
        }
    }
    return fromString(path, text);
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t pos = 0;
    for (;;) {
        size_t end = text.find(separator, pos);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(pos));
            return pieces;
        }
        pieces.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

SourceText SourceText::fromString(std::string name, std::string_view text) {
    if (text.size() > kMaxBytes) {
        throw ParseError(name, 0, "file is larger than 1 MiB");
    }
    SourceText source;
    source.mName = std::move(name);
    int number = 0;
    for (std::string_view line : splitOn(text, '\n')) {
        // Counts blank and comment lines too, so the numbers match the file.
        ++number;
        SourceLine parsed{number, {}};
        size_t i = 0;
        while (i < line.size()) {
            // The carriage return of a CRLF line counts as blank here. Without the cast, UTF-8
            // bytes would be negative where char is signed, and count as blank too.
            while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') {
                ++i;
            }
            if (i < line.size() && line[i] == '#') {
                break;
            }
            size_t start = i;
            while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ') {
                ++i;
            }
            if (i > start) {
                parsed.words.emplace_back(line.substr(start, i - start));
            }
        }
        if (!parsed.words.empty()) {
            source.mLines.push_back(std::move(parsed));
        }
    }
    return source;
}

void SourceText::fail(int line, const std::string& message) const {
    throw ParseError(mName, line, message);
}

} // namespace hixsynth
