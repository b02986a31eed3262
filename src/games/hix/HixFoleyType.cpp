#include "games/hix/HixFoleyType.h"

#include "games/hix/resources/HixSounds.h"

namespace hix {

const framework::FoleyType HixFoleyType::SUN(10,
                                             {HixSounds::SOUND_POINTS1, HixSounds::SOUND_POINTS2,
                                              HixSounds::SOUND_POINTS3, HixSounds::SOUND_POINTS4,
                                              HixSounds::SOUND_POINTS5},
                                             framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::DIGGER(0, {HixSounds::SOUND_DIGGER_ZOMBIE},
                                                framework::FoleyFlags(framework::FoleyFlags::LOOP |
                                                                      framework::FoleyFlags::ONE_AT_A_TIME |
                                                                      framework::FoleyFlags::MUTE_ON_PAUSE));
const framework::FoleyType HixFoleyType::SQUASH_HMM(2,
                                                    {HixSounds::SOUND_SQUASH_HMM, HixSounds::SOUND_SQUASH_HMM,
                                                     HixSounds::SOUND_SQUASH_HMM2},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType
    HixFoleyType::SPLAT(10, {HixSounds::SOUND_SPLAT, HixSounds::SOUND_SPLAT2, HixSounds::SOUND_SPLAT3},
                        framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::THUMP(2, {HixSounds::SOUND_GARGANTUAR_THUMP},
                                               framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::CHERRYBOMB(0, {HixSounds::SOUND_CHERRYBOMB},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::JUICY(2, {HixSounds::SOUND_JUICY}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SHOVEL(5, {HixSounds::SOUND_SHOVEL}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::CHOMP(0, {HixSounds::SOUND_CHOMP, HixSounds::SOUND_CHOMP2},
                                               framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::CHOMP_SOFT(4, {HixSounds::SOUND_CHOMPSOFT},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::FROZEN(0, {HixSounds::SOUND_FROZEN}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::LAWNMOWER(10, {HixSounds::SOUND_LAWNMOWER},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType
    HixFoleyType::THROW(10, {HixSounds::SOUND_THROW1, HixSounds::SOUND_THROW2, HixSounds::SOUND_THROW3},
                        framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SPAWN_SUN(10, {HixSounds::SOUND_THROW1},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::PLANT(0, {HixSounds::SOUND_PLANT, HixSounds::SOUND_PLANT2},
                                               framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::LIMBS_POP(10,
                                                   {HixSounds::SOUND_LIMBS_POP1, HixSounds::SOUND_LIMBS_POP2,
                                                    HixSounds::SOUND_LIMBS_POP3, HixSounds::SOUND_LIMBS_POP4,
                                                    HixSounds::SOUND_LIMBS_POP5},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BIGCHOMP(-2, {HixSounds::SOUND_BIGCHOMP},
                                                  framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SNOW_PEA_SPARKLES(10, {HixSounds::SOUND_SNOW_PEA_SPARKLES},
                                                           framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::DROP(0, {HixSounds::SOUND_TAP2}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::USE_SHOVEL(0, {HixSounds::SOUND_PLANT2},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::PAUSE(0, {HixSounds::SOUND_PAUSE}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::HUGEWAVE(0, {HixSounds::SOUND_HUGEWAVE},
                                                  framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BUZZER(0, {HixSounds::SOUND_BUZZER}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SEEDLIFT(0, {HixSounds::SOUND_SEEDLIFT},
                                                  framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::ROLL_IN(0, {HixSounds::SOUND_ROLL_IN}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::GRAVEBUTTON(0, {HixSounds::SOUND_GRAVEBUTTON},
                                                     framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SIREN(0, {HixSounds::SOUND_SIREN}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::GRASS_STEP(0, {HixSounds::SOUND_GRASSSTEP},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::TAP(0, {HixSounds::SOUND_TAP}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::GROAN(0,
                                               {HixSounds::SOUND_GROAN, HixSounds::SOUND_GROAN2,
                                                HixSounds::SOUND_GROAN3, HixSounds::SOUND_GROAN4,
                                                HixSounds::SOUND_GROAN5, HixSounds::SOUND_GROAN6},
                                               framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BRAINS(0,
                                                {HixSounds::SOUND_GROAN, HixSounds::SOUND_GROAN2,
                                                 HixSounds::SOUND_GROAN3, HixSounds::SOUND_GROAN4,
                                                 HixSounds::SOUND_GROAN5, HixSounds::SOUND_GROAN6},
                                                framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BOWLINGIMPACT(-3, {HixSounds::SOUND_BOWLINGIMPACT},
                                                       framework::FoleyFlags::NONE);
const framework::FoleyType
    HixFoleyType::ZOMBIE_FALLING(10, {HixSounds::SOUND_ZOMBIE_FALLING_1, HixSounds::SOUND_ZOMBIE_FALLING_2},
                                 framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::PUFF(10, {HixSounds::SOUND_PUFF}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::FUME(10, {HixSounds::SOUND_FUME}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::VASE_BREAKING(-5, {HixSounds::SOUND_VASE_BREAKING},
                                                       framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SHIELD_HIT(10,
                                                    {HixSounds::SOUND_SHIELDHIT, HixSounds::SOUND_SHIELDHIT2},
                                                    framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SWING(2, {HixSounds::SOUND_SWING}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BONK(2, {HixSounds::SOUND_BONK}, framework::FoleyFlags::NONE);
const framework::FoleyType
    HixFoleyType::GRAVEBUSTERCHOMP(0, {HixSounds::SOUND_GRAVEBUSTERCHOMP},
                                   framework::FoleyFlags(framework::FoleyFlags::MUTE_ON_PAUSE));
const framework::FoleyType HixFoleyType::REVERSE_EXPLOSION(0, {HixSounds::SOUND_REVERSE_EXPLOSION},
                                                           framework::FoleyFlags::NONE);
const framework::FoleyType
    HixFoleyType::PLASTIC_HIT(5, {HixSounds::SOUND_PLASTICHIT, HixSounds::SOUND_PLASTICHIT2},
                              framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::PLANTGROW(-2, {HixSounds::SOUND_PLANTGROW},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::NEWSPAPER_RARRGH(-2,
                                                          {HixSounds::SOUND_NEWSPAPER_RARRGH,
                                                           HixSounds::SOUND_NEWSPAPER_RARRGH2,
                                                           HixSounds::SOUND_NEWSPAPER_RARRGH2},
                                                          framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::NEWSPAPER_RIP(-2, {HixSounds::SOUND_NEWSPAPER_RIP},
                                                       framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::GRAVESTONE_RUMBLE(10, {HixSounds::SOUND_GRAVESTONE_RUMBLE},
                                                           framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::DIRT_RISE(5, {HixSounds::SOUND_DIRT_RISE},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::EVILLAUGH(5, {HixSounds::SOUND_EVILLAUGH},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::SCREAM(0, {HixSounds::SOUND_SCREAM}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::RIDARIDOZSHORT(
    0, {HixSounds::SOUND_RIDARIDOZSHORT1, HixSounds::SOUND_RIDARIDOZSHORT2, HixSounds::SOUND_RIDARIDOZSHORT3},
    framework::FoleyFlags(framework::FoleyFlags::DONT_REPEAT));
const framework::FoleyType HixFoleyType::RIDARIDOZLONG(
    0, {HixSounds::SOUND_RIDARIDOZLONG1, HixSounds::SOUND_RIDARIDOZLONG2, HixSounds::SOUND_RIDARIDOZLONG3},
    framework::FoleyFlags(framework::FoleyFlags::DONT_REPEAT));
const framework::FoleyType HixFoleyType::RIDARIDOZEXTRALONG(
    0,
    {HixSounds::SOUND_RIDARIDOZEXTRALONG1, HixSounds::SOUND_RIDARIDOZEXTRALONG2,
     HixSounds::SOUND_RIDARIDOZEXTRALONG3},
    framework::FoleyFlags(framework::FoleyFlags::DONT_REPEAT));
const framework::FoleyType HixFoleyType::RIDARIDOZCRAZY(0, {HixSounds::SOUND_RIDARIDOZCRAZY},
                                                        framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::RIDARIDOZSCREAM(0, {HixSounds::SOUND_RIDARIDOZSCREAM},
                                                         framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::RIDARIDOZSCREAM2(0, {HixSounds::SOUND_RIDARIDOZSCREAM2},
                                                          framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::READYSETPLANT(0, {HixSounds::SOUND_READYSETPLANT},
                                                       framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::AWOOGA(0, {HixSounds::SOUND_AWOOGA}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::FINALWAVE(0, {HixSounds::SOUND_FINALWAVE},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::POLEVAULT(0, {HixSounds::SOUND_POLEVAULT},
                                                   framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::GULP(0, {HixSounds::SOUND_GULP}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BOWLING(0, {HixSounds::SOUND_BOWLING}, framework::FoleyFlags::NONE);
const framework::FoleyType HixFoleyType::BOWLINGIMPACT2(0, {HixSounds::SOUND_BOWLINGIMPACT2},
                                                        framework::FoleyFlags::NONE);
// The main menu plays this kind whenever the pointer enters one of its buttons.
const framework::FoleyType HixFoleyType::BLEEP(0, {HixSounds::SOUND_BLEEP}, framework::FoleyFlags::NONE);

const std::array<HixFoleyType::Entry, 63> HixFoleyType::ALL = {{
    {"SUN", &SUN},
    {"DIGGER", &DIGGER},
    {"SQUASH_HMM", &SQUASH_HMM},
    {"SPLAT", &SPLAT},
    {"THUMP", &THUMP},
    {"CHERRYBOMB", &CHERRYBOMB},
    {"JUICY", &JUICY},
    {"SHOVEL", &SHOVEL},
    {"CHOMP", &CHOMP},
    {"CHOMP_SOFT", &CHOMP_SOFT},
    {"FROZEN", &FROZEN},
    {"LAWNMOWER", &LAWNMOWER},
    {"THROW", &THROW},
    {"SPAWN_SUN", &SPAWN_SUN},
    {"PLANT", &PLANT},
    {"LIMBS_POP", &LIMBS_POP},
    {"BIGCHOMP", &BIGCHOMP},
    {"SNOW_PEA_SPARKLES", &SNOW_PEA_SPARKLES},
    {"DROP", &DROP},
    {"USE_SHOVEL", &USE_SHOVEL},
    {"PAUSE", &PAUSE},
    {"HUGEWAVE", &HUGEWAVE},
    {"BUZZER", &BUZZER},
    {"SEEDLIFT", &SEEDLIFT},
    {"ROLL_IN", &ROLL_IN},
    {"GRAVEBUTTON", &GRAVEBUTTON},
    {"SIREN", &SIREN},
    {"GRASS_STEP", &GRASS_STEP},
    {"TAP", &TAP},
    {"GROAN", &GROAN},
    {"BRAINS", &BRAINS},
    {"BOWLINGIMPACT", &BOWLINGIMPACT},
    {"ZOMBIE_FALLING", &ZOMBIE_FALLING},
    {"PUFF", &PUFF},
    {"FUME", &FUME},
    {"VASE_BREAKING", &VASE_BREAKING},
    {"SHIELD_HIT", &SHIELD_HIT},
    {"SWING", &SWING},
    {"BONK", &BONK},
    {"GRAVEBUSTERCHOMP", &GRAVEBUSTERCHOMP},
    {"REVERSE_EXPLOSION", &REVERSE_EXPLOSION},
    {"PLASTIC_HIT", &PLASTIC_HIT},
    {"PLANTGROW", &PLANTGROW},
    {"NEWSPAPER_RARRGH", &NEWSPAPER_RARRGH},
    {"NEWSPAPER_RIP", &NEWSPAPER_RIP},
    {"GRAVESTONE_RUMBLE", &GRAVESTONE_RUMBLE},
    {"DIRT_RISE", &DIRT_RISE},
    {"EVILLAUGH", &EVILLAUGH},
    {"SCREAM", &SCREAM},
    {"RIDARIDOZSHORT", &RIDARIDOZSHORT},
    {"RIDARIDOZLONG", &RIDARIDOZLONG},
    {"RIDARIDOZEXTRALONG", &RIDARIDOZEXTRALONG},
    {"RIDARIDOZCRAZY", &RIDARIDOZCRAZY},
    {"RIDARIDOZSCREAM", &RIDARIDOZSCREAM},
    {"RIDARIDOZSCREAM2", &RIDARIDOZSCREAM2},
    {"READYSETPLANT", &READYSETPLANT},
    {"AWOOGA", &AWOOGA},
    {"FINALWAVE", &FINALWAVE},
    {"POLEVAULT", &POLEVAULT},
    {"GULP", &GULP},
    {"BOWLING", &BOWLING},
    {"BOWLINGIMPACT2", &BOWLINGIMPACT2},
    {"BLEEP", &BLEEP},
}};

} // namespace hix
