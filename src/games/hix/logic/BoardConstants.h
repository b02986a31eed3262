/*
 * Gives the lawn's code one shared set of numbers and texts for kinds, states, steps, layers and
 * timings. The struct holds only static constexpr members, so inheriting it adds names and no
 * data, and the header needs no separate definitions. Values are plain ints or string views, so
 * the compiler does not stop a constant of one group being used where another is expected. Some
 * groups depend on their numbering: advice ids index an array, tutorial steps are tested as
 * ranges, and render layers are compared by size.
 */
#pragma once

#include <string_view>

namespace hix {

// The lawn's shared enumerations, defined once. Board, GameObject (and so every lawn object),
// Challenge, GridItem, LawnMower, MessageWidget and the application inherit this record, so each
// constant reads under each of those class names with the same value (Board::SEED_PEASHOOTER,
// CPlant::RENDER_LAYER_PLANT, Coin::COIN_SUN).
struct BoardConstants {
    // The lawn.
    static constexpr int GRIDSIZEX = 9;
    static constexpr int GRIDSIZEY = 5;
    // These bounds enclose 488 by 308 pixels, which over 9 columns and 5 rows makes a cell about
    // 54 wide and 62 high.
    static constexpr int LAWN_XMIN = 25;
    static constexpr int LAWN_YMIN = 77;
    static constexpr int LAWN_XMAX = 513;
    static constexpr int LAWN_YMAX = 385;
    static constexpr int BOARD_WIDTH = 540;
    // Also the lower limit that UpdateToolTip gives the tooltip, so that it stays on the board.
    static constexpr int BOARD_HEIGHT = 405;
    static constexpr int BOARD_SHAKE_TIME = 12;
    static constexpr int LEVELS_PER_AREA = 10;
    // The backdrop is drawn this far left of the board's origin.
    static constexpr int BOARD_OFFSET = 148;
    // With the backdrop shifted 148 left, the 540-pixel board shows its columns 148 to 687, and
    // 257 more remain off to the right.
    static constexpr int BACKGROUND_IMAGE_WIDTH = 945;

    // Game modes.
    static constexpr int GAMEMODE_ADVENTURE = 0;
    static constexpr int GAMEMODE_SURVIVAL_ENDLESS_STAGE_2 = 1;
    static constexpr int GAMEMODE_SCARY_POTTER_ENDLESS = 2;

    // Seed kinds. 12 to 48 are unused: NewPlant makes a peashooter carrying such a kind.
    static constexpr int SEED_NONE = -1;
    // Kinds are not bank positions: a packet's kind is in mPacketType, while the tutorials address
    // packets by slot.
    static constexpr int SEED_PEASHOOTER = 0;
    static constexpr int SEED_SUNFLOWER = 1;
    static constexpr int SEED_CHERRYBOMB = 2;
    static constexpr int SEED_WALLNUT = 3;
    static constexpr int SEED_SQUASH = 4;
    static constexpr int SEED_SNOWPEA = 5;
    static constexpr int SEED_CHOMPER = 6;
    static constexpr int SEED_REPEATER = 7;
    static constexpr int SEED_PUFFSHROOM = 8;
    static constexpr int SEED_SUNSHROOM = 9;
    static constexpr int SEED_FUMESHROOM = 10;
    static constexpr int SEED_GRAVEBUSTER = 11;
    // This kind and the next stand apart from the run 0 to 11, so a table indexed by kind would
    // need 51 entries. kSeedToolTips stores the kind in each row instead and searches for it.
    static constexpr int SEED_LEFTPEATER = 49;
    static constexpr int SEED_EXPLODE_O_NUT = 50;

    // Zombie kinds; ZOMBIE_INVALID ends a wave's list.
    static constexpr int ZOMBIE_INVALID = -1;
    // The kinds run from 0 without gaps, which lets NUM_ZOMBIE_TYPES serve as a size or loop
    // limit. A new kind goes at the end and raises that number.
    static constexpr int ZOMBIE_NORMAL = 0;
    static constexpr int ZOMBIE_FLAG = 1;
    static constexpr int ZOMBIE_TRAFFIC_CONE = 2;
    static constexpr int ZOMBIE_POLEVAULTER = 3;
    static constexpr int ZOMBIE_PAIL = 4;
    static constexpr int ZOMBIE_NEWSPAPER = 5;
    static constexpr int ZOMBIE_DOOR = 6;
    static constexpr int ZOMBIE_FOOTBALL = 7;
    static constexpr int NUM_ZOMBIE_TYPES = 8;

    // The wave a zombie comes from, when it is not a wave of the level.
    static constexpr int ZOMBIE_WAVE_DEBUG = -1;
    // Negative, so it cannot be mistaken for a wave counted from 0. UpdateToolTip uses it to tell
    // the intro's street zombies from others.
    static constexpr int ZOMBIE_WAVE_CUTSCENE = -2;
    static constexpr int ZOMBIE_WAVE_UI = -3;
    static constexpr int ZOMBIE_WAVE_WINNER = -4;

    // Helms and shields of zombies (plants compare them too).
    static constexpr int HELMTYPE_NONE = 0;
    // Helms and shields are numbered separately and overlap: a traffic cone and a door are both 1,
    // so a value means something only together with its group.
    static constexpr int HELMTYPE_TRAFFIC_CONE = 1;
    static constexpr int HELMTYPE_PAIL = 2;
    static constexpr int HELMTYPE_FOOTBALL = 3;
    static constexpr int SHIELDTYPE_NONE = 0;
    static constexpr int SHIELDTYPE_DOOR = 1;
    static constexpr int SHIELDTYPE_NEWSPAPER = 2;

    // Damage kinds: one value per hit, compared for equality (not a bit set).
    static constexpr int DAMAGE_BYPASSES_SHIELD = 0;
    // The kinds start at 0, so a test for nonzero would miss DAMAGE_BYPASSES_SHIELD; compare with
    // the named value.
    static constexpr int DAMAGE_HITS_SHIELD_AND_BODY = 1;
    static constexpr int DAMAGE_FREEZE = 2;
    static constexpr int DAMAGE_DOESNT_CAUSE_FLASH = 3;
    static constexpr int DAMAGE_DOESNT_LEAVE_BODY = 4;

    // Projectiles.
    static constexpr int PROJECTILE_PEA = 0;
    static constexpr int PROJECTILE_SNOWPEA = 1;
    static constexpr int PROJECTILE_PUFF = 2;

    // Scenes (the board's mGameScene).
    static constexpr int SCENE_LOADING = 0;
    static constexpr int SCENE_MENU = 1;
    // UpdateToolTip treats this scene and SCENE_PLAYING differently: here the whole board can have
    // zombie tips, in play only the strip at the top has tips.
    static constexpr int SCENE_LEVEL_INTRO = 2;
    static constexpr int SCENE_PLAYING = 3;
    static constexpr int SCENE_ZOMBIES_WON = 4;
    static constexpr int SCENE_AWARD = 5;
    static constexpr int SCENE_CREDIT = 6;
    static constexpr int SCENE_CHALLENGE = 7;
    static constexpr int SCENE_CRAZY_REVA = 8;

    // What a hit test found (HitResult::mObjectType).
    static constexpr int OBJECT_TYPE_NONE = 0;
    // The type also tells what HitResult::mObject points to, so it must be checked before the
    // pointer is cast, as UpdateToolTip does for seed packets.
    static constexpr int OBJECT_TYPE_PLANT = 1;
    static constexpr int OBJECT_TYPE_PROJECTILE = 2;
    static constexpr int OBJECT_TYPE_COIN = 3;
    static constexpr int OBJECT_TYPE_SEEDPACKET = 4;
    static constexpr int OBJECT_TYPE_SHOVEL = 5;
    static constexpr int OBJECT_TYPE_SCARY_POT = 6;
    static constexpr int OBJECT_TYPE_MENU_BUTTON = 7;

    // What the cursor holds.
    static constexpr int CURSOR_TYPE_NORMAL = 0;
    static constexpr int CURSOR_TYPE_PLANT_FROM_BANK = 1;
    static constexpr int CURSOR_TYPE_PLANT_FROM_USABLE_COIN = 2;
    // While this is held, DrawShovel leaves the shovel out of its holder.
    static constexpr int CURSOR_TYPE_SHOVEL = 3;
    static constexpr int CURSOR_TYPE_HAMMER = 4;

    // Cells, rows and grid items.
    static constexpr int GRIDSQUARE_NONE = 0;
    static constexpr int GRIDSQUARE_GRASS = 1;
    static constexpr int GRIDSQUARE_DIRT = 2;
    static constexpr int PLANTROW_NORMAL = 0;
    static constexpr int PLANTROW_DIRT = 1;
    static constexpr int GRIDITEM_NONE = 0;
    // An item has a kind from this group and a state from the next. State 1 belongs to gravestones
    // and 3 to 5 to vases; 2 has no name.
    static constexpr int GRIDITEM_GRAVESTONE = 1;
    static constexpr int GRIDITEM_SCARY_POT = 2;
    static constexpr int GRIDITEM_STATE_NORMAL = 0;
    static constexpr int GRIDITEM_STATE_GRAVESTONE_SPECIAL = 1;
    static constexpr int GRIDITEM_STATE_SCARY_POT_QUESTION = 3;
    static constexpr int GRIDITEM_STATE_SCARY_POT_LEAF = 4;
    static constexpr int GRIDITEM_STATE_SCARY_POT_ZOMBIE = 5;

    // Vase contents.
    static constexpr int SCARYPOT_NONE = 0;
    // Says what a vase holds, separately from the GRIDITEM_STATE values that describe the vase
    // itself.
    static constexpr int SCARYPOT_SEED = 1;
    static constexpr int SCARYPOT_ZOMBIE = 2;
    static constexpr int SCARYPOT_SUN = 3;
    static constexpr int SCARYPOT_DYNAMITE = 4;

    // Lawn backdrops.
    static constexpr int BACKGROUND_1_DAY = 0;
    static constexpr int BACKGROUND_2_NIGHT = 1;

    // Plant animation families.
    static constexpr int REANIM_NONE = -1;
    // Numbered independently of the seed kinds: the wall-nut is 1 here and 3 as a seed, so a seed
    // kind cannot be used directly as a family.
    static constexpr int REANIM_PEASHOOTER = 0;
    static constexpr int REANIM_WALLNUT = 1;
    static constexpr int REANIM_SUNFLOWER = 2;
    static constexpr int REANIM_CHERRYBOMB = 3;
    static constexpr int REANIM_SQUASH = 4;

    // Coin kinds and motions are texts.
    static constexpr std::string_view COIN_SUN = "sun";
    // Compared as whole texts, so spacing counts: this one has a space, while "finalseedpacket"
    // has none. Using the constants avoids mismatches.
    static constexpr std::string_view COIN_SMALLSUN = "small sun";
    static constexpr std::string_view COIN_FINAL_SEED_PACKET = "finalseedpacket";
    static constexpr std::string_view COIN_SHOVEL = "shovel";
    static constexpr std::string_view COIN_NOTE = "note";
    static constexpr std::string_view COIN_USABLE_SEED_PACKET = "usableseedpacket";
    static constexpr std::string_view COIN_DYNAMITE = "dynamite";
    static constexpr std::string_view COIN_NONE = "none";
    static constexpr std::string_view COIN_MOTION_FROM_SKY = "from sky";
    static constexpr std::string_view COIN_MOTION_FROM_SKY_SLOW = "from sky slow";
    static constexpr std::string_view COIN_MOTION_FROM_PLANT = "from plant";
    // The motion spawnAwardCheat gives its award. It is a motion, not a kind, despite the similar
    // prefix.
    static constexpr std::string_view COIN_MOTION_COIN = "coin";

    // Planting results (CanPlantAt) are texts too.
    static constexpr std::string_view PLANTING_OK = "ok";
    // Callers should compare with these constants: the wording does not always follow the name, as
    // with "not on graves" for PLANTING_NOT_ON_GRAVE.
    static constexpr std::string_view PLANTING_NOT_HERE = "not here";
    static constexpr std::string_view PLANTING_ONLY_ON_GRAVES = "only on graves";
    static constexpr std::string_view PLANTING_NOT_ON_GRAVE = "not on graves";
    static constexpr std::string_view PLANTING_NOT_PASSED_LINE = "not passed line";

    // Render depths. An entry's depth is fixed when it is added; equal depths keep the order added.
    static constexpr int RENDER_LAYER_UI_BOTTOM = 100000;
    // Main layers are 100000 apart, which leaves room for sublayers and row offsets without
    // reaching the next layer.
    static constexpr int RENDER_LAYER_GROUND = 200000;
    static constexpr int RENDER_LAYER_LAWN = 300000;
    static constexpr int RENDER_LAYER_TOP = 400000;
    static constexpr int RENDER_LAYER_FOG = 500000;
    static constexpr int RENDER_LAYER_COIN_BANK = 600000;
    static constexpr int RENDER_LAYER_UI_TOP = 700000;
    static constexpr int RENDER_LAYER_ABOVE_UI = 800000;
    static constexpr int RENDER_LAYER_SCREEN_FADE = 900000;
    // The lawn's sublayers run from 301000 for gravestones to 307000 for particles, all below
    // RENDER_LAYER_TOP at 400000, where the tutorial arrow is added.
    static constexpr int RENDER_LAYER_GRAVE_STONE = RENDER_LAYER_LAWN + 1000;
    static constexpr int RENDER_LAYER_PLANT = RENDER_LAYER_LAWN + 2000;
    // A zombie adds its row; a row's mower adds the row plus 1.
    static constexpr int RENDER_LAYER_ZOMBIE = RENDER_LAYER_LAWN + 3000;
    // A zombie in row 4 has depth 303004, so the gap of 2000 keeps every row's zombies apart from
    // projectiles at 305000.
    static constexpr int RENDER_LAYER_PROJECTILE = RENDER_LAYER_LAWN + 5000;
    static constexpr int RENDER_LAYER_LAWN_MOWER = RENDER_LAYER_LAWN + 6000;
    static constexpr int RENDER_LAYER_PARTICLE = RENDER_LAYER_LAWN + 7000;

    // Message styles of the advice box.
    static constexpr int MESSAGE_STYLE_OFF = -1;
    static constexpr int MESSAGE_STYLE_TUTORIAL_LEVEL1 = 0;
    // The tutorials use the STAY styles for instructions that wait for the player, and take them
    // down by a later message or ClearAdvice. The plain styles go with passing remarks.
    static constexpr int MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY = 1;
    static constexpr int MESSAGE_STYLE_TUTORIAL_LEVEL2 = 2;
    static constexpr int MESSAGE_STYLE_TUTORIAL_LATER = 3;
    static constexpr int MESSAGE_STYLE_TUTORIAL_LATER_STAY = 4;
    static constexpr int MESSAGE_STYLE_HINT_LONG = 5;
    static constexpr int MESSAGE_STYLE_HINT_FAST = 6;
    static constexpr int MESSAGE_STYLE_HINT_STAY = 7;
    static constexpr int MESSAGE_STYLE_HINT_TALL_FAST = 8;
    static constexpr int MESSAGE_STYLE_HINT_TALL_UNLOCKMESSAGE = 9;
    static constexpr int MESSAGE_STYLE_HINT_TALL_LONG = 10;
    static constexpr int MESSAGE_STYLE_BIG_MIDDLE = 11;
    static constexpr int MESSAGE_STYLE_BIG_MIDDLE_FAST = 12;
    static constexpr int MESSAGE_STYLE_HOUSE_NAME = 13;
    static constexpr int MESSAGE_STYLE_HUGE_WAVE = 14;

    // Advice ids; each but ADVICE_NONE shows at most once per level.
    static constexpr int ADVICE_NONE = -1;
    // From 0 upwards an id is an index into the board's mHelpDisplayed, so two advices sharing a
    // number would block each other.
    static constexpr int ADVICE_CLICK_ON_SUN = 0;
    static constexpr int ADVICE_CLICKED_ON_SUN = 1;
    static constexpr int ADVICE_CLICKED_ON_COIN = 2;
    static constexpr int ADVICE_SEED_REFRESH = 3;
    static constexpr int ADVICE_CANT_AFFORD_PLANT = 4;
    static constexpr int ADVICE_PLANT_SUNFLOWER5 = 5;
    static constexpr int ADVICE_HUGE_WAVE = 6;
    static constexpr int ADVICE_CLICK_TO_CONTINUE = 7;
    static constexpr int ADVICE_SURVIVE_FLAGS = 8;
    static constexpr int ADVICE_UNLOCKED_MODE = 9;
    static constexpr int ADVICE_PEASHOOTER_DIED = 10;
    static constexpr int ADVICE_PLANT_NOT_ON_GRAVE = 11;
    static constexpr int ADVICE_PLANT_GRAVEBUSTERS_ON_GRAVES = 12;
    static constexpr int ADVICE_PLANT_NOT_PASSED_LINE = 13;
    // The bound DisplayAdvice checks before indexing, not a count of the names above: the highest
    // is 13, so 14 to 16 are free. A new id must stay below it.
    static constexpr int NUM_ADVICE_IDS = 17;

    // Tutorial steps.
    static constexpr int TUTORIAL_OFF = 0;
    // Steps of one tutorial are consecutive because UpdateTutorial tests them as ranges: 5 to 7
    // for level 2 and 9 to 11 for more sun. A step inserted elsewhere or renumbered would miss its
    // reminders.
    static constexpr int TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER = 1;
    static constexpr int TUTORIAL_LEVEL_1_PLANT_PEASHOOTER = 2;
    static constexpr int TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER = 3;
    static constexpr int TUTORIAL_LEVEL_1_COMPLETED = 4;
    static constexpr int TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER = 5;
    static constexpr int TUTORIAL_LEVEL_2_PLANT_SUNFLOWER = 6;
    static constexpr int TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER = 7;
    static constexpr int TUTORIAL_LEVEL_2_COMPLETED = 8;
    // Entered by UpdateTutorial itself, on levels 3, 4, 6 and 7, when sunflowers are few.
    static constexpr int TUTORIAL_MORESUN_PICK_UP_SUNFLOWER = 9;
    static constexpr int TUTORIAL_MORESUN_PLANT_SUNFLOWER = 10;
    static constexpr int TUTORIAL_MORESUN_REFRESH_SUNFLOWER = 11;
    static constexpr int TUTORIAL_MORESUN_COMPLETED = 12;
    static constexpr int TUTORIAL_SHOVEL_PICKUP = 13;
    static constexpr int TUTORIAL_SHOVEL_DIG = 14;
    static constexpr int TUTORIAL_SHOVEL_KEEP_DIGGING = 15;
    // Clears the last shovel message on entry and lies outside IsInShovelTutorial's steps.
    static constexpr int TUTORIAL_SHOVEL_COMPLETED = 16;

    // Waves.
    static constexpr int ZOMBIE_COUNTDOWN = 2500;
    static constexpr int ZOMBIE_COUNTDOWN_FIRST_WAVE = 1800;
    static constexpr int ZOMBIE_COUNTDOWN_RANGE = 600;
    static constexpr int ZOMBIE_COUNTDOWN_BEFORE_FLAG = 4500;
    static constexpr int ZOMBIE_COUNTDOWN_BEFORE_REPICK = 5500;
    // Not a floor for every write to the countdown: the level 1 tutorial sets 100 and
    // spawnWaveCheat sets 6.
    static constexpr int ZOMBIE_COUNTDOWN_MIN = 400;
    static constexpr int MAX_ZOMBIE_WAVES = 100;
    // Together with MAX_ZOMBIE_WAVES this allows for at most 100 * 50 = 5000 zombie entries in a
    // level.
    static constexpr int MAX_ZOMBIES_IN_WAVE = 50;

    // Sky sun.
    static constexpr int SUN_COUNTDOWN = 425;
    // The level 1 tutorial bypasses these figures and writes 200 straight into mSunCountDown.
    static constexpr int SUN_COUNTDOWN_RANGE = 275;
    static constexpr int SUN_COUNTDOWN_MAX = 950;

    // Progress meter.
    static constexpr int FLAG_RAISE_TIME = 100;
    static constexpr int PROGRESS_METER_COUNTER = 100;

    // The states of the special rules.
    static constexpr int STATECHALLENGE_NORMAL = 0;
    static constexpr int STATECHALLENGE_SCARY_POTTER_MALLETING = 1;
};

} // namespace hix
