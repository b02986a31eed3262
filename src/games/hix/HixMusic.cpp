#include "games/hix/HixMusic.h"

namespace hix {

const framework::MusicId HixMusic::VAZIZERUV("VAZIZERUV");
const framework::MusicId HixMusic::CHOOSE_YOUR_SEEDS("CHOOSE_YOUR_SEEDS");
const framework::MusicId HixMusic::CONVEYOR("CONVEYOR");
const framework::MusicId HixMusic::CRAZY_REVA("CRAZY_REVA");
const framework::MusicId HixMusic::GRASS_WALK("GRASS_WALK");
const framework::MusicId HixMusic::LOON_BOON("LOON_BOON");
const framework::MusicId HixMusic::WINMUSIC("WINMUSIC");
const framework::MusicId HixMusic::LOSEMUSIC("LOSEMUSIC");
const framework::MusicId HixMusic::RAVIRARUZ("RAVIRARUZ");
const framework::MusicId HixMusic::ZADAZADEDA("ZADAZADEDA");

const std::array<HixMusic::Track, 10> HixMusic::ALL = {{
    {&VAZIZERUV, VAZIZERUV_FILE},
    {&CHOOSE_YOUR_SEEDS, CHOOSE_YOUR_SEEDS_FILE},
    {&CONVEYOR, CONVEYOR_FILE},
    {&CRAZY_REVA, CRAZY_REVA_FILE},
    {&GRASS_WALK, GRASS_WALK_FILE},
    {&LOON_BOON, LOON_BOON_FILE},
    {&WINMUSIC, WINMUSIC_FILE},
    {&LOSEMUSIC, LOSEMUSIC_FILE},
    {&RAVIRARUZ, RAVIRARUZ_FILE},
    {&ZADAZADEDA, ZADAZADEDA_FILE},
}};

} // namespace hix
