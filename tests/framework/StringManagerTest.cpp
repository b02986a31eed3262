/*
 * Checks how string files are split into keys and values. Each test parses a text held in memory
 * and then looks keys up with their brackets; a key without a value gives the same message as an
 * unknown one.
 */
#include "framework/resources/strings/StringManager.h"

#include <gtest/gtest.h>

using framework::StringManager;

namespace {

std::string notLoaded(const std::string& key) {
    return "'" + key + "' string has not been loaded.";
}

} // namespace

TEST(StringManager, ParsesKeysAndMultiLineValues) {
    StringManager lf(nullptr);
    // Empty lines vanish, but a line of blanks is kept as a value. A key line starts with a
    // bracketed upper-case name and may have a tail, so "[a]", " [B]" and "Press [OK] now" are
    // value text. A repeated key takes its last value.
    lf.parseStrings(
        "[A]\nHello\n\nWorld\n[THREE]\none\ntwo\nthree\n[EMPTY]\n[NEXT]\n   \n[A] x\nkey with tail\n"
        "Press [OK] now\n[a]\n [B]\n[A][B]\nboth\n[DUP]\nfirst\n[DUP]\nsecond\n");
    struct Case {
        const char* key;
        std::string value;
    } cases[] = {{"[A]", "Hello\nWorld"},
                 {"[THREE]", "one\ntwo\nthree"},
                 {"[EMPTY]", notLoaded("[EMPTY]")},
                 {"[NEXT]", "   "},
                 {"[A] x", "key with tail\nPress [OK] now\n[a]\n [B]"},
                 {"[A][B]", "both"},
                 {"[DUP]", "second"},
                 {"[MISSING]", notLoaded("[MISSING]")}};
    for (const auto& c : cases) {
        EXPECT_EQ(lf.translateString(c.key), c.value) << c.key;
    }

    StringManager crlf(nullptr);
    // A carriage return alone also ends a line, and all line ends become a plain newline in the
    // value.
    crlf.parseStrings("[A]\r\nHello\r\n\r\nWorld\rMore\r\n[B]\r\nb");
    EXPECT_EQ(crlf.translateString("[A]"), "Hello\nWorld\nMore");
    EXPECT_EQ(crlf.translateString("[B]"), "b");
}

TEST(StringManager, ByteOrderMarkDoesNotHideTheFirstKey) {
    StringManager m(nullptr);
    m.parseStrings("\xEF\xBB\xBF[FIRST]\ntext\n");
    EXPECT_EQ(m.translateString("[FIRST]"), "text");
}
