#include "games/hix/HixMusic.h"

#include <gtest/gtest.h>

namespace hix {
namespace {

TEST(HixMusicTest, TheTenSongsInTheirRegistrationOrder) {
    const std::pair<const framework::MusicId*, std::string> expected[] = {
        {&HixMusic::VAZIZERUV, "music/vazizeruv.mp3"},
        {&HixMusic::CHOOSE_YOUR_SEEDS, "music/chooseyourseeds.mp3"},
        {&HixMusic::CONVEYOR, "music/conveyor.mp3"},
        {&HixMusic::CRAZY_REVA, "music/ridaridoz.mp3"},
        {&HixMusic::GRASS_WALK, "music/ruzeroraz.mp3"},
        {&HixMusic::LOON_BOON, "music/dozudoze.mp3"},
        {&HixMusic::WINMUSIC, "music/winmusic.mp3"},
        {&HixMusic::LOSEMUSIC, "music/losemusic.mp3"},
        {&HixMusic::RAVIRARUZ, "music/raviraruz.mp3"},
        {&HixMusic::ZADAZADEDA, "music/zadazadeda.mp3"},
    };
    ASSERT_EQ(HixMusic::ALL.size(), std::size(expected));
    for (size_t i = 0; i < HixMusic::ALL.size(); ++i) {
        EXPECT_EQ(HixMusic::ALL[i].id, expected[i].first) << i;
        EXPECT_EQ(HixMusic::ALL[i].file, expected[i].second) << i;
    }
    EXPECT_EQ(HixMusic::CRAZY_REVA.toString(), "CRAZY_REVA");
}

} // namespace
} // namespace hix
