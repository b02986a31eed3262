#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hixsynth {

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

// A source file cut into lines of whitespace-separated words; a word starting with '#' starts a comment
// (so that a sharp note such as F#3 is a word), blank lines drop out.
class SourceText {
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    static SourceText fromFile(const std::string& path);
    static SourceText fromString(std::string name, std::string_view text);

    const std::string& name() const { return mName; }
    const std::vector<SourceLine>& lines() const { return mLines; }

    [[noreturn]] void fail(int line, const std::string& message) const;

private:
    std::string mName;
    std::vector<SourceLine> mLines;
};

// The pieces of `text` between separators; n separators give n + 1 pieces, empty ones included.
std::vector<std::string_view> splitOn(std::string_view text, char separator);

} // namespace hixsynth
