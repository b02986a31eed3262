/*
 * Bakes faulty rig texts through the shared bakeText helper and compares the message of the
 * SourceError that comes back. errorOf turns a bake into a string, so a row of the table needs
 * only a source and its whole expected message. The messages begin with the file name t.rig,
 * followed by a line number where one line can be blamed. The second test covers limits on size
 * instead of faults in the wording of a rig.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "hixanim/SourceError.h"

namespace hixanim::test {
namespace {

// A bake that succeeds gives a fixed phrase, so a row whose fault is no longer caught fails with a
// readable mismatch. Only SourceError is caught; another exception passes through and fails the
// test.
std::string errorOf(const std::string& text) {
    try {
        bakeText(text);
    } catch (const SourceError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(RigError, FaultsNameTheFileAndLine) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"fps 12\npart a\n", "t.rig: the rig has no clip"},
        {"bogus 1\n", "t.rig:1: unknown directive 'bogus' (fps, part or clip)"},
        {"fps 12.5\n", "t.rig:1: fps must be a whole number from 1 to 1000"},
        {"part a\nclip c 5\npart b\n", "t.rig:3: parts come before the first clip"},
        {"part key\n", "t.rig:1: 'key' is a keyword; name the part otherwise and give 'track key'"},
        {"part a\n\n# again\npart a\n", "t.rig:4: a part named 'a' exists already (line 1)"},
        {"part a wobble 3\n", "t.rig:1: unknown part setting 'wobble'"},
        {"part a at 1\n", "t.rig:1: the y of 'at' is missing"},
        {"part a alpha 2\n", "t.rig:1: alpha must lie from 0 to 1"},
        {"part a x 1e999\n", "t.rig:1: the value of 'x' must be a number, not '1e999'"},
        {"clip c 0\n", "t.rig:1: the clip's frame count must be a whole number from 1 to 10000"},
        {"clip c 5 forever\n", "t.rig:1: a clip line ends with its frame count or 'loop'"},
        {"clip c 2\nclip c 2\n", "t.rig:2: a clip named 'c' exists already (line 1)"},
        {"part a\nclip c 5\n  a x 1\n", "t.rig:3: unknown directive 'a' (a pose line needs a key before it)"},
        {"part a\nclip c 5\nkey 0\n  b x 1\n", "t.rig:4: no part is named 'b'"},
        {"part a\nclip c 5\nhide a b\n", "t.rig:3: no part is named 'b'"},
        {"part a\nclip c 5\nkey 0 ease bouncy\n",
         "t.rig:3: unknown ease 'bouncy' (linear, in, out, inout or step)"},
        {"part a\nclip c 5\nkey 0\n  a x 1 spin 3\n", "t.rig:4: unknown pose value 'spin'"},
        {"part a\nclip c 5\nkey 5\n  a x 1\n", "t.rig:4: a key of clip 'c' lies from frame 0 to 4 ('end')"},
        {"part a\nclip c 5\nkey @hit\n  a x 1\n", "t.rig:4: clip 'c' has no event 'hit'"},
        {"part a\nclip c 5\nevent hit 1.5\n",
         "t.rig:3: an event's time is a fraction of its clip, from 0 to 1"},
        {"part a\nclip c 5\nevent hit 0.5\nevent hit 0.7\n", "t.rig:4: clip 'c' has an event 'hit' already"},
        {"part a\nclip c 5\nkey 1\n  a x 1\nkey 1.0\n  a y 0 x 2\n",
         "t.rig:6: part 'a' has a second x key at the same time (line 4)"},
        {"part a\nclip c 5\nground 3\n", "t.rig:3: 'ground' moves the part '_ground', which the rig lacks"},
        {"part _ground\nclip c 5\nground 3\nkey end\n  _ground x 1\n",
         "t.rig:5: part '_ground' has a second x key at the same time (line 3)"},
        {"part a parent z\nclip c 2\n", "t.rig:1: part 'a' has no parent named 'z'"},
        {"part a parent b\npart b parent a\nclip c 2\n", "t.rig:1: part 'a' is its own ancestor"},
        {"part a\nclip a 2\n", "t.rig:2: clip 'a' has the name of the track of part 'a' (line 1)"},
        {"part a\nclip c 2\nkey 0\n  a image IMAGE_A\nclip d 2\n",
         "t.rig:1: part 'a' shows no image after showing 'IMAGE_A': the animation formats cannot take an "
         "image "
         "away"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(c.source), c.message) << c.source;
    }
}

TEST(RigError, AnimationsTooLargeForTheReadersAreRefused) {
    std::string text = "part a\n";
    // The clips have the greatest length a clip line accepts, so only their sum is at fault: 27
    // times 10000 makes 270000 frames, and the 27 clips with the one part make 28 tracks.
    for (int i = 0; i < 27; ++i) {
        text += "clip c" + std::to_string(i) + " 10000\n";
    }
    EXPECT_EQ(errorOf(text),
              "t.rig: 28 tracks of 270000 frames exceed the 262144 frames an animation may hold");
    // One byte over the parser's limit, made of a single comment line so that nothing but the
    // length can be refused for being too much. Only a fragment of the message is checked, which
    // leaves the limit free to change.
    EXPECT_NE(errorOf(std::string(RigParser::kMaxSourceBytes + 1, '#')).find("at most"), std::string::npos);
}

} // namespace
} // namespace hixanim::test
