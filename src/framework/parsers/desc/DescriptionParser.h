#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/parsers/desc/ListDataElement.h"
#include "framework/parsers/desc/ParseState.h"

namespace framework {

// Turns a description into commands: lists of words and parenthesised lists, each ended by ";".
// Line ends are removed outright, so they separate nothing; a line starting with "#" (or a space
// and "#") is a comment. Words are cut at spaces and commas; quotes keep separators in a word; a
// backslash keeps the next character, itself included, in the word; "key=value" makes the value
// belong to the key rather than to the list.
class DescriptionParser {
public:
    // Throws "Unexpected List End.", "Unexpected List Start.", "Unterminated Single Quotes.",
    // "Unterminated Double Quotes." or "Unterminated List.", and an Error for lists nested more
    // deeply than any description needs. A command without elements is returned as it stands.
    std::vector<std::shared_ptr<ListDataElement>> parse(std::string_view descriptor) const;

    static constexpr int kMaxNesting = 64;

private:
    static std::string prepare(std::string_view descriptor);
    static void parseList(ParseState& state, ListDataElement& list, int depth);
};

} // namespace framework
