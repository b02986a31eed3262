#include "games/hix/HixMusic.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace hix {
namespace {

// Every key and file is the track's own, and every file is a song made from a recipe in
// assets/audio/songs.
TEST(HixMusicTest, EveryTrackIsASongOfTheAssets) {
    const std::filesystem::path songs = std::filesystem::path(HIX_SOURCE_DIR) / "assets/audio/songs";
    std::set<const framework::MusicId*> keys;
    std::set<std::string> files;
    for (const auto& track : HixMusic::ALL) {
        SCOPED_TRACE(track.file);
        keys.insert(track.id);
        files.insert(track.file);
        std::string file = track.file;
        ASSERT_TRUE(file.starts_with("music/") && file.ends_with(".mp3"));
        std::string name = file.substr(6, file.size() - 10);
        EXPECT_TRUE(std::filesystem::exists(songs / (name + ".txt")));
    }
    EXPECT_EQ(keys.size(), HixMusic::ALL.size());
    EXPECT_EQ(files.size(), HixMusic::ALL.size());
    EXPECT_EQ(HixMusic::ALL.size(), 10u);
}

// The rows give each key its name and its file constant, in the registration order.
TEST(HixMusicTest, KeysFilesAndOrderComeFromTheRows) {
    EXPECT_EQ(HixMusic::ALL.front().id, &HixMusic::VAZIZERUV);
    EXPECT_EQ(HixMusic::ALL.back().id, &HixMusic::ZADAZADEDA);
    EXPECT_EQ(HixMusic::CRAZY_REVA.toString(), "CRAZY_REVA");
    EXPECT_STREQ(HixMusic::CRAZY_REVA_FILE, "music/ridaridoz.mp3");
    EXPECT_STREQ(HixMusic::ALL[3].file, HixMusic::CRAZY_REVA_FILE);
    EXPECT_EQ(HixMusic::ALL[4].id, &HixMusic::GRASS_WALK);
}

} // namespace
} // namespace hix
