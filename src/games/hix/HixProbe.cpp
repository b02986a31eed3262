/*
 * Gathers the running game into an ordered JSON object by reading the application, its state stack
 * and, when there is one, the board. Probe writes four general keys first, then either merges in
 * what lawn() reads from the board or fills the same keys with null and empty arrays, so a driver
 * meets one set of keys in one order. Nothing is cached: each call walks the live objects again.
 */
#include "games/hix/HixProbe.h"

#include "framework/states/CStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

namespace {

using Json = nlohmann::ordered_json;

// Builds the part of the probe that needs a board, which must already have its challenge, advice,
// seed bank and cursor object. Each inner list of name and value pairs becomes a JSON object.
Json lawn(Board& board) {
    Json plants = Json::array();
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead) {
            plants.push_back({{"seed", plant->mSeedType},
                              {"col", plant->getCol()},
                              {"row", plant->getRow()},
                              {"health", plant->mPlantHealth},
                              {"state", plant->mState}});
        }
    }
    Json zombies = Json::array();
    // Dead zombies are kept, unlike dead plants, coins, grid items and mowers, and carry a flag; a
    // reader that counts the living must test it.
    for (const auto& zombie : board.mZombies) {
        zombies.push_back({{"kind", zombie->mZombieType},
                           {"row", zombie->mRow},
                           {"x", zombie->mPosX},
                           {"y", zombie->mPosY},
                           {"health", zombie->mBodyHealth},
                           {"helm", zombie->mHelmHealth},
                           {"shield", zombie->mShieldHealth},
                           {"phase", zombie->mZombiePhase},
                           {"wave", zombie->mFromWave},
                           {"dead", zombie->mDead}});
    }
    Json coins = Json::array();
    for (const auto& coin : board.mCoins) {
        if (!coin->mDead) {
            // Only a usable seed packet coin reports its seed; every other type reports SEED_NONE,
            // so the key is present on each coin.
            coins.push_back({{"type", coin->mType},
                             {"x", coin->mPosX},
                             {"y", coin->mPosY},
                             {"collecting", coin->mIsBeingCollected},
                             {"seed", coin->mType == Board::COIN_USABLE_SEED_PACKET ? coin->mUsableSeedType
                                                                                    : Board::SEED_NONE}});
        }
    }
    Json gridItems = Json::array();
    for (const auto& item : board.mGridItems) {
        if (!item->mDead) {
            gridItems.push_back(
                {{"type", item->mGridItemType}, {"col", item->mGridX}, {"row", item->mGridY}});
        }
    }
    Json mowers = Json::array();
    for (const auto& mower : board.mLawnMowers) {
        if (!mower->mDead) {
            mowers.push_back({{"row", mower->mRow}, {"state", mower->mMowerState}});
        }
    }
    Json bank = Json::array();
    const SeedBank& seedBank = *board.mSeedBank;
    // Bounded by both the packet count and the array's size: with 6 packets in 10 slots it lists
    // 6. Empty slots are listed too, so an entry's index is its slot in the bank.
    for (int32_t i = 0; i < seedBank.mNumPackets && i < int32_t(seedBank.mSeedPackets.size()); ++i) {
        const SeedPacket& packet = *seedBank.mSeedPackets[i];
        const bool empty = packet.mPacketType == Board::SEED_NONE;
        // An empty slot is never ready and its cost is null, which also keeps SEED_NONE from being
        // passed to the cost lookup.
        bank.push_back({{"seed", packet.mPacketType},
                        {"ready", !empty && packet.mActive},
                        {"cost", empty ? Json() : Json(board.GetCurrentPlantCost(packet.mPacketType))}});
    }
    // The label is reported only while the duration is above zero; otherwise the key is null,
    // whatever the label still holds.
    const MessageWidget& advice = *board.mAdvice;
    return {
        {"stage", board.mChallenge->mSurvivalStage},
        {"scene", board.mGameScene},
        {"paused", board.mPaused},
        {"sun", board.mSunMoney},
        {"wave", board.mCurrentWave},
        {"numWaves", board.mNumWaves},
        {"mainCounter", board.mMainCounter},
        {"tutorial", board.mTutorialState},
        {"advice", advice.mDuration > 0 ? Json(advice.mLabel) : Json()},
        {"levelComplete", board.mLevelComplete},
        {"plants", plants},
        {"zombies", zombies},
        {"coins", coins},
        {"gridItems", gridItems},
        {"mowers", mowers},
        {"bank", bank},
        {"cursor", {{"type", board.mCursorObject->mCursorType}, {"seed", board.mCursorObject->mType}}},
    };
}

} // namespace

nlohmann::ordered_json HixProbe::Probe(HixApp& app) {
    Json probe = {
        {"state", TopState(app)},
        {"mode", app.mGameMode},
        {"level", app.mLevel},
        {"board", app.mBoard != nullptr},
    };
    if (app.mBoard) {
        probe.update(lawn(*app.mBoard));
    } else {
        // Without a lawn the same keys stand, empty.
        for (const char* key : {"stage", "scene", "paused", "sun", "wave", "numWaves", "mainCounter",
                                "tutorial", "advice", "levelComplete"}) {
            probe[key] = nullptr;
        }
        for (const char* key : {"plants", "zombies", "coins", "gridItems", "mowers", "bank"}) {
            probe[key] = Json::array();
        }
        probe["cursor"] = nullptr;
    }
    return probe;
}

std::string HixProbe::TopState(HixApp& app) {
    // The stack is read through CStateManager, so another kind of manager gives the empty text, as
    // an empty stack does.
    auto* states = dynamic_cast<framework::CStateManager*>(&app.stateManager());
    if (!states || states->stackedStates().empty()) {
        return "";
    }
    return states->idOf(states->stackedStates().back());
}

std::string HixProbe::ProbeLine(HixApp& app) {
    return Probe(app).dump();
}

} // namespace hix
