#pragma once

#include <array>

#include "framework/resources/music/MusicId.h"

namespace hix {

// The ten songs: a key per song and the path of its file, relative to the game's folder.
class HixMusic {
public:
    static const framework::MusicId VAZIZERUV;
    static const framework::MusicId CHOOSE_YOUR_SEEDS;
    static const framework::MusicId CONVEYOR;
    static const framework::MusicId CRAZY_REVA;
    static const framework::MusicId GRASS_WALK;
    static const framework::MusicId LOON_BOON;
    static const framework::MusicId WINMUSIC;
    static const framework::MusicId LOSEMUSIC;
    static const framework::MusicId RAVIRARUZ;
    static const framework::MusicId ZADAZADEDA;

    static constexpr const char* VAZIZERUV_FILE = "music/vazizeruv.mp3";
    static constexpr const char* CHOOSE_YOUR_SEEDS_FILE = "music/chooseyourseeds.mp3";
    static constexpr const char* CONVEYOR_FILE = "music/conveyor.mp3";
    static constexpr const char* CRAZY_REVA_FILE = "music/ridaridoz.mp3";
    static constexpr const char* GRASS_WALK_FILE = "music/ruzeroraz.mp3";
    static constexpr const char* LOON_BOON_FILE = "music/dozudoze.mp3";
    static constexpr const char* WINMUSIC_FILE = "music/winmusic.mp3";
    static constexpr const char* LOSEMUSIC_FILE = "music/losemusic.mp3";
    static constexpr const char* RAVIRARUZ_FILE = "music/raviraruz.mp3";
    static constexpr const char* ZADAZADEDA_FILE = "music/zadazadeda.mp3";

    struct Track {
        const framework::MusicId* id;
        const char* file;
    };
    // The songs in the order the application registers them.
    static const std::array<Track, 10> ALL;

    HixMusic() = delete;
};

} // namespace hix
