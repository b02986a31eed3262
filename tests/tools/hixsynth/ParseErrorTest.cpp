/*
 * Checks that faulty sound and song sources are refused with a message that says where and why. A
 * table of sources runs through one parameterised test, which picks the sound or the song parser
 * and compares the start of the message. A second test throws random lines at both parsers and
 * accepts either success or a ParseError naming the file. The last looks at the layer beneath,
 * where SourceText drops comments and splits lines into words while keeping the original line
 * numbers.
 */
#include "hixsynth/ParseError.h"

#include <gtest/gtest.h>
#include <string>

#include "hixsynth/Rng.h"
#include "hixsynth/Song.h"
#include "hixsynth/SoundRecipe.h"
#include "hixsynth/SourceText.h"

namespace hixsynth {
namespace {

// One faulty source and the message it must produce. The song flag picks the parser and also puts
// kSongHead in front of the text.
struct BadSource {
    bool song;
    const char* text;
    const char* message; // the whole "file:line: ..." prefix and enough of the reason
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadSource. It
// names a failing case by its message instead of printing the raw bytes of the struct.
void PrintTo(const BadSource& bad, std::ostream* os) {
    *os << (bad.song ? "song: " : "sound: ") << bad.message;
}

const char* kSongHead = "instrument lead\n  preset lead\n";

class ParseErrorTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(ParseErrorTest, NamesFileLineAndReason) {
    const BadSource& bad = GetParam();
    std::string text = bad.song ? std::string(kSongHead) + bad.text : bad.text;
    SourceText source = SourceText::fromString("test.txt", text);
    try {
        if (bad.song) {
            Song::parse(source);
        } else {
            SoundRecipe::parse(source);
        }
        // Reached only when the parser accepted the source. FAIL records the failure and returns,
        // so it does not land in the handler below.
        FAIL() << "parsed without error:\n" << text;
    } catch (const ParseError& e) {
        // rfind from position 0 is a prefix test: the message must begin with the expected text
        // but may go on, for instance with a list of valid names. An exception of another type is
        // not caught here and fails the test.
        EXPECT_EQ(std::string(e.what()).rfind(bad.message, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ParseErrorTest,
    ::testing::Values(
        BadSource{false, "voice\n wave sine\n", "test.txt: missing 'length SECONDS'"},
        BadSource{false, "length 1\n", "test.txt: no voice"},
        BadSource{false, "length 1\nwave sine\n", "test.txt:2: unknown directive 'wave' (expected"},
        BadSource{false, "length 0\nvoice\n wave sine\n", "test.txt:1: length value 0 is out of range"},
        BadSource{false, "length 1e9\nvoice\n wave sine\n", "test.txt:1: length value 1e9 is out of range"},
        BadSource{false, "length 1\nvoice\n wave sine\n adsr 0.1 0.1 0.5\n",
                  "test.txt:4: usage: adsr ATTACK"},
        BadSource{false, "length 1\nvoice\n wave buzz\n", "test.txt:3: unknown wave 'buzz'"},
        BadSource{false, "length 1\nvoice\n wave sine\n freq nan\n", "test.txt:4: 'nan' is not a number"},
        BadSource{false, "length 1\nvoice\n wave sine\n freq 0:440,0:880\n",
                  "test.txt:4: curve times must rise"},
        BadSource{false, "length 1\nvoice\n wave noise\n filter lowpass 0:2x,300\n",
                  "test.txt:4: curve point '300'"},
        BadSource{false, "length 1\nvoice\n wave noise\n filter lowpass 0:2x,1:300\n",
                  "test.txt:4: cutoff values are either all in Hz"},
        BadSource{false, "length 1\nvoice\n wave saw\n fm 2 1\n", "test.txt:4: fm needs wave sine"},
        BadSource{false, "length 1\nvoice\n preset tuba\n", "test.txt:3: unknown preset 'tuba' (bass, bell"},
        BadSource{false, "length 1\nvoice\n formant 0:a,0.2:y\n", "test.txt:3: unknown vowel 'y'"},
        BadSource{false, "length 1\nvoice\n at 0.5\n", "test.txt:2: voice makes no sound"},
        BadSource{false, "length 1\nvoice\n wave sine\n at 1\n", "test.txt:2: voice starts at or after"},
        BadSource{false, "length 60\nvoice\n wave sine\n repeat 1000 0\n", "test.txt:2: the voices add up"},
        BadSource{false, "length 1\nvoice\n wave sine\n echo 0.5\n", "test.txt:4: echo belongs to songs"},
        BadSource{true, "pattern A\n lead: C4 . E4 .\n", "test.txt: missing 'order'"},
        BadSource{true, "pattern A\n lead: C4 . E4 .\norder B\n", "test.txt:5: no pattern named 'B'"},
        BadSource{true, "pattern A\n bass: C4 . E4 .\norder A\n", "test.txt:4: no instrument named 'bass'"},
        BadSource{true, "pattern A\n lead: C4 . H4 .\norder A\n", "test.txt:4: 'H4' is not a step"},
        BadSource{true, "pattern A\n lead: | C4 . E4 . |\norder A\n",
                  "test.txt:4: a bar holds 4 steps, not 16"},
        BadSource{true, "pattern A\n lead: C4 . E4 .\n lead/2: C4 .\norder A\n",
                  "test.txt:5: track 'lead/2' has 2 steps but pattern 'A' has 4"},
        BadSource{true, "pattern A\n lead C4 . E4 .\norder A\n", "test.txt:4: pattern lines look like"},
        BadSource{true, "pattern A\n lead: C4\norder A*99\n",
                  "test.txt:5: order entry 'A*99' is out of range"},
        BadSource{true, "pattern A\n lead: C4\npattern A\n", "test.txt:5: pattern 'A' is defined twice"},
        BadSource{true, "instrument pad\npattern A\n pad: C4\norder A\n",
                  "test.txt:3: instrument 'pad' makes no"},
        BadSource{true, "tempo 1000\n", "test.txt:3: tempo value 1000 is out of range"},
        BadSource{true, "pattern A\n lead:\norder A\n", "test.txt:3: pattern 'A' has no steps"},
        BadSource{true, "pattern A\n lead: C4\nsteps 2\n",
                  "test.txt:5: steps comes before the first pattern"},
        BadSource{true, "pattern A\n lead: C4+E4+G4+C5+E5+G5+C6+E6+G6\norder A\n",
                  "test.txt:4: a chord takes at most 8 notes"},
        BadSource{true,
                  "pattern A\n lead: C4\norder A*64 A*64 A*64 A*64 A*64 A*64 A*64 A*64 A*64 A*64 A*64 A*64 "
                  "A*64 A*64 A*64 A*64 A*64\n",
                  "test.txt:5: the order holds at most 1024 entries"}));

// Junk of every kind must end in a located ParseError, never a crash or a runaway allocation.
TEST(ParseRobustnessTest, RandomLinesFailCleanly) {
    // Mixes real directives, so that some lines get far into the parsers, with values meant to
    // hurt: a number near the top of the double range, a large count, stray punctuation and a byte
    // that is not ASCII.
    static const char* kWords[] = {"length",  "voice",   "wave",    "saw",   "1",      "-3",   "0:1,0.1:2",
                                   "1e308",   "filter",  "lowpass", "x",     "C4",     "|",    ":",
                                   "pattern", "A",       "lead:",   "order", "A*3",    "-",    ".",
                                   "preset",  "pad",     "adsr",    "0",     "999999", "\xff", "level",
                                   "peak",    "formant", "a",       "tempo"};
    // The fixed seed repeats the same 400 texts on each run, so a failing round can be found
    // again.
    Rng rng(42);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        int lines = 1 + static_cast<int>(rng.uniform() * 8);
        for (int l = 0; l < lines; ++l) {
            int words = 1 + static_cast<int>(rng.uniform() * 5);
            for (int w = 0; w < words; ++w) {
                // The index stays inside the table only as long as uniform() returns less than 1.
                text += kWords[static_cast<size_t>(rng.uniform() * std::size(kWords))];
                text += ' ';
            }
            text += '\n';
        }
        SourceText source = SourceText::fromString("junk.txt", text);
        try {
            // Even rounds go to the sound parser and odd ones to the song parser, 200 each. A text
            // that happens to parse is fine, so there is no FAIL here as there is in the table
            // test.
            if (round % 2 == 0) {
                SoundRecipe::parse(source);
            } else {
                Song::parse(source);
            }
        } catch (const ParseError& e) {
            // Only the file name is required, because some faults carry no line number.
            EXPECT_EQ(std::string(e.what()).rfind("junk.txt", 0), 0u) << e.what();
        }
    }
}

// A hash inside a word is a sharp, as in F#3, and must survive; one that begins a word drops the
// rest of the line. Lines left without words are not kept but still count, so the note is the
// first entry and yet has number 2.
TEST(SourceTextTest, ACommentStartsAtAWordBeginningWithAHash) {
    SourceText text =
        SourceText::fromString("t.txt", "# heading\n  note F#3 # the root\nchord: C#4+F#4 .\n#x\n");
    ASSERT_EQ(text.lines().size(), 2u);
    EXPECT_EQ(text.lines()[0].number, 2);
    EXPECT_EQ(text.lines()[0].words, (std::vector<std::string>{"note", "F#3"}));
    EXPECT_EQ(text.lines()[1].words, (std::vector<std::string>{"chord:", "C#4+F#4", "."}));
}

} // namespace
} // namespace hixsynth
