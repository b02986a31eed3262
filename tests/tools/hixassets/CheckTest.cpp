/*
 * Checks a manifest against a requirements text and a folder of source files, and compares the
 * whole list of problems. The fixture makes a temporary folder holding two SVG files, and its
 * check helper puts the same seven manifest rows before those a test adds. One test shows that the
 * shared rows and needs agree, so the problems in the other come from what it adds. Paths in the
 * manifest are looked up below the fixture's folder.
 */
#include "hixassets/Check.h"

#include <fstream>
#include <gtest/gtest.h>

namespace hixassets {
namespace {

namespace fs = std::filesystem;

class CheckTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Removing the folder first clears what an earlier process with the same id may have left when
    // it ended before the destructor ran.
    CheckTest() : mDir(fs::temp_directory_path() / ("hixassets-check-" + std::to_string(::getpid()))) {
        fs::remove_all(mDir);
        fs::create_directories(mDir / "images");
        // final.svg backs the one final row of kBase. drawn.svg is there for the interim row
        // IMAGE_DRAWN in the second test, which is reported because its source exists already.
        // Both streams are temporaries, closed at the end of their statement, so the files are
        // complete before a check.
        std::ofstream(mDir / "images/final.svg") << "<svg/>";
        std::ofstream(mDir / "images/drawn.svg") << "<svg/>";
    }
    ~CheckTest() override { fs::remove_all(mDir); }

    std::vector<std::string> check(const std::string& manifest, const std::string& requirements) {
        return checkCatalogue(Manifest::parse(kBase + manifest, "manifest.txt"),
                              Requirements::parse(requirements, "requirements.txt"), mDir);
    }

    // Most sources named here don't exist in the folder, which is no problem for interim rows.
    // IMAGE_REANIM_SPROUT is the one title row, needed for the check on what the title screen may
    // use.
    static inline const std::string kBase =
        "image IMAGE_SEEDBACK 46x65 1x1 rgb interim images/seedback.svg library\n"
        "image IMAGE_REANIM_SUN1 52x52 1x1 rgb final images/final.svg library\n"
        "image IMAGE_FONT_PICO129 - 1x1 alpha interim fonts/pico129.txt library\n"
        "font FONT_PICO129 - - - interim fonts/pico129.txt library\n"
        "reanim REANIM_SUN - - - interim animations/sun.rig library\n"
        "image IMAGE_REANIM_SPROUT 20x20 1x1 rgb interim images/sprout.svg title\n"
        "particle PARTICLE_AWARD - - - interim effects/award.txt library\n";
    static inline const std::string kNeeds = "animation REANIM_SUN parts=IMAGE_REANIM_SUN\n"
                                             "  clip Sun1 loop rate=6\n"
                                             "effect PARTICLE_AWARD loops\n";

private:
    fs::path mDir;
};

TEST_F(CheckTest, ACatalogueThatAgreesHasNoProblems) {
    // The font atlas has "-" as its size in the manifest, and the size=1x1 asked for here raises
    // no problem.
    EXPECT_EQ(check("", kNeeds + "picture IMAGE_SEEDBACK size=46x65\npicture IMAGE_FONT_PICO129 size=1x1\n"),
              std::vector<std::string>{});
}

TEST_F(CheckTest, ReportsEveryDisagreement) {
    auto problems = check("image IMAGE_SOLD 10x10 1x1 rgb final images/gone.svg library\n"
                          "image IMAGE_DRAWN 10x10 1x1 rgb interim images/drawn.svg library\n"
                          "image IMAGE_FONT_X - 1x1 alpha final fonts/pico129.txt library\n"
                          "reanim REANIM_LOST - - - interim animations/lost.rig library\n"
                          "particle PARTICLE_LOST - - - interim effects/lost.txt library\n"
                          "reanim REANIM_BAR - - - interim animations/bar.rig title\n",
                          kNeeds + "picture IMAGE_SEEDBACK min=50x50 max=40x70 cels=1x2\n"
                                   "picture IMAGE_NONE size=1x1\n"
                                   "sound FONT_PICO129 max=1\n"
                                   "animation REANIM_SPIN parts=IMAGE_NOPE\n"
                                   "  track t show image=IMAGE_MISSING\n"
                                   "animation REANIM_BAR parts=IMAGE_REANIM_SUN\n"
                                   "  track rock draw image=IMAGE_REANIM_SPROUT\n");
    const std::vector<std::string> expected = {
        "requirements.txt:4: IMAGE_SEEDBACK must have 1x2 cels, the manifest gives 1x1",
        "requirements.txt:4: IMAGE_SEEDBACK must be at least 50x50, the manifest gives 46x65",
        "requirements.txt:4: IMAGE_SEEDBACK must be at most 40x70, the manifest gives 46x65",
        "requirements.txt:5: IMAGE_NONE is not in the manifest",
        "requirements.txt:6: FONT_PICO129 is a font in the manifest, not a sound",
        "requirements.txt:7: REANIM_SPIN is not in the manifest",
        "requirements.txt:7: REANIM_SPIN: parts= must be the prefix of some image ids",
        "requirements.txt:8: IMAGE_MISSING is not in the manifest",
        "requirements.txt:9: REANIM_BAR belongs to the title screen, but IMAGE_REANIM_SUN1 does not",
        "manifest.txt:8: IMAGE_SOLD: is final but its source images/gone.svg is missing",
        "manifest.txt:9: IMAGE_DRAWN: is interim but images/drawn.svg exists: mark it final",
        "manifest.txt:10: IMAGE_FONT_X: must be interim like its font FONT_PICO129",
        "manifest.txt:11: REANIM_LOST: has no animation line in requirements.txt",
        "manifest.txt:12: PARTICLE_LOST: has no effect line in requirements.txt: say whether it ends or "
        "loops",
    };
    // The order counts as well: problems of the requirements come first by line, then those of the
    // manifest by line. An extra report fails the test just as a lacking one does.
    EXPECT_EQ(problems, expected);
}

} // namespace
} // namespace hixassets
