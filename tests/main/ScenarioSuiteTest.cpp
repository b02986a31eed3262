// The scenario suite: one scenario per mode and per special level. Each runs hix-headless on the
// built game folder (cheats on) and talks to it through a pipe, line by line, so that it can wait
// for a state and act on what a probe shows (a coin's place, a zombie's row); the fixed parts of
// the scripts are the files in tests/main/scenarios/. Each checks the page's calls and the probed
// state at the scenario's key points.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The game's own numbers that the scenarios name.
constexpr int SEED_PEASHOOTER = 0;
constexpr int SEED_SUNFLOWER = 1;
constexpr int SEED_CHERRYBOMB = 2;
constexpr int SEED_WALLNUT = 3;
constexpr int SEED_SQUASH = 4;
constexpr int SEED_SNOWPEA = 5;
constexpr int SEED_CHOMPER = 6;
constexpr int SEED_REPEATER = 7;
constexpr int SEED_PUFFSHROOM = 8;
constexpr int ZOMBIE_NORMAL = 0;
constexpr int ZOMBIE_FLAG = 1;
constexpr int ZOMBIE_TRAFFIC_CONE = 2;
constexpr int ZOMBIE_PAIL = 4;
constexpr int GRIDITEM_GRAVESTONE = 1;
constexpr int GRIDITEM_SCARY_POT = 2;
constexpr int SCENE_LEVEL_INTRO = 2;
constexpr int SCENE_PLAYING = 3;
constexpr int SCENE_CRAZY_REVA = 8;
constexpr int CURSOR_TYPE_NORMAL = 0;
constexpr int CURSOR_TYPE_SHOVEL = 3;
constexpr int TUTORIAL_OFF = 0;
constexpr int TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER = 1;
constexpr int TUTORIAL_LEVEL_1_PLANT_PEASHOOTER = 2;
constexpr int TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER = 3;
constexpr int TUTORIAL_LEVEL_1_COMPLETED = 4;
constexpr int TUTORIAL_SHOVEL_PICKUP = 13;
constexpr int TUTORIAL_SHOVEL_DIG = 14;
constexpr int TUTORIAL_SHOVEL_KEEP_DIGGING = 15;
constexpr int TUTORIAL_SHOVEL_COMPLETED = 16;

// Lawn geometry: column c's left pixel is 25 + 54c, row r's top pixel 77 + 67r.
int cellLeft(int col) {
    return 25 + 54 * col;
}
int cellX(int col) {
    return cellLeft(col) + 27;
}
int cellY(int row) {
    return 77 + 67 * row + 33;
}
// The column under a zombie's body: its x is its picture's left, the body stands about 30 px in.
int zombieCol(double x) {
    return std::clamp(static_cast<int>((x + 30 - 25) / 54), 0, 8);
}
// The first packets of the bank: the top bar's first slot, and the conveyor belt's first slot.
constexpr int BANK_SLOT_X = 94;
constexpr int BANK_SLOT_STEP = 54;
constexpr int BANK_Y = 36;
constexpr int BELT_SLOT_X = 28;
constexpr int BELT_Y = 30;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string scenarioText(const std::string& name, const fs::path& dir) {
    std::string script = readText(fs::path(HIX_SOURCE_DIR) / "tests/main/scenarios" / name);
    EXPECT_FALSE(script.empty()) << name;
    for (size_t at; (at = script.find("@DIR@")) != std::string::npos;) {
        script.replace(at, 5, dir.string());
    }
    return script;
}

// The text of a key of the game's strings file ("[KEY]" lines, each followed by its text).
std::string translate(const fs::path& game, const std::string& key) {
    std::istringstream in(readText(game / "properties/externalStrings.txt"));
    std::string text;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with("[")) {
            if (found) {
                break;
            }
            found = line == key;
        } else if (found) {
            text += (text.empty() ? "" : "\n") + line;
        }
    }
    EXPECT_TRUE(found) << key;
    return text;
}

int count(const Json& list, const std::function<bool(const Json&)>& pick) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), pick));
}

std::vector<int> bankSeeds(const Json& probe) {
    std::vector<int> seeds;
    for (const Json& slot : probe["bank"]) {
        seeds.push_back(slot["seed"].get<int>());
    }
    return seeds;
}

std::vector<Json> liveZombies(const Json& probe) {
    std::vector<Json> zombies;
    for (const Json& zombie : probe["zombies"]) {
        if (!zombie["dead"].get<bool>()) {
            zombies.push_back(zombie);
        }
    }
    return zombies;
}

std::set<std::pair<int, int>> cells(const Json& list, int type = -1) {
    std::set<std::pair<int, int>> result;
    for (const Json& item : list) {
        if (type < 0 || item["type"] == type) {
            result.insert({item["col"].get<int>(), item["row"].get<int>()});
        }
    }
    return result;
}

// One run of hix-headless, its script fed through a pipe; what it prints besides the probes is
// kept as its transcript.
class Game {
public:
    Game(const fs::path& data, const std::string& options) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        std::vector<std::string> args = {(fs::path(HIX_BINARY_DIR) / "game/hix-headless").string(), "--data",
                                         data.string(), "--draw", "shots"};
        std::istringstream words(options);
        for (std::string word; words >> word;) {
            args.push_back(word);
        }
        args.insert(args.end(), {"--script", "-"});
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        int spawned = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        mIn = fdopen(in[1], "w");
        mOut = fdopen(out[0], "r");
        if (spawned != 0) {
            mPid = -1;
            ADD_FAILURE() << "cannot start " << args[0];
        }
    }
    ~Game() { finish(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void send(const std::string& text) {
        if (!mIn) {
            return;
        }
        fputs(text.c_str(), mIn);
        if (text.empty() || text.back() != '\n') {
            fputc('\n', mIn);
        }
        fflush(mIn);
        mTicks += ticksIn(text);
    }
    void run(int ticks) { send("run " + std::to_string(ticks)); }
    void click(int x, int y) { send("click " + std::to_string(x) + " " + std::to_string(y)); }
    // A key pressed and released, as a player types it.
    void type(int code, int character = 0) {
        send("key " + std::to_string(code) + " " + std::to_string(character) + "\nkeyup " +
             std::to_string(code));
    }
    Json probe() {
        send("probe");
        return readProbe();
    }
    // Sends a scenario file; gives the probes it printed.
    std::vector<Json> script(const std::string& name, const fs::path& dir) {
        const std::string text = scenarioText(name, dir);
        send(text);
        std::vector<Json> probes;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line == "probe") {
                probes.push_back(readProbe());
            }
        }
        return probes;
    }
    // Steps the game until the probe satisfies done (or maxTicks pass); each probe is handed to
    // act first, which may send input. Gives the last probe.
    Json until(const std::function<bool(const Json&)>& done, int maxTicks, int step = 10,
               const std::function<void(const Json&)>& act = nullptr) {
        Json state = probe();
        for (int ticks = 0; !state.is_null() && !done(state) && ticks < maxTicks; ticks += step) {
            if (act) {
                act(state);
            }
            run(step);
            state = probe();
        }
        return state;
    }
    Json untilState(const std::string& id, int maxTicks, int step = 10) {
        return until([&id](const Json& p) { return p["state"] == id; }, maxTicks, step);
    }
    // Ticks sent so far.
    int ticks() const { return mTicks; }
    // Reads what the program has printed for the lines sent so far.
    void sync() { probe(); }
    // The calls to the page printed for the lines sent so far, from the given place of the
    // transcript on, by name ("" for all but the load broadcasts: a game begun with --start skips
    // the title's session start, so they go on through play).
    std::vector<std::string> calls(const std::string& name = "", size_t from = 0) {
        sync();
        std::vector<std::string> result;
        std::istringstream lines(mTranscript.substr(std::min(from, mTranscript.size())));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("call " + name) &&
                (!name.empty() || !line.starts_with("call LoadBroadcast"))) {
                result.push_back(line);
            }
        }
        return result;
    }
    const std::string& transcript() const { return mTranscript; }
    // Where the transcript stands once the lines sent so far have been answered.
    size_t mark() {
        sync();
        return mTranscript.size();
    }
    // Ends the script; gives the program's exit status.
    int finish() {
        if (mIn) {
            fclose(mIn);
            mIn = nullptr;
        }
        if (mOut) {
            while (readLine()) {
            }
            fclose(mOut);
            mOut = nullptr;
        }
        if (mPid > 0) {
            int status = 0;
            waitpid(mPid, &status, 0);
            mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            mPid = -1;
        }
        return mStatus;
    }

private:
    static int ticksIn(const std::string& text) {
        int ticks = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("run ")) {
                ticks += std::stoi(line.substr(4));
            }
        }
        return ticks;
    }
    bool readLine() {
        char* line = nullptr;
        size_t capacity = 0;
        ssize_t length = mOut ? getline(&line, &capacity, mOut) : -1;
        if (length > 0) {
            mLast.assign(line, static_cast<size_t>(length));
            if (mLast.back() == '\n') {
                mLast.pop_back();
            }
            // The loading lines say nothing the scenarios check, and the probes are handed out
            // one by one: the transcript keeps what a failure should show.
            if (!mLast.starts_with("[Loading]") && !mLast.starts_with("probe ")) {
                mTranscript += mLast + "\n";
            }
        }
        free(line);
        return length > 0;
    }
    Json readProbe() {
        while (readLine()) {
            if (mLast.starts_with("probe ")) {
                return Json::parse(mLast.substr(6));
            }
        }
        ADD_FAILURE() << "the program ended before its probe:\n" << mTranscript;
        return Json();
    }

    pid_t mPid = -1;
    FILE* mIn = nullptr;
    FILE* mOut = nullptr;
    std::string mLast;
    std::string mTranscript;
    int mTicks = 0;
    int mStatus = -1;
};

class Scenario : public ::testing::Test {
protected:
    static inline fs::path root;
    static inline fs::path game;

    // The built game folder with the cheats switched on: links to its files, a data.xml of its own.
    static void SetUpTestSuite() {
        std::signal(SIGPIPE, SIG_IGN);
        root = fs::temp_directory_path() / ("hix-scenarios-" + std::to_string(::getpid()));
        game = root / "game";
        fs::remove_all(root);
        fs::create_directories(game);
        const fs::path built = fs::path(HIX_BINARY_DIR) / "game";
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() != "data.xml") {
                fs::create_symlink(entry.path(), game / entry.path().filename());
            }
        }
        std::string xml = readText(built / "data.xml");
        const std::string off = "<cheats>\n        <enabled>false</enabled>";
        const size_t at = xml.find(off);
        ASSERT_NE(at, std::string::npos);
        xml.replace(at, off.size(), "<cheats>\n        <enabled>true</enabled>");
        std::ofstream(game / "data.xml") << xml;
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    // Every scenario ends with the program's clean exit and no error logged.
    static void expectCleanEnd(Game& run) {
        EXPECT_EQ(run.finish(), 0) << run.transcript();
        EXPECT_EQ(run.transcript().find("[ERROR]"), std::string::npos) << run.transcript();
    }
};

// The lead-in as (state, probes in it), one probe per tick, until the state stop is reached.
std::vector<std::pair<std::string, int>> leadIn(Game& run, const std::string& stop, int maxTicks) {
    std::vector<std::pair<std::string, int>> chain;
    for (int tick = 0; tick < maxTicks; ++tick) {
        run.run(1);
        Json probe = run.probe();
        if (probe.is_null()) {
            break;
        }
        const std::string state = probe["state"];
        if (chain.empty() || chain.back().first != state) {
            chain.push_back({state, 0});
        }
        ++chain.back().second;
        if (state == stop) {
            break;
        }
    }
    return chain;
}

// Plants a cherry bomb from the given bank slot on every zombie that walks the lawn, with the
// free-planting cheat on; a cell is bombed again only after the last blast there.
class Bomber {
public:
    Bomber(Game& run, int slot) : mRun(run), mSlot(slot) {}
    // Acts every 10th tick.
    void operator()(const Json& p) {
        if (mRun.ticks() % 10 != 0) {
            return;
        }
        std::set<std::pair<int, int>> taken = cells(p["gridItems"]);
        for (const auto& cell : cells(p["plants"])) {
            taken.insert(cell);
        }
        for (const Json& zombie : liveZombies(p)) {
            if (zombie["x"].get<double>() > 500) {
                continue;
            }
            const int col = zombieCol(zombie["x"].get<double>());
            const int row = zombie["row"];
            const auto bombed = mLast.find({col, row});
            if (bombed != mLast.end() && mRun.ticks() - bombed->second < 150) {
                continue;
            }
            for (auto [c, r] :
                 {std::pair{col, row}, {col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}}) {
                if (c >= 0 && c <= 8 && r >= 0 && r <= 4 && !taken.contains({c, r})) {
                    mRun.click(BANK_SLOT_X + BANK_SLOT_STEP * mSlot, BANK_Y);
                    mRun.click(cellX(c), cellY(r));
                    mLast[{col, row}] = mRun.ticks();
                    taken.insert({c, r});
                    break;
                }
            }
        }
    }

private:
    Game& mRun;
    int mSlot;
    std::map<std::pair<int, int>, int> mLast;
};

} // namespace

TEST_F(Scenario, AdventureLevelOneRollsTheSodThenTeachesPlantingAndSun) {
    Game run(game, "--seed 2 --start adventure:1");
    // The lead-in of a sodded level without seed choice, in updates of each state: the pan to the
    // street of 3340 ms (its first update runs on the tick the game starts), the pan back of
    // 1860 ms, the sod roll of 2510 ms, the slide-in of 1400 ms, and play without the captions.
    std::vector<std::pair<std::string, int>> chain = leadIn(run, "PlayLevel", 2000);
    ASSERT_GE(chain.size(), 5u) << run.transcript();
    std::vector<std::pair<std::string, int>> tail(chain.end() - 5, chain.end());
    EXPECT_EQ(
        tail,
        (std::vector<std::pair<std::string, int>>{
            {"PanRight", 333}, {"PanLeft", 186}, {"SodRoll", 251}, {"SlideUI", 140}, {"PlayLevel", 1}}));

    // The lesson starts on the first playing tick.
    run.run(1);
    Json play = run.probe();
    EXPECT_EQ(play["scene"], SCENE_PLAYING);
    EXPECT_EQ(play["tutorial"], TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
    EXPECT_EQ(play["sun"], 150);
    EXPECT_EQ(play["bank"], Json::parse(R"([{"seed":0,"ready":true,"cost":100}])"));
    // One sodded row, one mower; the street's zombies are gone.
    EXPECT_EQ(play["mowers"].size(), 1u);
    EXPECT_EQ(play["mowers"][0]["row"], 2);
    EXPECT_TRUE(play["zombies"].empty()) << play;

    // Planting the peashooter takes its 100 sun and starts the packet's recharge.
    run.click(BANK_SLOT_X, BANK_Y);
    run.run(2);
    EXPECT_EQ(run.probe()["tutorial"], TUTORIAL_LEVEL_1_PLANT_PEASHOOTER);
    run.click(cellX(2), cellY(2));
    run.run(2);
    Json planted = run.probe();
    EXPECT_EQ(planted["plants"].size(), 1u);
    EXPECT_EQ(planted["plants"][0]["seed"], SEED_PEASHOOTER);
    EXPECT_EQ(planted["plants"][0]["col"], 2);
    EXPECT_EQ(planted["plants"][0]["row"], 2);
    EXPECT_EQ(planted["sun"], 50);
    EXPECT_EQ(planted["tutorial"], TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER);
    EXPECT_FALSE(planted["bank"][0]["ready"].get<bool>());
    EXPECT_EQ(planted["cursor"]["type"], CURSOR_TYPE_NORMAL);

    // The sky's sun, clicked where it falls, adds 25 when it reaches the bank; once the packet is
    // ready and the sun there and on its way makes 100, the lesson asks for another peashooter.
    // No zombie comes meanwhile.
    int lastSun = 50;
    bool zombieDuringLesson = false;
    std::vector<int> sunSteps;
    auto collect = [&](const Json& p) {
        zombieDuringLesson = zombieDuringLesson || !p["zombies"].empty() || p["wave"] != 0;
        if (p["sun"] != lastSun) {
            sunSteps.push_back(p["sun"].get<int>() - lastSun);
            lastSun = p["sun"];
        }
        for (const Json& coin : p["coins"]) {
            if (coin["type"] == "sun" && !coin["collecting"].get<bool>()) {
                run.click(static_cast<int>(coin["x"].get<double>()) + 20,
                          static_cast<int>(coin["y"].get<double>()) + 20);
                break;
            }
        }
    };
    Json again = run.until([](const Json& p) { return p["tutorial"] != TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER; },
                           4000, 10, collect);
    EXPECT_EQ(again["tutorial"], TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER) << again;
    EXPECT_TRUE(again["bank"][0]["ready"].get<bool>());
    const int flying = count(again["coins"], [](const Json& c) { return c["collecting"].get<bool>(); });
    EXPECT_EQ(again["sun"].get<int>() + 25 * flying, 100);
    Json paid = run.until([](const Json& p) { return p["sun"] >= 100; }, 300, 10, collect);
    EXPECT_EQ(paid["sun"], 100);
    EXPECT_FALSE(sunSteps.empty());
    EXPECT_EQ(sunSteps, std::vector<int>(sunSteps.size(), 25));
    EXPECT_FALSE(zombieDuringLesson);

    // The second peashooter ends the lesson, and the first wave comes.
    run.click(BANK_SLOT_X, BANK_Y);
    run.run(2);
    run.click(cellX(3), cellY(2));
    run.run(2);
    Json done = run.probe();
    EXPECT_EQ(done["tutorial"], TUTORIAL_LEVEL_1_COMPLETED);
    EXPECT_EQ(done["plants"].size(), 2u);
    EXPECT_EQ(done["sun"], 0);
    Json wave = run.until([](const Json& p) { return p["wave"] == 1; }, 3000);
    EXPECT_EQ(wave["wave"], 1);
    EXPECT_FALSE(wave["zombies"].empty());
    expectCleanEnd(run);
}

TEST_F(Scenario, NightLevelGravesRaiseZombiesAfterTheLastWave) {
    Game run(game, "--seed 1 --start adventure:11");
    // Before the night's first level the neighbour talks over the lawn, graves already standing.
    std::vector<Json> talk = run.script("night_talk.txt", root);
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_EQ(talk[0]["state"], "CrazyReva");
    EXPECT_EQ(talk[0]["scene"], SCENE_CRAZY_REVA);
    const std::set<std::pair<int, int>> graves = cells(talk[0]["gridItems"], GRIDITEM_GRAVESTONE);
    EXPECT_FALSE(graves.empty());
    EXPECT_EQ(graves.size(), talk[0]["gridItems"].size());
    // His last line leads to the pan to the street and the seed chooser.
    Json chooser = run.untilState("SeedChooser", 1000);
    ASSERT_EQ(chooser["state"], "SeedChooser") << run.transcript();
    run.run(120);
    run.script("night_seeds.txt", root);
    Json play = run.untilState("PlayLevel", 1000);
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    EXPECT_EQ(bankSeeds(play), (std::vector<int>{SEED_PEASHOOTER, SEED_SUNFLOWER, SEED_CHERRYBOMB,
                                                 SEED_WALLNUT, SEED_PUFFSHROOM, SEED_REPEATER}));
    EXPECT_EQ(cells(play["gridItems"], GRIDITEM_GRAVESTONE), graves);
    const int numWaves = play["numWaves"];
    ASSERT_GT(numWaves, 0);

    // Every wave sent early with the wave cheat (key /); the last wave's spawn tick is noted.
    Json last = run.until([&](const Json& p) { return p["wave"] == numWaves; }, 3000, 1,
                          [&](const Json&) {
                              if (run.ticks() % 10 == 0) {
                                  run.type(191);
                              }
                          });
    ASSERT_EQ(last["wave"], numWaves) << run.transcript();
    const int lastWaveTick = run.ticks();
    EXPECT_EQ(count(last["zombies"], [&](const Json& z) { return z["wave"] == numWaves; }), 0);
    // 200 ticks after the last wave a zombie rises from every grave, on its cell, counted with the
    // wave after the last; on level 11 they are all plain zombies.
    Json risen = run.until(
        [&](const Json& p) {
            return count(p["zombies"], [&](const Json& z) { return z["wave"] == numWaves; }) > 0;
        },
        400, 1);
    EXPECT_EQ(run.ticks() - lastWaveTick, 200);
    std::set<std::pair<int, int>> risenCells;
    for (const Json& zombie : risen["zombies"]) {
        if (zombie["wave"] == numWaves) {
            EXPECT_EQ(zombie["kind"], ZOMBIE_NORMAL);
            const int col = (static_cast<int>(zombie["x"].get<double>()) - 25) / 54;
            EXPECT_EQ(cellLeft(col), zombie["x"].get<double>()) << zombie;
            risenCells.insert({col, zombie["row"].get<int>()});
        }
    }
    EXPECT_EQ(risenCells, graves);
    expectCleanEnd(run);
}

TEST_F(Scenario, ALevelWonDropsItsAwardAndTheAwardScreensBreakLeadsToTheNextLevel) {
    // A player whose save record stands at level 3 goes on with the adventure.
    const fs::path store = root / "store";
    fs::create_directories(store);
    std::ofstream(store / "hix.json") << R"({"saveData":{"level":3,"musicOn":true,"puzzleLocked":true,)"
                                      << R"("soundOn":true,"survivalLocked":true}})";
    Game run(game, "--seed 1 --start adventure --store " + store.string());
    run.send("host-result isProxyReady true\nrun 30\nhost onGameStart");
    Json play = run.untilState("PlayLevel", 2000);
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    EXPECT_EQ(bankSeeds(play), (std::vector<int>{SEED_PEASHOOTER, SEED_SUNFLOWER, SEED_CHERRYBOMB}));

    // Every wave sent early and bombed away; the last zombie's death drops the level's award.
    run.type(54);
    Bomber bomb(run, 2);
    Json award = run.until(
        [](const Json& p) {
            return count(p["coins"], [](const Json& c) { return c["type"] == "finalseedpacket"; }) > 0;
        },
        8000, 10,
        [&](const Json& p) {
            if (p["wave"] < p["numWaves"]) {
                run.type(191);
            }
            bomb(p);
        });
    ASSERT_EQ(award["wave"], award["numWaves"]) << run.transcript();
    // The drop takes every zombie left on the lawn with it.
    EXPECT_TRUE(liveZombies(award).empty()) << award["zombies"];
    // A packet dropped beyond the lawn's right edge is moved back onto it in its first tick.
    run.run(2);
    const Json dropped = run.probe();
    const Json* packet = nullptr;
    for (const Json& coin : dropped["coins"]) {
        if (coin["type"] == "finalseedpacket") {
            packet = &coin;
        }
    }
    ASSERT_NE(packet, nullptr);
    // A bomb still held goes back to its packet (a click off the lawn): only an empty hand picks
    // coins up.
    if (dropped["cursor"]["type"] != CURSOR_TYPE_NORMAL) {
        run.click(5, 200);
    }
    // Collected (a click on the packet's middle: its picture is half of its 68 x 95 box), it starts
    // the 600-tick fade-out that ends in the award screen; the level is still the old one.
    run.click(static_cast<int>((*packet)["x"].get<double>()) + 34,
              static_cast<int>((*packet)["y"].get<double>()) + 47);
    run.run(1);
    EXPECT_EQ(
        count(run.probe()["coins"],
              [](const Json& c) { return c["type"] == "finalseedpacket" && c["collecting"].get<bool>(); }),
        1);
    const int collected = run.ticks();
    Json shown = run.untilState("ShowAward", 700, 1);
    ASSERT_EQ(shown["state"], "ShowAward") << run.transcript();
    EXPECT_NEAR(run.ticks() - collected, 600, 1);
    EXPECT_FALSE(shown["board"].get<bool>());
    EXPECT_EQ(shown["level"], 3);

    // The award screen's button asks the page for a break; its continue saves and starts level 4.
    run.run(300);
    const size_t pressed = run.mark();
    run.send("move 267 350\nrun 1\nclick 267 350\nrun 5");
    EXPECT_EQ(run.calls("", pressed),
              (std::vector<std::string>{"call GameBreak <data><breakpoint>1</breakpoint></data>"}));
    run.run(600);
    Json waiting = run.probe();
    EXPECT_EQ(waiting["state"], "ShowAward");
    EXPECT_EQ(waiting["level"], 3);
    EXPECT_TRUE(run.calls("ScoreBroadcast", pressed).empty());
    run.send("host onGameContinue");
    run.run(1);
    Json next = run.probe();
    EXPECT_EQ(next["level"], 4);
    EXPECT_TRUE(next["board"].get<bool>());
    EXPECT_EQ(next["state"], "PanRight");
    expectCleanEnd(run);
    const Json saved = Json::parse(readText(store / "hix.json"), nullptr, false);
    EXPECT_EQ(saved["saveData"]["level"], 4) << saved;
}

TEST_F(Scenario, TheLastLevelWonUnlocksTheModesAndTheNeighbourLeadsToTheUpsell) {
    const fs::path store = root / "store14";
    Game run(game, "--seed 1 --start adventure:14 --store " + store.string());
    run.send("host-result isProxyReady true\nrun 30\nhost onGameStart");
    ASSERT_EQ(run.untilState("SeedChooser", 2000)["state"], "SeedChooser") << run.transcript();
    run.run(120);
    run.script("night_seeds.txt", root);
    ASSERT_EQ(run.untilState("PlayLevel", 1000)["state"], "PlayLevel") << run.transcript();

    // Every wave sent early and bombed away, the graves' zombies too: the last one's death starts
    // the end at once (no award to collect): the adventure starts over at level 1, and the record
    // holds that with both modes open.
    run.type(54);
    Bomber bomb(run, 2);
    Json won = run.until([](const Json& p) { return p["level"] == 1; }, 12000, 1,
                         [&](const Json& p) {
                             if (p["wave"] < p["numWaves"] && run.ticks() % 10 == 0) {
                                 run.type(191);
                             }
                             bomb(p);
                         });
    ASSERT_EQ(won["level"], 1) << run.transcript();
    EXPECT_EQ(won["wave"], won["numWaves"]);
    EXPECT_TRUE(liveZombies(won).empty()) << won["zombies"];
    const Json saved = Json::parse(readText(store / "hix.json"), nullptr, false);
    EXPECT_EQ(saved["saveData"],
              Json::parse(R"({"level":1,"musicOn":true,"puzzleLocked":false,"soundOn":true,)"
                          R"("survivalLocked":false})"));
    const int ended = run.ticks();
    Json ending = run.probe();
    EXPECT_EQ(ending["state"], "PlayLevel");
    EXPECT_EQ(count(ending["coins"], [](const Json& c) { return c["type"] == "finalseedpacket"; }), 0);
    // After the 600-tick wait (the tick that began it is its first) the neighbour's last talk,
    // over the same lawn; three lines, a click each.
    Json talk = run.untilState("CrazyReva", 700, 1);
    ASSERT_EQ(talk["state"], "CrazyReva") << run.transcript();
    EXPECT_EQ(run.ticks() - ended, 599);
    EXPECT_TRUE(talk["board"].get<bool>());
    for (int line = 0; line < 3; ++line) {
        run.run(60);
        run.click(270, 200);
    }
    // He leaves, and with the upsell switch on the upsell screen follows; its way back to the
    // game ends the game for the page and opens the menu.
    Json upsell = run.untilState("UpsellScreen", 1000);
    ASSERT_EQ(upsell["state"], "UpsellScreen") << run.transcript();
    const size_t back = run.mark();
    run.send("move 363 376\nrun 1\nclick 363 376\nrun 5");
    EXPECT_EQ(run.probe()["state"], "MainMenu");
    std::vector<std::string> calls = run.calls("", back);
    ASSERT_EQ(calls.size(), 2u) << run.transcript();
    EXPECT_TRUE(calls[0].starts_with("call ScoreSubmit <game><score>")) << calls[0];
    EXPECT_EQ(calls[1], "call GameEnd <gamedata></gamedata>");
    expectCleanEnd(run);
}

TEST_F(Scenario, BowlingFollowsTheNeighboursTalkAndTheShovelLesson) {
    Game run(game, "--seed 1 --start adventure:5");
    std::vector<Json> at = run.script("bowling_lesson.txt", root);
    ASSERT_EQ(at.size(), 6u) << run.transcript();
    // The talk stands over the lawn of the three peashooters the lesson digs up.
    EXPECT_EQ(at[0]["state"], "CrazyReva");
    EXPECT_EQ(at[0]["scene"], SCENE_CRAZY_REVA);
    EXPECT_EQ(at[0]["tutorial"], TUTORIAL_OFF);
    EXPECT_EQ(cells(at[0]["plants"]), (std::set<std::pair<int, int>>{{5, 1}, {7, 2}, {6, 3}}));
    // The seventh line's click starts the lesson: shovel, then dig, then keep digging.
    EXPECT_EQ(at[1]["tutorial"], TUTORIAL_SHOVEL_PICKUP);
    EXPECT_EQ(at[1]["state"], "CrazyReva");
    EXPECT_EQ(at[2]["tutorial"], TUTORIAL_SHOVEL_DIG);
    EXPECT_EQ(at[2]["cursor"]["type"], CURSOR_TYPE_SHOVEL);
    EXPECT_EQ(at[3]["tutorial"], TUTORIAL_SHOVEL_KEEP_DIGGING);
    EXPECT_EQ(cells(at[3]["plants"]), (std::set<std::pair<int, int>>{{7, 2}, {6, 3}}));
    EXPECT_EQ(at[4]["tutorial"], TUTORIAL_SHOVEL_COMPLETED);
    EXPECT_TRUE(at[4]["plants"].empty());
    EXPECT_EQ(at[4]["scene"], SCENE_CRAZY_REVA);
    for (const Json& probe : at) {
        EXPECT_EQ(probe["advice"].is_null(),
                  probe["tutorial"] == TUTORIAL_OFF || probe["tutorial"] == TUTORIAL_SHOVEL_COMPLETED)
            << probe;
    }

    // After his second part the lawn slides in and play starts at once, without captions.
    std::set<std::string> states;
    Json play = run.until([](const Json& p) { return p["state"] == "PlayLevel"; }, 1500, 1,
                          [&](const Json& p) { states.insert(p["state"].get<std::string>()); });
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    EXPECT_TRUE(states.contains("SlideUI"));
    EXPECT_FALSE(states.contains("ReadySetStart"));
    // A wall-nut is on the belt at once; the first wave comes 200 ticks later.
    EXPECT_EQ(bankSeeds(play), (std::vector<int>{SEED_WALLNUT, -1, -1, -1, -1, -1, -1, -1}));
    const int start = run.ticks();
    Json wave = run.until([](const Json& p) { return p["wave"] == 1; }, 400, 1);
    EXPECT_EQ(run.ticks() - start, 200);
    EXPECT_FALSE(wave["zombies"].empty());
    // The belt's next nut comes 400 ticks into play.
    run.until([](const Json& p) { return p["bank"][1]["seed"] >= 0; }, 400, 1);
    EXPECT_EQ(run.ticks() - start, 400);

    // Once the first nut rests in its slot: planting beyond the red line is refused with advice,
    // behind it the nut goes on the lawn and leaves the belt, for no sun.
    run.run(1400);
    Json belt = run.probe();
    const int sun = belt["sun"];
    const int nuts = count(belt["bank"], [](const Json& slot) { return slot["seed"] >= 0; });
    run.click(BELT_SLOT_X, BELT_Y);
    run.run(2);
    EXPECT_EQ(run.probe()["cursor"], Json::parse(R"({"type":1,"seed":3})"));
    run.click(cellX(3), cellY(2));
    run.run(2);
    Json refused = run.probe();
    EXPECT_TRUE(refused["plants"].empty());
    EXPECT_EQ(refused["cursor"]["seed"], SEED_WALLNUT);
    EXPECT_EQ(refused["advice"], translate(game, "[ADVICE_NOT_PASSED_LINE]"));
    run.click(cellX(1), cellY(2));
    run.run(2);
    Json rolled = run.probe();
    EXPECT_EQ(cells(rolled["plants"]), (std::set<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(rolled["cursor"]["type"], CURSOR_TYPE_NORMAL);
    EXPECT_EQ(rolled["sun"], sun);
    EXPECT_EQ(count(rolled["bank"], [](const Json& slot) { return slot["seed"] >= 0; }), nuts - 1);
    expectCleanEnd(run);
}

TEST_F(Scenario, TheConveyorBeltBringsPacketsAndNoSunFallsFromTheSky) {
    Game run(game, "--seed 1 --start adventure:10");
    std::set<std::string> states;
    Json play = run.until([](const Json& p) { return p["state"] == "PlayLevel"; }, 2000, 1,
                          [&](const Json& p) { states.insert(p["state"].get<std::string>()); });
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    EXPECT_TRUE(states.contains("ReadySetStart"));
    EXPECT_FALSE(states.contains("SeedChooser"));
    EXPECT_EQ(bankSeeds(play), std::vector<int>(8, -1));
    const int sun = play["sun"];

    // The first packet comes 200 ticks into play, the next 400 ticks later, each of the belt's kinds.
    const int start = run.ticks();
    std::vector<int> arrivals;
    int firstWave = -1;
    int sky = 0;
    Json full =
        run.until([](const Json& p) { return p["bank"][2]["seed"] >= 0; }, 1200, 1,
                  [&](const Json& p) {
                      const int onBelt = count(p["bank"], [](const Json& slot) { return slot["seed"] >= 0; });
                      if (onBelt > static_cast<int>(arrivals.size())) {
                          arrivals.push_back(run.ticks() - start);
                      }
                      if (firstWave < 0 && p["wave"] == 1) {
                          firstWave = run.ticks() - start;
                      }
                      sky += count(p["coins"], [](const Json& coin) { return coin["type"] == "sun"; });
                  });
    arrivals.push_back(run.ticks() - start);
    EXPECT_EQ(arrivals, (std::vector<int>{200, 600, 1000}));
    const std::set<int> beltKinds = {SEED_PEASHOOTER, SEED_CHERRYBOMB, SEED_WALLNUT, SEED_REPEATER,
                                     SEED_SNOWPEA,    SEED_CHOMPER,    SEED_SQUASH};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(beltKinds.contains(full["bank"][i]["seed"].get<int>())) << full["bank"];
    }
    // The first wave comes 100 ticks into play.
    EXPECT_EQ(firstWave, 100);

    // Later on, with the first packet at rest: still no sun from the sky, and planting from the
    // belt costs nothing; the next packet moves down into the first slot.
    Json rest = run.until(
        [](const Json&) { return false; }, 900, 10,
        [&](const Json& p) { sky += count(p["coins"], [](const Json& c) { return c["type"] == "sun"; }); });
    EXPECT_EQ(sky, 0);
    EXPECT_EQ(rest["sun"], sun);
    const int first = rest["bank"][0]["seed"];
    const int second = rest["bank"][1]["seed"];
    run.click(BELT_SLOT_X, BELT_Y);
    run.run(2);
    EXPECT_EQ(run.probe()["cursor"]["seed"], first);
    run.click(cellX(0), cellY(1));
    run.run(2);
    Json planted = run.probe();
    ASSERT_EQ(planted["plants"].size(), 1u) << planted;
    EXPECT_EQ(planted["plants"][0]["seed"], first);
    EXPECT_EQ(planted["sun"], sun);
    EXPECT_EQ(planted["bank"][0]["seed"], second);
    expectCleanEnd(run);
}

TEST_F(Scenario, SurvivalStageEndsAndTheRepickLeadsIntoStageOne) {
    Game run(game, "--seed 1 --start survival");
    run.send("host-result isProxyReady true\nrun 30\nhost onGameStart");
    // The first stage begins with the seed chooser.
    Json chooser = run.untilState("SeedChooser", 1000);
    ASSERT_EQ(chooser["state"], "SeedChooser") << run.transcript();
    EXPECT_EQ(chooser["stage"], 0);
    run.run(120);
    run.script("survival_seeds.txt", root);
    Json play = run.untilState("PlayLevel", 1000);
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    EXPECT_EQ(play["numWaves"], 20);
    EXPECT_EQ(bankSeeds(play),
              (std::vector<int>{SEED_PEASHOOTER, SEED_SUNFLOWER, SEED_CHERRYBOMB, SEED_PUFFSHROOM}));
    EXPECT_EQ(play["advice"], translate(game, "[ADVICE_SURVIVE_ENDLESS]"));

    // Waves sent early (key /) and every zombie bombed, free planting on (key 6), until the last
    // wave's zombies and the graves' are gone. Stage 0 sends plain, cone and pail zombies only.
    run.type(54);
    Bomber bomb(run, 2);
    std::set<int> kinds;
    const std::string moreZombies = translate(game, "[ADVICE_MORE_ZOMBIES]");
    Json cleared = run.until([&](const Json& p) { return p["advice"] == moreZombies; }, 8000, 1,
                             [&](const Json& p) {
                                 if (p["wave"] < p["numWaves"] && run.ticks() % 10 == 0) {
                                     run.type(191);
                                 }
                                 for (const Json& zombie : p["zombies"]) {
                                     kinds.insert(zombie["kind"].get<int>());
                                 }
                                 bomb(p);
                             });
    ASSERT_EQ(cleared["advice"], moreZombies) << run.transcript();
    EXPECT_EQ(cleared["wave"], 20);
    const std::set<int> allowed = {ZOMBIE_NORMAL, ZOMBIE_FLAG, ZOMBIE_TRAFFIC_CONE, ZOMBIE_PAIL};
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), kinds.begin(), kinds.end()));
    EXPECT_TRUE(kinds.contains(ZOMBIE_NORMAL));
    // The stage's end waits 500 ticks (the tick that ends the stage is the first), then the next
    // stage asks the page for its break.
    const int end = run.ticks();
    const size_t before = run.mark();
    Json repick = run.untilState("SurvivalRepick", 600, 1);
    EXPECT_EQ(run.ticks() - end, 499);
    EXPECT_EQ(repick["stage"], 1);
    EXPECT_EQ(repick["scene"], SCENE_LEVEL_INTRO);
    EXPECT_EQ(repick["advice"], translate(game, "[SURVIVAL_POOL_ENDLESS]"));
    EXPECT_EQ(repick["wave"], 0);
    // The street shows the next stage's zombies.
    EXPECT_FALSE(repick["zombies"].empty());
    EXPECT_EQ(count(repick["zombies"], [](const Json& z) { return z["wave"] != -2; }), 0) << repick;
    EXPECT_EQ(run.calls("GameBreak", before),
              (std::vector<std::string>{"call GameBreak <data><breakpoint>1</breakpoint></data>"}));
    // Until the page continues the pan waits and the score clock stands.
    const size_t breakAt = run.mark();
    run.run(700);
    EXPECT_EQ(run.probe()["state"], "SurvivalRepick");
    EXPECT_TRUE(run.calls("ScoreBroadcast", breakAt).empty());
    run.send("host onGameContinue");
    Json again = run.untilState("SeedChooser", 400);
    EXPECT_EQ(again["state"], "SeedChooser");
    EXPECT_EQ(again["stage"], 1);
    // The seeds are picked again from scratch; the start leads into stage 1.
    EXPECT_EQ(bankSeeds(again), std::vector<int>(4, -1));
    run.run(150);
    run.script("survival_seeds.txt", root);
    Json stage1 = run.untilState("PlayLevel", 1000);
    ASSERT_EQ(stage1["state"], "PlayLevel") << run.transcript();
    EXPECT_EQ(stage1["stage"], 1);
    EXPECT_EQ(stage1["numWaves"], 20);
    EXPECT_EQ(bankSeeds(stage1), bankSeeds(play));
    // The same lawn goes on: its graves stay.
    EXPECT_EQ(cells(stage1["gridItems"], GRIDITEM_GRAVESTONE),
              cells(cleared["gridItems"], GRIDITEM_GRAVESTONE));
    // The score clock runs again, and its broadcasts count the kills.
    std::vector<std::string> scores = run.calls("ScoreBroadcast", breakAt);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().find("<game><score>0</score>"), std::string::npos) << scores.back();
    expectCleanEnd(run);
}

// Plays a vase stage: strikes the vases one at a time, picks up the seeds they give, plants
// peashooters at the back of the busiest rows and squashes on the zombies; a squash is picked up
// only for a zombie no squash waits for yet (and dropped again if that zombie is gone).
class VasePlayer {
public:
    explicit VasePlayer(Game& run) : mRun(run) {}
    // Acts every 10th tick.
    void operator()(const Json& p) {
        if (mRun.ticks() % 10 != 0) {
            return;
        }
        const std::set<std::pair<int, int>> vases = cells(p["gridItems"], GRIDITEM_SCARY_POT);
        std::set<std::pair<int, int>> taken = vases;
        std::map<int, int> squashesInRow;
        for (const Json& plant : p["plants"]) {
            taken.insert({plant["col"].get<int>(), plant["row"].get<int>()});
            if (plant["seed"] == SEED_SQUASH) {
                ++squashesInRow[plant["row"].get<int>()];
            }
        }
        std::vector<Json> zombies = liveZombies(p);
        std::sort(zombies.begin(), zombies.end(),
                  [](const Json& a, const Json& b) { return a["x"] < b["x"]; });
        // A cell for a squash on a zombie that no squash in its row waits for; column -1 if none.
        const std::pair<int, int> none{-1, -1};
        auto squashCell = [&]() -> std::pair<int, int> {
            std::map<int, int> seen;
            for (const Json& zombie : zombies) {
                const int row = zombie["row"];
                if (++seen[row] <= squashesInRow[row]) {
                    continue;
                }
                const int col = zombieCol(zombie["x"].get<double>());
                for (int c : {col, col - 1, col - 2}) {
                    if (c >= 0 && !taken.contains({c, row})) {
                        return std::pair{c, row};
                    }
                }
            }
            return none;
        };
        if (p["cursor"]["type"] != CURSOR_TYPE_NORMAL) {
            if (p["cursor"]["seed"] == SEED_SQUASH) {
                const std::pair<int, int> cell = squashCell();
                // Off the lawn the seed goes back to its coin.
                cell == none ? mRun.click(5, 200) : mRun.click(cellX(cell.first), cellY(cell.second));
                return;
            }
            // The rows with the most zombies, then the most vases, first.
            std::vector<int> rows = {0, 1, 2, 3, 4};
            auto threat = [&](int row) {
                return 10 * count(Json(zombies), [row](const Json& z) { return z["row"] == row; }) +
                       static_cast<int>(std::count_if(vases.begin(), vases.end(), [row](const auto& vase) {
                           return vase.second == row;
                       }));
            };
            std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return threat(a) > threat(b); });
            for (int col = 0; col < 6; ++col) {
                for (int row : rows) {
                    if (!taken.contains({col, row})) {
                        mRun.click(cellX(col), cellY(row));
                        return;
                    }
                }
            }
            return;
        }
        // A coin is clicked where no coin added after it (drawn above it) lies.
        std::vector<Json> coins;
        for (const Json& coin : p["coins"]) {
            if (coin["type"] == "usableseedpacket" && !coin["collecting"].get<bool>()) {
                coins.push_back(coin);
            }
        }
        for (size_t i = 0; i < coins.size(); ++i) {
            if (coins[i]["seed"] == SEED_SQUASH && squashCell() == none) {
                continue;
            }
            for (auto [dx, dy] : {std::pair{8, 12}, {3, 3}, {14, 3}, {3, 21}, {14, 21}}) {
                const double x = coins[i]["x"].get<double>() + dx;
                const double y = coins[i]["y"].get<double>() + dy;
                const bool covered =
                    std::any_of(coins.begin() + static_cast<long>(i) + 1, coins.end(), [&](const Json& c) {
                        return c["x"] <= x && x < c["x"].get<double>() + 34 && c["y"] <= y &&
                               y < c["y"].get<double>() + 48;
                    });
                if (!covered) {
                    mRun.click(static_cast<int>(x), static_cast<int>(y));
                    return;
                }
            }
        }
        if (!vases.empty()) {
            strike(*vases.rbegin());
        }
    }
    void strike(std::pair<int, int> vase) { mRun.click(cellX(vase.first), cellY(vase.second)); }

private:
    Game& mRun;
};

TEST_F(Scenario, PuzzleVasesBreakUnderTheMalletAndAClearedStageWaitsForTheBreak) {
    Game run(game, "--seed 1 --start puzzle");
    run.script("puzzle_talk.txt", root);
    EXPECT_EQ(
        run.calls("GameReady"),
        (std::vector<std::string>{"call GameReady <data><mode>2</mode><startlevel>1</startlevel></data>"}));
    Json play = run.untilState("PlayLevel", 1000);
    ASSERT_EQ(play["state"], "PlayLevel") << run.transcript();
    // Stage 0: fifteen vases fill columns 6 to 8; no mowers; one cherry bomb packet, no sun.
    std::set<std::pair<int, int>> all;
    for (int col = 6; col <= 8; ++col) {
        for (int row = 0; row < 5; ++row) {
            all.insert({col, row});
        }
    }
    EXPECT_EQ(cells(play["gridItems"], GRIDITEM_SCARY_POT), all);
    EXPECT_TRUE(play["mowers"].empty());
    EXPECT_EQ(bankSeeds(play), std::vector<int>{SEED_CHERRYBOMB});
    EXPECT_EQ(play["sun"], 0);

    // The clicked vase breaks when the mallet's swing ends, giving a seed packet or a zombie there.
    VasePlayer player(run);
    player.strike({7, 2});
    run.run(1);
    EXPECT_EQ(run.probe()["gridItems"].size(), 15u);
    Json opened = run.until([](const Json& p) { return p["gridItems"].size() < 15; }, 200, 1);
    EXPECT_FALSE(cells(opened["gridItems"]).contains({7, 2}));
    const std::vector<Json> zombies = liveZombies(opened);
    if (opened["coins"].empty()) {
        ASSERT_EQ(zombies.size(), 1u) << opened;
        EXPECT_TRUE(zombies[0]["kind"] == ZOMBIE_NORMAL || zombies[0]["kind"] == ZOMBIE_PAIL) << zombies[0];
        EXPECT_EQ(zombies[0]["row"], 2);
        EXPECT_EQ(zombies[0]["x"], cellLeft(7));
    } else {
        ASSERT_EQ(opened["coins"].size(), 1u) << opened;
        EXPECT_TRUE(zombies.empty());
        EXPECT_EQ(opened["coins"][0]["type"], "usableseedpacket");
        EXPECT_TRUE(opened["coins"][0]["seed"] == SEED_PEASHOOTER ||
                    opened["coins"][0]["seed"] == SEED_SQUASH);
    }

    // The stage is won once no vase and no zombie is left: its message, then after 500 ticks the
    // page's break; the board waits on the same stage until the page continues.
    std::string streak = translate(game, "[ADVICE_MORE_SCARY_POTS]");
    streak.replace(streak.find("{STREAK}"), 8, "1");
    Json won = run.until([&](const Json& p) { return p["advice"] == streak; }, 8000, 1, player);
    ASSERT_EQ(won["advice"], streak) << run.transcript();
    EXPECT_TRUE(won["gridItems"].empty());
    EXPECT_TRUE(liveZombies(won).empty());
    const int end = run.ticks();
    run.until([&](const Json&) { return !run.calls("GameBreak").empty(); }, 600, 1);
    EXPECT_EQ(run.ticks() - end, 499);
    EXPECT_EQ(run.calls("GameBreak"),
              (std::vector<std::string>{"call GameBreak <data><breakpoint>1</breakpoint></data>"}));
    const size_t breakAt = run.mark();
    run.run(600);
    Json waiting = run.probe();
    EXPECT_EQ(waiting["state"], "PlayLevel");
    EXPECT_EQ(waiting["stage"], 0);
    EXPECT_TRUE(waiting["gridItems"].empty());
    EXPECT_TRUE(run.calls("ScoreBroadcast", breakAt).empty());

    // The page's continue clears the lawn of its plants and lays out stage 1: twenty vases in
    // columns 5 to 8.
    run.send("host onGameContinue");
    run.run(1);
    Json next = run.probe();
    EXPECT_EQ(next["state"], "PlayLevel");
    EXPECT_EQ(next["stage"], 1);
    EXPECT_FALSE(waiting["plants"].empty());
    EXPECT_TRUE(next["plants"].empty()) << next;
    std::set<std::pair<int, int>> wider = all;
    for (int row = 0; row < 5; ++row) {
        wider.insert({5, row});
    }
    EXPECT_EQ(cells(next["gridItems"], GRIDITEM_SCARY_POT), wider);

    // Unplayed, the stage's zombies reach the house: no pan, the retry dialog at once, and its
    // button ends the game for the page (score, then game end) before the upsell screen.
    auto nearTheHouse = [](const Json& p) {
        return p["state"] != "PlayLevel" || count(p["zombies"], [](const Json& z) {
                                                return z["x"].get<double>() < 0 && !z["dead"].get<bool>();
                                            }) > 0;
    };
    run.until(nearTheHouse, 30000, 10, [&](const Json& p) {
        const std::set<std::pair<int, int>> vases = cells(p["gridItems"], GRIDITEM_SCARY_POT);
        if (p["cursor"]["type"] == CURSOR_TYPE_NORMAL && !vases.empty()) {
            player.strike(*vases.begin());
        } else if (p["cursor"]["type"] != CURSOR_TYPE_NORMAL) {
            run.click(5, 5);
        }
    });
    Json lost = run.untilState("ZombiesWon", 3000, 1);
    EXPECT_EQ(lost["state"], "ZombiesWon") << run.transcript();
    run.run(1);
    EXPECT_EQ(run.probe()["state"], "DialogBox");
    const size_t dialogAt = run.mark();
    run.send("move 268 284\nrun 1\nclick 268 284\nrun 5");
    Json after = run.probe();
    EXPECT_EQ(after["state"], "UpsellScreen") << run.transcript();
    std::vector<std::string> ending = run.calls("", dialogAt);
    ASSERT_EQ(ending.size(), 2u) << run.transcript();
    EXPECT_TRUE(ending[0].starts_with("call ScoreSubmit <game><score>")) << ending[0];
    EXPECT_EQ(ending[1], "call GameEnd <gamedata></gamedata>");

    // Back to the menu (the game has ended: nothing more for the page), the modes unlocked by the
    // cheat (key U): a second puzzle game of the run starts without the neighbour's talk.
    const size_t back = run.mark();
    run.send("move 363 376\nrun 1\nclick 363 376\nrun 150");
    EXPECT_EQ(run.probe()["state"], "MainMenu");
    EXPECT_TRUE(run.calls("", back).empty()) << run.transcript();
    run.send("key 85\nrun 5\nmove 378 200\nrun 1\nclick 378 200\nrun 5");
    EXPECT_EQ(
        run.calls("", back),
        (std::vector<std::string>{"call GameReady <data><mode>2</mode><startlevel>1</startlevel></data>"}));
    run.send("host onGameStart");
    std::set<std::string> states;
    Json again = run.until([](const Json& p) { return p["state"] == "PlayLevel"; }, 500, 1,
                           [&](const Json& p) { states.insert(p["state"].get<std::string>()); });
    EXPECT_EQ(again["state"], "PlayLevel");
    EXPECT_FALSE(states.contains("CrazyReva"));
    EXPECT_EQ(again["stage"], 0);
    EXPECT_EQ(cells(again["gridItems"], GRIDITEM_SCARY_POT), all);
    expectCleanEnd(run);
}

TEST_F(Scenario, AGameStartedFromTheMenuIsAnnouncedBroadcastRestartedAndEnded) {
    Game run(game, "--seed 1");
    run.script("menu_to_survival.txt", root);
    // Survival is announced on the click and waits for the page's start.
    EXPECT_EQ(
        run.calls("GameReady"),
        (std::vector<std::string>{"call GameReady <data><mode>1</mode><startlevel>1</startlevel></data>"}));
    run.run(200);
    Json waiting = run.probe();
    EXPECT_EQ(waiting["state"], "MainMenu");
    EXPECT_FALSE(waiting["board"].get<bool>());
    EXPECT_TRUE(run.calls("ScoreBroadcast").empty());
    // From the page's start the score clock runs: a broadcast every 5 s of game time.
    run.send("host onGameStart");
    run.run(499);
    EXPECT_TRUE(run.calls("ScoreBroadcast").empty());
    run.run(1);
    EXPECT_EQ(run.calls("ScoreBroadcast"),
              (std::vector<std::string>{"call ScoreBroadcast <game><score>0</score><time>5</time></game>"}));
    Json chooser = run.untilState("SeedChooser", 500);
    ASSERT_EQ(chooser["state"], "SeedChooser");
    run.run(120);
    run.script("survival_seeds.txt", root);
    ASSERT_EQ(run.untilState("PlayLevel", 1000)["state"], "PlayLevel") << run.transcript();
    run.run(1000);
    const int broadcasts = static_cast<int>(run.calls("ScoreBroadcast").size());
    EXPECT_GE(broadcasts, 3);
    // The options (space key) stop the clock; their main-menu button, confirmed, ends the game.
    run.type(32, 32);
    run.run(20);
    EXPECT_EQ(run.probe()["state"], "OptionsMenu");
    run.run(600);
    EXPECT_EQ(static_cast<int>(run.calls("ScoreBroadcast").size()), broadcasts);
    // Their restart, confirmed, submits the score but keeps the game: the stage begins anew with
    // its chooser while the clock runs on.
    const size_t restarting = run.mark();
    run.send("move 260 212\nrun 1\nclick 260 212\nrun 20\nmove 204 272\nrun 1\nclick 204 272\nrun 1");
    std::vector<std::string> restart = run.calls("", restarting);
    ASSERT_EQ(restart.size(), 1u) << run.transcript();
    EXPECT_TRUE(restart[0].starts_with("call ScoreSubmit <game><score>0</score><time>")) << restart[0];
    Json anew = run.untilState("SeedChooser", 1000);
    ASSERT_EQ(anew["state"], "SeedChooser") << run.transcript();
    EXPECT_EQ(anew["stage"], 0);
    run.run(120);
    run.script("survival_seeds.txt", root);
    ASSERT_EQ(run.untilState("PlayLevel", 1000)["state"], "PlayLevel") << run.transcript();
    EXPECT_EQ(run.calls("GameReady").size(), 1u);
    EXPECT_FALSE(run.calls("ScoreBroadcast", restarting).empty());
    run.type(32, 32);
    run.run(20);
    ASSERT_EQ(run.probe()["state"], "OptionsMenu");
    const size_t leaving = run.mark();
    run.send("move 260 277\nrun 1\nclick 260 277\nrun 20\nmove 204 272\nrun 1\nclick 204 272\nrun 20");
    Json menu = run.probe();
    EXPECT_EQ(menu["state"], "MainMenu");
    EXPECT_FALSE(menu["board"].get<bool>());
    std::vector<std::string> ending = run.calls("", leaving);
    ASSERT_EQ(ending.size(), 2u) << run.transcript();
    EXPECT_TRUE(ending[0].starts_with("call ScoreSubmit <game><score>0</score><time>")) << ending[0];
    EXPECT_EQ(ending[1], "call GameEnd <gamedata></gamedata>");
    // The next game from the menu, the puzzle, is announced afresh; the menu ended nothing twice.
    run.run(100);
    run.send("move 378 200\nrun 1\nclick 378 200\nrun 5");
    EXPECT_EQ(
        run.calls("", leaving),
        (std::vector<std::string>{ending[0], ending[1],
                                  "call GameReady <data><mode>2</mode><startlevel>1</startlevel></data>"}));
    expectCleanEnd(run);
}

TEST_F(Scenario, TheSameSeedAndScriptGiveTheSameProbesAndTheSameScreen) {
    struct Case {
        const char* options;
        const char* script;
        const char* otherSeed;
    };
    for (const Case& c : {Case{"--start adventure:2", "level2_sunflower.txt", nullptr},
                          Case{"--start puzzle", "puzzle_vases.txt", "--seed 6"}}) {
        auto play = [&](const std::string& seed, std::string& screen) {
            Game run(game, seed + " " + c.options);
            std::vector<Json> probes = run.script(c.script, root);
            run.probe();
            screen = readText(root / "screen.png");
            fs::remove(root / "screen.png");
            expectCleanEnd(run);
            return probes;
        };
        std::string first;
        std::string second;
        std::vector<Json> one = play("--seed 5", first);
        std::vector<Json> two = play("--seed 5", second);
        ASSERT_GE(one.size(), 3u) << c.script;
        EXPECT_EQ(one, two) << c.script;
        EXPECT_FALSE(first.empty()) << c.script;
        EXPECT_TRUE(first == second) << c.script << ": the screens differ";
        // Another seed lays out another lawn.
        if (c.otherSeed) {
            std::string other;
            std::vector<Json> three = play(c.otherSeed, other);
            EXPECT_NE(one, three) << c.script;
        }
    }
}
