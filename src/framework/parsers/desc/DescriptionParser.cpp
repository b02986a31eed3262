/*
 * Parses descriptions in two passes: prepare strips comments and line ends, then parse calls
 * parseList once per command until the text runs out. Nested lists recurse on the same ParseState,
 * so the outer call resumes just after the inner list's closing bracket. Errors are thrown, which
 * discards the commands gathered so far.
 */
#include "framework/parsers/desc/DescriptionParser.h"

#include "platform/Error.h"

#include "framework/parsers/desc/SingleDataElement.h"

namespace framework {

std::string DescriptionParser::prepare(std::string_view descriptor) {
    std::string collapsed;
    collapsed.reserve(descriptor.size());
    for (char c : descriptor) {
        if (c == '\r') {
            continue;
        }
        if (c == '\t') {
            c = ' ';
        }
        // This runs before quotes are recognised, so runs of spaces inside quotes shrink to one as
        // well.
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') {
            continue;
        }
        collapsed += c;
    }
    std::string joined;
    joined.reserve(collapsed.size());
    size_t start = 0;
    while (start <= collapsed.size()) {
        size_t end = collapsed.find('\n', start);
        if (end == std::string::npos) {
            end = collapsed.size();
        }
        std::string_view line(collapsed.data() + start, end - start);
        // Runs of blanks are already one space here, so testing a single leading space covers
        // deeper indentation.
        bool comment =
            (!line.empty() && line[0] == '#') || (line.size() > 1 && line[0] == ' ' && line[1] == '#');
        if (!comment) {
            joined += line;
        }
        start = end + 1;
    }
    return joined;
}

std::vector<std::shared_ptr<ListDataElement>> DescriptionParser::parse(std::string_view descriptor) const {
    ParseState state;
    state.line = prepare(descriptor);
    std::vector<std::shared_ptr<ListDataElement>> commands;
    while (!state.isEOF()) {
        auto command = std::make_shared<ListDataElement>();
        parseList(state, *command, 0);
        commands.push_back(std::move(command));
    }
    return commands;
}

void DescriptionParser::parseList(ParseState& state, ListDataElement& list, int depth) {
    bool singleQuoted = false;
    bool doubleQuoted = false;
    bool escaped = false;
    bool separated = false;
    std::shared_ptr<SingleDataElement> word;
    std::shared_ptr<SingleDataElement> key;

    // A waiting key takes the next element as its value, and the list does not get it: "a=b c"
    // yields the elements a and c, with b held by a.
    auto place = [&](std::shared_ptr<DataElement> element) {
        if (key) {
            key->mValue = std::move(element);
            key.reset();
        } else {
            list.mElements.push_back(std::move(element));
        }
    };
    // A separator only sets a flag, and the new word starts with the next text, so "a, b" makes
    // two words and no empty one between. The word is placed before its text is complete; the
    // shared pointer lets later characters reach it.
    auto addToWord = [&](std::string_view text) {
        if (!word || separated) {
            word = std::make_shared<SingleDataElement>();
            separated = false;
            place(word);
        }
        word->mString += text;
    };

    while (!state.isEOF()) {
        char c = state.readChar();
        // Tested first, so an escaped quote, bracket or semicolon loses its special meaning. The
        // backslash stays in the word with it.
        if (escaped) {
            char pair[] = {'\\', c};
            addToWord(std::string_view(pair, 2));
            escaped = false;
        } else if (c == '\'' && !doubleQuoted) {
            // Quotes only switch a mode and do not end a word: a'b c'd is the single word "ab cd".
            singleQuoted = !singleQuoted;
        } else if (c == '"' && !singleQuoted) {
            doubleQuoted = !doubleQuoted;
        } else if (c == '\\') {
            escaped = true;
        } else if (singleQuoted || doubleQuoted) {
            addToWord(std::string_view(&c, 1));
        } else if (c == ';') {
            return;
        } else if (c == ')') {
            if (depth == 0) {
                throw platform::Error("Unexpected List End.");
            }
            return;
        } else if (c == '(') {
            // A finished word is let go so that text after the nested list starts a new one. A
            // word still open here, as in "a(b)", is an error, while "a=(b)" passes because "="
            // has set separated.
            if (separated) {
                word.reset();
                separated = false;
            }
            if (word) {
                throw platform::Error("Unexpected List Start.");
            }
            // Bounds the recursion, and with it the call stack, for deeply bracketed input.
            if (depth >= kMaxNesting) {
                throw platform::Error("Lists are nested more than " + std::to_string(kMaxNesting) + " deep.");
            }
            auto nested = std::make_shared<ListDataElement>();
            parseList(state, *nested, depth + 1);
            place(nested);
        } else if (c == '=') {
            // The word is already in its list or held by an earlier key, so "a=b=c" chains: a
            // holds b and b holds c.
            key = word;
            if (word) {
                separated = true;
            }
        } else if (c == ' ' || c == ',') {
            if (word) {
                separated = true;
            }
        } else {
            addToWord(std::string_view(&c, 1));
        }
    }
    if (singleQuoted) {
        throw platform::Error("Unterminated Single Quotes.");
    }
    if (doubleQuoted) {
        throw platform::Error("Unterminated Double Quotes.");
    }
    // At depth 0 the end of the text closes the command, so the last one needs no semicolon.
    if (depth > 0) {
        throw platform::Error("Unterminated List.");
    }
}

} // namespace framework
