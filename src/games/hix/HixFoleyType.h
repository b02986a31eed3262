#pragma once

#include <array>
#include <string_view>

#include "framework/resources/foley/FoleyType.h"

namespace hix {

// Every kind of sound effect the game plays: the sound ids one play picks from (an id listed twice
// is picked twice as often), a pitch range kept with the kind, and its flags. Game code plays these
// kinds through the foley manager, never a sound id directly.
class HixFoleyType {
public:
    static const framework::FoleyType SUN;
    static const framework::FoleyType DIGGER;
    static const framework::FoleyType SQUASH_HMM;
    static const framework::FoleyType SPLAT;
    static const framework::FoleyType THUMP;
    static const framework::FoleyType CHERRYBOMB;
    static const framework::FoleyType JUICY;
    static const framework::FoleyType SHOVEL;
    static const framework::FoleyType CHOMP;
    static const framework::FoleyType CHOMP_SOFT;
    static const framework::FoleyType FROZEN;
    static const framework::FoleyType LAWNMOWER;
    static const framework::FoleyType THROW;
    static const framework::FoleyType SPAWN_SUN;
    static const framework::FoleyType PLANT;
    static const framework::FoleyType LIMBS_POP;
    static const framework::FoleyType BIGCHOMP;
    static const framework::FoleyType SNOW_PEA_SPARKLES;
    static const framework::FoleyType DROP;
    static const framework::FoleyType USE_SHOVEL;
    static const framework::FoleyType PAUSE;
    static const framework::FoleyType HUGEWAVE;
    static const framework::FoleyType BUZZER;
    static const framework::FoleyType SEEDLIFT;
    static const framework::FoleyType ROLL_IN;
    static const framework::FoleyType GRAVEBUTTON;
    static const framework::FoleyType SIREN;
    static const framework::FoleyType GRASS_STEP;
    static const framework::FoleyType TAP;
    static const framework::FoleyType GROAN;
    static const framework::FoleyType BRAINS;
    static const framework::FoleyType BOWLINGIMPACT;
    static const framework::FoleyType ZOMBIE_FALLING;
    static const framework::FoleyType PUFF;
    static const framework::FoleyType FUME;
    static const framework::FoleyType VASE_BREAKING;
    static const framework::FoleyType SHIELD_HIT;
    static const framework::FoleyType SWING;
    static const framework::FoleyType BONK;
    static const framework::FoleyType GRAVEBUSTERCHOMP;
    static const framework::FoleyType REVERSE_EXPLOSION;
    static const framework::FoleyType PLASTIC_HIT;
    static const framework::FoleyType PLANTGROW;
    static const framework::FoleyType NEWSPAPER_RARRGH;
    static const framework::FoleyType NEWSPAPER_RIP;
    static const framework::FoleyType GRAVESTONE_RUMBLE;
    static const framework::FoleyType DIRT_RISE;
    static const framework::FoleyType EVILLAUGH;
    static const framework::FoleyType SCREAM;
    static const framework::FoleyType RIDARIDOZSHORT;
    static const framework::FoleyType RIDARIDOZLONG;
    static const framework::FoleyType RIDARIDOZEXTRALONG;
    static const framework::FoleyType RIDARIDOZCRAZY;
    static const framework::FoleyType RIDARIDOZSCREAM;
    static const framework::FoleyType RIDARIDOZSCREAM2;
    static const framework::FoleyType READYSETPLANT;
    static const framework::FoleyType AWOOGA;
    static const framework::FoleyType FINALWAVE;
    static const framework::FoleyType POLEVAULT;
    static const framework::FoleyType GULP;
    static const framework::FoleyType BOWLING;
    static const framework::FoleyType BOWLINGIMPACT2;
    static const framework::FoleyType BLEEP;

    struct Entry {
        std::string_view name;
        const framework::FoleyType* type;
    };
    // Every kind with its name: the application loads the foley manager by walking this list.
    static const std::array<Entry, 63> ALL;

    HixFoleyType() = delete;
};

} // namespace hix
