#include "hixsynth/SourceText.h"

#include "hixsynth/ParseError.h"

#include <fstream>
#include <iterator>

namespace hixsynth {

SourceText SourceText::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ParseError(path, 0, "cannot open file");
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxBytes) {
            throw ParseError(path, 0, "file is larger than 1 MiB");
        }
    }
    return fromString(path, text);
}

SourceText SourceText::fromString(std::string name, std::string_view text) {
    if (text.size() > kMaxBytes) {
        throw ParseError(name, 0, "file is larger than 1 MiB");
    }
    SourceText source;
    source.mName = std::move(name);
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++number;
        std::string_view line = text.substr(pos, end - pos);
        if (size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        SourceLine parsed{number, {}};
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') {
                ++i;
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
        pos = end + 1;
    }
    return source;
}

void SourceText::fail(int line, const std::string& message) const {
    throw ParseError(mName, line, message);
}

} // namespace hixsynth
