#pragma once

#include <array>

#include "framework/resources/music/MusicId.h"

// The ten songs as rows, in the order the application registers them: the key's name and the path
// of its file, relative to the game's folder. HixMusic.cpp makes each key from its row.
#define HIX_MUSIC_ROWS(ROW)                                                                                  \
    ROW(VAZIZERUV, "music/vazizeruv.mp3")                                                                    \
    ROW(CHOOSE_YOUR_SEEDS, "music/chooseyourseeds.mp3")                                                      \
    ROW(CONVEYOR, "music/conveyor.mp3")                                                                      \
    ROW(CRAZY_REVA, "music/ridaridoz.mp3")                                                                   \
    ROW(GRASS_WALK, "music/ruzeroraz.mp3")                                                                   \
    ROW(LOON_BOON, "music/dozudoze.mp3")                                                                     \
    ROW(WINMUSIC, "music/winmusic.mp3")                                                                      \
    ROW(LOSEMUSIC, "music/losemusic.mp3")                                                                    \
    ROW(RAVIRARUZ, "music/raviraruz.mp3")                                                                    \
    ROW(ZADAZADEDA, "music/zadazadeda.mp3")

namespace hix {

// The songs: a key per song and, named after it with _FILE, the path of its file.
class HixMusic {
public:
#define HIX_MUSIC_DECLARE(name, file)                                                                        \
    static const framework::MusicId name;                                                                    \
    static constexpr const char* name##_FILE = file;
    HIX_MUSIC_ROWS(HIX_MUSIC_DECLARE)
#undef HIX_MUSIC_DECLARE

    struct Track {
        const framework::MusicId* id;
        const char* file;
    };
#define HIX_MUSIC_ONE(...) +1
    // The songs in the order the application registers them.
    static const std::array<Track, 0 HIX_MUSIC_ROWS(HIX_MUSIC_ONE)> ALL;
#undef HIX_MUSIC_ONE

    HixMusic() = delete;
};

} // namespace hix
