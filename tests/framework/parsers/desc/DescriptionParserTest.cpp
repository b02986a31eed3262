/*
 * Checks how description text is split into commands, words and nested lists. Most tests compare
 * the printed form of each parsed command, in which brackets enclose a list and commas separate
 * its elements. The others look at values attached to keys, which that form leaves out, and at the
 * error text for malformed input.
 */
#include "framework/parsers/desc/DescriptionParser.h"

#include <gtest/gtest.h>

#include "framework/TestSupport.h"
#include "framework/parsers/desc/SingleDataElement.h"

using framework::DescriptionParser;
using framework::SingleDataElement;
using framework::test::errorOf;

namespace {

// The commands' text forms.
std::vector<std::string> commands(const std::string& text) {
    std::vector<std::string> forms;
    for (const auto& command : DescriptionParser().parse(text)) {
        forms.push_back(command->toString());
    }
    return forms;
}

using Forms = std::vector<std::string>;

} // namespace

TEST(DescriptionParser, WordsListsQuotesAndEscapes) {
    struct Case {
        std::string text;
        Forms forms;
    };
    // Blanks, tabs and commas separate words, but a line break does not: "Crea\nteLayer" stays one
    // word. Quoted and plain pieces that touch are joined. A backslash stays in the text together
    // with the character after it, and one at the very end is dropped. "#" starts a comment only
    // as the first thing on a line. A semicolon inside a list closes the list, not the command, so
    // "(a;b;c" gives "[[a],b]" and then "[c]".
    const Case cases[] = {
        {"Define Name 'a b';", {"[Define,Name,a b]"}},
        {"CreateLayer Main;LayerSetAscent Main 14;", {"[CreateLayer,Main]", "[LayerSetAscent,Main,14]"}},
        {"CreateLayer Main;\r\nLayerSetAscent Main 14;", {"[CreateLayer,Main]", "[LayerSetAscent,Main,14]"}},
        {"Crea\nteLayer Main", {"[CreateLayer,Main]"}},
        {"a,b", {"[a,b]"}},
        {"a , b", {"[a,b]"}},
        {"a,,b", {"[a,b]"}},
        {"x\t y   z", {"[x,y,z]"}},
        {"'it''s'", {"[its]"}},
        {"a'b c'd", {"[ab cd]"}},
        {"'a  \t b'", {"[a b]"}},
        {"\"a;b\"", {"[a;b]"}},
        {"\"it's\" 'say \"hi\"'", {"[it's,say \"hi\"]"}},
        {"a\\;b", {"[a\\;b]"}},
        {"a \\b", {"[a,\\b]"}},
        {"a\\", {"[a]"}},
        {"'' x", {"[x]"}},
        {"''", {"[]"}},
        {"(1)(2)", {"[[1],[2]]"}},
        {"x (1 (2,3)) y", {"[x,[1,[2,3]],y]"}},
        {"(a;b;c", {"[[a],b]", "[c]"}},
        {"#c\n #d\nx # y", {"[x,#,y]"}},
        {"a;b", {"[a]", "[b]"}},
        {"a;; ", {"[a]", "[]", "[]"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commands(c.text), c.forms) << c.text;
    }
}

TEST(DescriptionParser, KeyValuesBelongToTheirKeyNotTheList) {
    // Blanks around "=" make no difference, so this is one command of three elements, each with a
    // value.
    auto parsed = DescriptionParser().parse("key = (1 2) k=v w =z");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]->toString(), "[key,k,w]");
    auto& elements = parsed[0]->mElements;
    auto value = [&](size_t i) {
        // An element that is not a single word, or has no value, reads as "none".
        auto* word = dynamic_cast<SingleDataElement*>(elements[i].get());
        return word && word->mValue ? word->mValue->toString() : "none";
    };
    EXPECT_EQ(value(0), "[1,2]");
    EXPECT_EQ(value(1), "v");
    EXPECT_EQ(value(2), "z");
}

TEST(DescriptionParser, Errors) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A list needs a separator before it, so "x(1)" fails. In "(a;b)" the semicolon has already
    // closed the list, leaving the bracket without a partner. When a quote and a list are both
    // open, the quote is reported.
    const Case cases[] = {
        {"x(1)", "Unexpected List Start."},
        {"a)", "Unexpected List End."},
        {"(a;b)", "Unexpected List End."},
        {"'abc", "Unterminated Single Quotes."},
        {"\"abc", "Unterminated Double Quotes."},
        {"(abc", "Unterminated List."},
        {"('abc", "Unterminated Single Quotes."},
        {std::string(65, '('), "Lists are nested more than 64 deep."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { DescriptionParser().parse(c.text); }), c.error) << c.text;
    }
    // Exactly 64 levels are still accepted and form a single command; the case above fails with
    // one more.
    EXPECT_EQ(commands(std::string(64, '(') + std::string(64, ')')).size(), 1u);
}
