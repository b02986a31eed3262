/*
 * Checks the XML wrapper's queries, parse errors and deep copies. Elements are reached from a
 * document's root by name or slash-separated path, and a lookup that finds nothing gives a value
 * that tests false.
 */
#include "platform/Xml.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

using namespace platform;

TEST(Xml, QueriesElementsAttributesAndText) {
    auto doc = XmlDocument::parse(R"(<data>
  <version><major> 0 </major><minor>9</minor></version>
  <cheats enabled="x"><bind keyCombo="F1">toggleDebug</bind><bind keyCombo="`">fasterUpdates</bind></cheats>
</data>)");
    XmlElement root = doc.root();
    EXPECT_EQ(root.name(), "data");
    EXPECT_EQ(root.path("version/major").text(), " 0 ");
    EXPECT_EQ(root.path("version/minor").text(), "9");
    EXPECT_FALSE(root.path("version/patch"));
    // Asking further below a missing element is allowed and reads as empty text, so callers need
    // no check at each step.
    EXPECT_EQ(root.path("version/patch/deeper").text(), "");
    auto binds = root.child("cheats").children("bind");
    ASSERT_EQ(binds.size(), 2u);
    EXPECT_EQ(binds[1].attribute("keyCombo"), "`");
    EXPECT_EQ(binds[1].text(), "fasterUpdates");
    EXPECT_FALSE(binds[0].attribute("missing"));
    EXPECT_EQ(root.children().size(), 2u);
}

TEST(Xml, ParseErrorsNameTheLine) {
    try {
        XmlDocument::parse("<a>\n<b>\n</a>");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(XmlDocument::parse(""), Error);
    EXPECT_THROW(XmlDocument::parse("plain text"), Error);
}

TEST(Xml, CopyOfIsDeepAndOutlivesTheSource) {
    XmlDocument copy;
    {
        auto doc = XmlDocument::parse("<p><q a='1'>t</q></p>");
        // The source document ends with this block, so a copy that shared its nodes would leave
        // the checks below reading freed memory.
        copy = XmlDocument::copyOf(doc.root().child("q"));
    }
    EXPECT_EQ(copy.root().name(), "q");
    EXPECT_EQ(copy.root().attribute("a"), "1");
    EXPECT_EQ(copy.root().toXmlString(), "<q a=\"1\">t</q>");
}
