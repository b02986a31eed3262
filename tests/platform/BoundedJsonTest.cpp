#include "platform/BoundedJson.h"

#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

std::string arrays(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

// The one bound both readers of outside JSON keep (the save store and the page's answers, each
// with its own limit): containers count from the outermost, and a text with a container past the
// bound is refused as too deep whatever else is wrong with it.
TEST(BoundedJson, ContainersPastTheBoundAreRefusedAndTheRestReadAsValues) {
    using Outcome = BoundedJson::Outcome;
    struct Case {
        std::string text;
        int maxLevels;
        Outcome outcome;
    } cases[] = {
        {"7", 0, Outcome::Read},
        {"[]", 0, Outcome::TooDeep},
        {"[]", 1, Outcome::Read},
        {arrays(3), 3, Outcome::Read},
        {arrays(4), 3, Outcome::TooDeep},
        {R"({"a":[1,{"b":{}}]})", 3, Outcome::TooDeep},
        {R"({"a":[1,{"b":2}]})", 3, Outcome::Read},
        {"[1,[2]] \n\t", 2, Outcome::Read},
        // Too deep first, then broken: the depth is what is reported.
        {"[[[[", 3, Outcome::TooDeep},
        {"[[", 3, Outcome::NotJson},
        {"1 2", 3, Outcome::NotJson},
        {"", 3, Outcome::NotJson},
        {"[1," + arrays(200000) + "]", 64, Outcome::TooDeep},
    };
    for (const Case& c : cases) {
        BoundedJson read = BoundedJson::read(c.text, c.maxLevels);
        EXPECT_EQ(read.outcome, c.outcome) << c.text.substr(0, 40) << " within " << c.maxLevels;
        if (read.outcome == Outcome::Read) {
            EXPECT_EQ(read.value, nlohmann::json::parse(c.text));
        } else {
            EXPECT_TRUE(read.value.is_null());
        }
    }
}

} // namespace
} // namespace platform
