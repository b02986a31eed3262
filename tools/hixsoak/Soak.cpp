/*
 * Plays the game without a screen under random input and counts what goes wrong. run loops over
 * episodes; each builds its own runtime and app, and every tick delivers the page answers that are
 * due, makes a random input, advances one frame and then looks for logged errors and oversized
 * lists. All random choices of an episode come from one generator seeded by seed and episode
 * number, so the order of the draws is part of what makes a fault repeatable. Counters and peaks
 * live in the Soak object and add up over all episodes for the closing summary.
 */
#include "hixsoak/Soak.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/resources/ResourceManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixMain.h"
#include "games/hix/HixProbe.h"
#include "games/hix/ScenarioStart.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/SeedPacket.h"

#include "common/PageAnswers.h"
#include "common/WidgetPlace.h"

namespace hix {

namespace {

using tools::screenX;
using tools::screenY;

// Beyond these a list grows past what any level needs: the lawn holds 45 plants, a wave some tens
// of zombies, and every effect or projectile ends.
constexpr size_t MAX_PLANTS = 90;
constexpr size_t MAX_ZOMBIES = 300;
constexpr size_t MAX_PROJECTILES = 600;
constexpr size_t MAX_COINS = 200;
constexpr size_t MAX_MOWERS = 5;
constexpr size_t MAX_GRID_ITEMS = 45;
constexpr size_t MAX_RENDER_ENTRIES = 4000;

// The page's callbacks a player's page may send at any time, with their argument.
struct PageCall {
    // A null argument means that the callback is invoked without one.
    const char* name;
    const char* argument;
};
constexpr PageCall PAGE_CALLS[] = {
    {"onGamePause", "on"},       {"onGamePause", "off"},      {"onPauseOn", nullptr},
    {"onPauseOff", nullptr},     {"onMuteOn", nullptr},       {"onMuteOff", nullptr},
    {"onGameMute", "on"},        {"onGameMute", "off"},       {"onGameMenu", nullptr},
    {"onCustomReturn", nullptr}, {"onGameContinue", nullptr}, {"onGameStart", nullptr},
    {"onSessionStart", nullptr},
};

// Key codes with their characters: space, enter, escape, digits and letters.
int randomKey(std::mt19937_64& rng, int& charCode) {
    const int pick = static_cast<int>(rng() % 40);
    if (pick == 0) {
        charCode = ' ';
        return 32;
    }
    if (pick == 1) {
        charCode = '\r';
        return 13;
    }
    if (pick == 2) {
        charCode = 0;
        return 27;
    }
    // Picks 3 to 12 are the digits, whose key code equals their character: pick 7 gives '4' for
    // both.
    if (pick < 13) {
        charCode = '0' + (pick - 3);
        return charCode;
    }
    // For letters the two differ: the character is lower case and the key code upper case, so pick
    // 15 gives 'c' with key code 'C'.
    charCode = 'a' + (pick - 13);
    return 'A' + (pick - 13);
}

// A line of the process's status in kB: "VmRSS:" now, "VmHWM:" the most it has held so far.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads the first word of each line and skips the rest until the field matches. Where the
    // status file does not exist, the loop ends at once and the result is 0.
    while (status >> key) {
        if (key == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A page request answered after a delay, as a page would once its own screen is done.
struct PendingAnswer {
    // The tick from which the answer may be delivered, counted within the episode.
    int64_t tick;
    std::string callback;
};

} // namespace

Soak::Soak(Options options, std::ostream& out) : mOptions(std::move(options)), mOut(out) {}

int64_t Soak::run() {
    platform::log::setStderr(false);
    const auto began = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < mOptions.episodes; ++i) {
        runEpisode(mOptions.firstEpisode + i);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // Tested only between episodes, so at least one runs however small the limit, and none is
        // cut short by it.
        if (mOptions.seconds > 0 && elapsed >= mOptions.seconds) {
            break;
        }
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A tick is a frame of 10 ms, hence 100 ticks to a second of play: 3000 ticks are reported as
    // 30 s.
    mOut << "soak: seed " << mOptions.seed << ", " << mEpisodesRun << " episodes, " << mTicks << " ticks ("
         << static_cast<int64_t>(mTicks / 100) << " s of play) in " << static_cast<int64_t>(elapsed) << " s; "
         << mClicks << " clicks, " << mKeys << " keys, " << mCallbacks << " page callbacks, "
         << mGamesAnnounced << " games announced; peak lists: zombies " << mMaxZombies << ", projectiles "
         << mMaxProjectiles << ", coins " << mMaxCoins << ", render entries " << mMaxRenderEntries
         << "; peak memory " << mMaxRssKb / 1024 << " MB, " << mLibraryPeakKb / 1024
         << " MB once the library had loaded; " << mFaults << " faults\n";
    return mFaults;
}

std::string Soak::episodeMode(int64_t episode, std::mt19937_64& rng) const {
    // The mode follows from the episode number, so four episodes in a row cover all four kinds.
    // Only the adventure case draws from rng, for a level from 1 to 14.
    switch (episode % 4) {
    case 0:
        return "adventure:" + std::to_string(1 + rng() % 14);
    case 1:
        return "survival";
    case 2:
        return "puzzle";
    default:
        return "menu";
    }
}

void Soak::runEpisode(int64_t episode) {
    // Each episode has a stream of its own, so one is reproduced without the ones before it.
    std::mt19937_64 rng(mOptions.seed * 1000003 + static_cast<uint64_t>(episode));
    const std::string mode = episodeMode(episode, rng);
    // The page interface is on in about three episodes of four. Adding or reordering draws here
    // changes what every seed and episode number plays.
    const bool hostOn = rng() % 4 != 0;
    // The game's own random numbers are seeded from the episode's stream too, before the runtime
    // and the app are built; otherwise the same input would meet a different game.
    platform::seedRandom(rng());

    platform::log::Capture log;
    platform::HeadlessOptions options;
    options.dataDir = mOptions.dataDir;
    platform::HeadlessRuntime runtime(options);
    platform::ScriptedHost& host = runtime.scriptedHost();
    host.setAvailable(hostOn);
    host.setResult("isProxyReady", true);
    std::deque<PendingAnswer> answers;
    int64_t tick = 0;
    // tick is captured by reference, so a delay counts from the moment of the call: a request at
    // tick 500 is answered between ticks 500 and 699. The delay comes from the same rng as the
    // input, which keeps the whole episode repeatable.
    host.onCall([&](const std::string& line) {
        if (const char* answer = tools::PageAnswerTo(line)) {
            answers.push_back({tick + static_cast<int64_t>(rng() % 200), answer});
            // Delays differ, so a later request may be due earlier. The loop below looks only at
            // the front, which therefore has to be the earliest.
            std::sort(answers.begin(), answers.end(),
                      [](const PendingAnswer& a, const PendingAnswer& b) { return a.tick < b.tick; });
        }
        if (line.rfind("call GameReady", 0) == 0) {
            ++mGamesAnnounced;
        }
    });

    // Declared after rng, answers and tick, so it is destroyed before them: a page call made while
    // the app closes still finds what the callback above refers to.
    HixMain app;
    // Without arming, the app starts as it does for a player, at the title screen.
    if (mode != "menu") {
        ScenarioStart::Parse(mode)->Arm(app);
    }
    if (mOptions.verbose) {
        mOut << "episode " << episode << ": " << mode << (hostOn ? "" : ", page interface off") << std::endl;
    }
    double mouseX = 270;
    double mouseY = 200;
    for (tick = 0; tick < mOptions.ticksPerEpisode; ++tick) {
        // Several answers can fall due in one tick; all of them go out before that tick's input
        // and frame.
        while (!answers.empty() && answers.front().tick <= tick) {
            host.invoke(answers.front().callback);
            ++mCallbacks;
            answers.pop_front();
        }
        randomInput(runtime, app, rng, mouseX, mouseY);
        // About two calls in an episode of 3000 ticks.
        if (rng() % 1500 == 0) {
            const PageCall& call = PAGE_CALLS[rng() % std::size(PAGE_CALLS)];
            host.invoke(call.name, call.argument ? std::optional<std::string>(call.argument) : std::nullopt);
            ++mCallbacks;
            // A page that pauses the game resumes it a while later (an advert, a tab switched back).
            const std::string_view name = call.name;
            if (name == "onPauseOn" || name == "onMuteOn" ||
                (call.argument != nullptr && std::string_view(call.argument) == "on")) {
                // Both ways of pausing are undone by onPauseOff and both ways of muting by
                // onMuteOff, up to 499 ticks later. Without this, a paused game could sit idle for
                // much of the episode.
                const char* resume =
                    name == "onGamePause" || name == "onPauseOn" ? "onPauseOff" : "onMuteOff";
                answers.push_back({tick + static_cast<int64_t>(rng() % 500), resume});
                std::sort(answers.begin(), answers.end(),
                          [](const PendingAnswer& a, const PendingAnswer& b) { return a.tick < b.tick; });
            }
        }
        // With drawEvery at 7, ticks 0, 7, 14 and so on are drawn. The test for zero comes first
        // because zero cannot be a divisor.
        runtime.setDrawing(mOptions.drawEvery > 0 && tick % mOptions.drawEvery == 0);
        try {
            runtime.frame(10);
        } catch (const std::exception& e) {
            // The app may be half updated after an exception, so this episode ends here; run still
            // goes on with the next one.
            fault(episode, tick, std::string("exception out of the frame: ") + e.what());
            break;
        }
        ++mTicks;
        // The most memory held up to the library's arrival: reading and opening it is the peak of
        // the start-up.
        if (mLibraryPeakKb == 0 && app.resourceManager().library()) {
            // Taken once per process, at the first frame that finds the library loaded. The
            // high-water mark never falls, so a later reading would include the memory of play.
            mLibraryPeakKb = statusKb("VmHWM:");
        }
        for (const std::string& line : log.lines()) {
            if (line.find("[ERROR]") != std::string::npos) {
                fault(episode, tick, "logged: " + line);
            }
        }
        // Seen lines go, so a long episode keeps no growing log.
        log.clear();
        // The peaks in the summary are therefore samples taken every tenth tick, and a shorter
        // spike can be missed.
        if (tick % 10 == 0) {
            checkLists(app, episode, tick);
        }
    }
    ++mEpisodesRun;
    // Read while the app and runtime still exist, so it shows what a played episode holds. The
    // peak memory in the summary is the largest of these readings, not the highest point during
    // play.
    const long rssKb = statusKb("VmRSS:");
    mMaxRssKb = std::max(mMaxRssKb, rssKb);
    if (mOptions.verbose) {
        const nlohmann::ordered_json probe = HixProbe::Probe(app);
        mOut << "  ends in " << probe["state"].dump() << ", scene " << probe["scene"].dump() << ", level "
             << probe["level"].dump() << ", sun " << probe["sun"].dump() << ", wave " << probe["wave"].dump()
             << ", plants " << probe["plants"].size() << ", zombies " << probe["zombies"].size()
             << "; memory " << rssKb / 1024 << " MB" << std::endl;
    }
}

void Soak::aim(HixApp& app, std::mt19937_64& rng, double& x, double& y) {
    // A point anywhere in the 540 by 405 window, kept unless a better target is chosen below.
    x = static_cast<double>(rng() % 540);
    y = static_cast<double>(rng() % 405);
    const std::shared_ptr<Board> board = app.mBoard;
    if (!board) {
        return;
    }
    const std::shared_ptr<SeedChooserScreen> chooser = app.mSeedChooserScreen;
    // Half of the clicks go to the chooser while it is open; the others fall through to the
    // targets on the board.
    if (chooser && rng() % 2 == 0) {
        // The chooser's seeds, or its start button once a few are picked.
        if (chooser->mSeedsInBank > 0 && rng() % 3 == 0) {
            const framework::ImageButtonWidget& button = *chooser->mStartButton;
            x = screenX(button) + button.width / 2;
            y = screenY(button) + button.height / 2;
        } else {
            const ChosenSeed& seed = chooser->mChosenSeeds[rng() % chooser->mChosenSeeds.size()];
            // A seed's position is relative to the chooser, so the chooser's place on the screen
            // is added; the constants move the click in from the seed's corner.
            x = screenX(*chooser) + seed.mX + 20;
            y = screenY(*chooser) + seed.mY + 30;
        }
        return;
    }
    // With a seed in hand, a player mostly plants it next.
    const uint64_t target = board->IsPlantInCursor() && rng() % 10 < 7 ? 3 : rng() % 4;
    // Target 0 keeps the random point. With a seed in hand, a cell is drawn 77.5% of the time: 70%
    // directly, plus a quarter of the remaining 30%.
    if (target == 0) {
        return;
    }
    // Where a player's clicks go on the lawn: the sun and awards, the seed packets and the cells.
    if (target == 1 && !board->mCoins.empty()) {
        const Coin& coin = *board->mCoins[rng() % board->mCoins.size()];
        x = coin.mPosX + 20;
        y = coin.mPosY + 20;
    } else if (target == 2 && board->mSeedBank->mNumPackets > 0) {
        const SeedBank& bank = *board->mSeedBank;
        // The bank may hold more packet objects than are in use: with 10 objects and mNumPackets
        // at 6, only indexes 0 to 5 are drawn.
        const SeedPacket& packet =
            *bank.mSeedPackets[rng() % std::min<size_t>(bank.mSeedPackets.size(), bank.mNumPackets)];
        x = bank.mX + packet.mX + packet.mWidth / 2.0;
        y = bank.mY + packet.mY + packet.mHeight / 2.0;
    } else {
        // Also the fallback when a coin or a packet was drawn but the board has none.
        const int32_t col = static_cast<int32_t>(rng() % Board::GRIDSIZEX);
        const int32_t row = static_cast<int32_t>(rng() % Board::GRIDSIZEY);
        x = Board::GridToPixelX(col, row) + 30;
        y = Board::GridToPixelY(col, row) + 40;
    }
}

void Soak::randomInput(platform::HeadlessRuntime& runtime, HixApp& app, std::mt19937_64& rng, double& mouseX,
                       double& mouseY) {
    // Of 1000 rolls, 150 move, 40 click, 3 press a key and 807 do nothing. An episode of 3000
    // ticks thus gets about 450 moves, 120 clicks and 9 keys.
    const uint64_t roll = rng() % 1000;
    if (roll < 150) {
        // A move in a short stroke, as a hand moves.
        mouseX = std::clamp(mouseX + static_cast<double>(rng() % 81) - 40, 0.0, 539.0);
        // The draw is made a double before 40 is taken off, because it is unsigned: 10 - 40 would
        // wrap round instead of giving -30.
        mouseY = std::clamp(mouseY + static_cast<double>(rng() % 81) - 40, 0.0, 404.0);
        runtime.mouseMove(mouseX, mouseY);
    } else if (roll < 190) {
        aim(app, rng, mouseX, mouseY);
        // The pointer moves to the target before the press, as a real one would. aim has updated
        // the caller's position, so the next stroke starts from this click.
        runtime.mouseMove(mouseX, mouseY);
        runtime.mouseDown(mouseX, mouseY);
        runtime.mouseUp(mouseX, mouseY);
        ++mClicks;
    } else if (roll < 193) {
        int charCode = 0;
        const int keyCode = randomKey(rng, charCode);
        runtime.keyDown(keyCode, charCode);
        runtime.keyUp(keyCode);
        ++mKeys;
    }
}

void Soak::checkLists(HixApp& app, int64_t episode, int64_t tick) {
    const std::shared_ptr<Board> board = app.mBoard;
    // There is no board outside a level, for example in the menus, and so nothing to measure.
    if (!board) {
        return;
    }
    mMaxZombies = std::max(mMaxZombies, board->mZombies.size());
    mMaxProjectiles = std::max(mMaxProjectiles, board->mProjectiles.size());
    mMaxCoins = std::max(mMaxCoins, board->mCoins.size());
    mMaxRenderEntries = std::max(mMaxRenderEntries, board->mRenderManager.entries().size());
    const std::pair<const char*, std::pair<size_t, size_t>> lists[] = {
        {"plants", {board->mPlants.size(), MAX_PLANTS}},
        {"zombies", {board->mZombies.size(), MAX_ZOMBIES}},
        {"projectiles", {board->mProjectiles.size(), MAX_PROJECTILES}},
        {"coins", {board->mCoins.size(), MAX_COINS}},
        {"lawn mowers", {board->mLawnMowers.size(), MAX_MOWERS}},
        {"grid items", {board->mGridItems.size(), MAX_GRID_ITEMS}},
        {"render entries", {board->mRenderManager.entries().size(), MAX_RENDER_ENTRIES}},
    };
    for (const auto& [name, sizes] : lists) {
        // The bound itself is allowed: 90 plants pass and 91 are a fault.
        if (sizes.first > sizes.second) {
            fault(episode, tick,
                  std::string("the board's ") + name + " list holds " + std::to_string(sizes.first) +
                      " (bound " + std::to_string(sizes.second) + ")");
        }
    }
}

void Soak::fault(int64_t episode, int64_t tick, const std::string& what) {
    // Counted before the test for a repeat, so the number of faults can exceed the number of
    // printed lines.
    ++mFaults;
    // A fault repeated every tick is printed once.
    if (what == mLastFault) {
        return;
    }
    // Only the latest text is remembered, also across episodes. Two faults that alternate are
    // printed each time, and so is a list that grows from 301 to 302, since the number is part of
    // the text.
    mLastFault = what;
    // std::endl flushes, so the line is already out if the process dies soon afterwards.
    mOut << "FAULT seed " << mOptions.seed << " episode " << episode << " tick " << tick << ": " << what
         << std::endl;
}

} // namespace hix
