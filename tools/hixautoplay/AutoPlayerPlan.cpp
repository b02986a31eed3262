// The autoplayer's plan: the seeds it chooses, and on the lawn what it collects, plants, bowls and
// opens, and where.
#include <algorithm>
#include <array>

#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"

#include "hixautoplay/AutoPlayer.h"
#include "hixautoplay/ScreenReading.h"

namespace hix {

using namespace autoplay;

namespace {

using C = BoardConstants;

} // namespace

std::vector<int32_t> AutoPlayer::wantedSeeds(Board& board, SeedChooserScreen& chooser) const {
    // In order of need; the bank takes the first that the chooser offers.
    std::vector<int32_t> order;
    // The adventure teaches the night on its first night level; elsewhere the player knows it.
    const bool night = board.StageIsNight() && (mKnowsNight || !mApp->IsAdventureMode());
    if (night && chooser.BankSize() <= 4) {
        // Free puffs hold the first stage; once the sun flows a bomb answers the tougher zombies.
        order = {C::SEED_SUNSHROOM,
                 board.mChallenge->mSurvivalStage == 0 ? C::SEED_PUFFSHROOM : C::SEED_CHERRYBOMB,
                 C::SEED_FUMESHROOM, C::SEED_WALLNUT};
    } else if (night) {
        order = {C::SEED_SUNSHROOM,  C::SEED_PUFFSHROOM, C::SEED_SUNFLOWER, C::SEED_GRAVEBUSTER,
                 C::SEED_FUMESHROOM, C::SEED_REPEATER,   C::SEED_WALLNUT,   C::SEED_CHERRYBOMB,
                 C::SEED_PEASHOOTER, C::SEED_SNOWPEA,    C::SEED_SQUASH};
        if (chooser.HasSeedType(C::SEED_SUNSHROOM)) {
            // With sun-shrooms the sunflower's place goes to another fighter.
            order.erase(std::find(order.begin(), order.end(), C::SEED_SUNFLOWER));
        }
    } else {
        order = {C::SEED_SUNFLOWER,  C::SEED_REPEATER, C::SEED_PEASHOOTER, C::SEED_WALLNUT,
                 C::SEED_CHERRYBOMB, C::SEED_SNOWPEA,  C::SEED_SQUASH,     C::SEED_CHOMPER};
    }
    std::vector<int32_t> wanted;
    for (int32_t seed : order) {
        if (chooser.HasSeedType(seed) && static_cast<int32_t>(wanted.size()) < chooser.BankSize()) {
            wanted.push_back(seed);
        }
    }
    return wanted;
}

// ----- Play -----

void AutoPlayer::play(Board& board) {
    if (mLeaving) {
        leaveToMenu(board);
        return;
    }
    collectCoins(board);
    if (board.IsInShovelTutorial()) {
        dig(board);
        return;
    }
    if (mDig) {
        const Cell cell = *mDig;
        mDig.reset();
        if (board.mCursorObject->mCursorType == C::CURSOR_TYPE_SHOVEL) {
            clickBoard(board, Board::GridToPixelX(cell.col, cell.row) + 30,
                       Board::GridToPixelY(cell.col, cell.row) + 40);
        }
        return;
    }
    if (mPending) {
        const Pending pending = *mPending;
        mPending.reset();
        if (board.IsPlantInCursor() && board.GetSeedTypeInCursor() == pending.seed) {
            clickBoard(board, Board::GridToPixelX(pending.col, pending.row) + 30,
                       Board::GridToPixelY(pending.col, pending.row) + 40);
        }
        return;
    }
    if (mApp->DaVozorUdovezEvuvu() && breakVase(board)) {
        return;
    }
    if (board.IsPlantInCursor()) {
        // A seed still in hand from a refused planting goes back to its packet.
        clickBoard(board, 270, 380);
        return;
    }
    if (board.IsWallnutBowlingLevel()) {
        bowl(board);
        return;
    }
    plantNext(board);
}

void AutoPlayer::collectCoins(Board& board) {
    // Clicks are remembered only for coins still on the lawn: a new coin may take a gone one's
    // address.
    for (auto it = mCoinClicks.begin(); it != mCoinClicks.end();) {
        const bool live =
            std::any_of(board.mCoins.begin(), board.mCoins.end(),
                        [&](const std::shared_ptr<Coin>& coin) { return coin.get() == it->first; });
        it = live ? std::next(it) : mCoinClicks.erase(it);
    }
    for (const auto& coin : board.mCoins) {
        if (coin->mDead || coin->mIsBeingCollected) {
            continue;
        }
        const bool wanted =
            coin->IsSun() || IsAwardCoin(coin->mType) || coin->mType == C::COIN_USABLE_SEED_PACKET;
        if (!wanted) {
            continue;
        }
        if (coin->mType == C::COIN_USABLE_SEED_PACKET &&
            (board.IsPlantInCursor() || KeptInReserve(board, *coin))) {
            continue;
        }
        auto [it, fresh] = mCoinClicks.try_emplace(coin.get(), -1000);
        if (mTick - it->second < 8) {
            continue;
        }
        it->second = mTick;
        clickBoard(board, coin->mPosX + coin->mWidth / 2.0, coin->mPosY + coin->mHeight / 2.0);
        if (coin->mType == C::COIN_USABLE_SEED_PACKET) {
            // The seed is now in hand: where it goes is decided on the next tick.
            return;
        }
    }
}

void AutoPlayer::dig(Board& board) {
    if (mTick - mLastClick < 20) {
        return;
    }
    if (board.mCursorObject->mCursorType != C::CURSOR_TYPE_SHOVEL) {
        click(board.mShovelButtonRect.x + board.mShovelButtonRect.width / 2.0,
              board.mShovelButtonRect.y + board.mShovelButtonRect.height / 2.0);
        return;
    }
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead) {
            clickBoard(board, Board::GridToPixelX(plant->getCol(), plant->getRow()) + 30,
                       Board::GridToPixelY(plant->getCol(), plant->getRow()) + 40);
            return;
        }
    }
}

bool AutoPlayer::plant(Board& board, int32_t packet, int32_t col, int32_t row) {
    const SeedBank& bank = *board.mSeedBank;
    const SeedPacket& seed = *bank.mSeedPackets[packet];
    click(bank.mX + seed.mX + seed.mOffsetX + seed.mWidth / 2.0, bank.mY + seed.mY + seed.mHeight / 2.0);
    mPending = Pending{seed.mPacketType, col, row, mTick};
    return true;
}

bool AutoPlayer::bowl(Board& board) {
    // Each nut rolls from behind the line down the row of the zombie nearest the house.
    const Zombie* target = nullptr;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && zombie->mPosX < 560 && (!target || zombie->mPosX < target->mPosX)) {
            target = zombie.get();
        }
    }
    if (!target || mTick - mLastClick < 30) {
        return false;
    }
    SeedBank& bank = *board.mSeedBank;
    for (int32_t i = 0; i < bank.mNumPackets && i < static_cast<int32_t>(bank.mSeedPackets.size()); ++i) {
        SeedPacket& packet = *bank.mSeedPackets[i];
        if (packet.mPacketType == C::SEED_NONE || !packet.CanPickUp()) {
            continue;
        }
        for (int32_t col = 2; col >= 0; --col) {
            if (board.CanPlantAt(col, target->mRow, packet.mPacketType) == C::PLANTING_OK) {
                return plant(board, i, col, target->mRow);
            }
        }
    }
    return false;
}

bool AutoPlayer::breakVase(Board& board) {
    if (board.mCursorObject->mCursorType == C::CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        plantFoundSeed(board, board.GetSeedTypeInCursor());
        return true;
    }
    if (mTick - mLastClick < 20) {
        return true;
    }
    // A zombie out of its vase that its row cannot stop calls for more seeds: the next vase opens.
    // With every zombie in hand the next vase waits, so fights do not pile up.
    bool threat = false;
    bool unanswered = false;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie)) {
            threat = true;
            unanswered = unanswered || !RowCanStop(board, *zombie);
        }
    }
    if (threat && !unanswered) {
        return true;
    }
    // The rows best able to meet what comes out first: a squash waiting, then the most fire; the
    // street side first.
    std::array<bool, Board::GRIDSIZEY> squashWaits{};
    for (const auto& plant : board.mPlants) {
        if (!plant->mDead && plant->mSeedType == C::SEED_SQUASH && plant->getRow() >= 0 &&
            plant->getRow() < Board::GRIDSIZEY) {
            squashWaits[plant->getRow()] = true;
        }
    }
    // A vase marked as a seed holds no zombie: it is kept for when a zombie needs an answer, and
    // opened first then.
    auto rank = [&](const GridItem& item) {
        const bool leaf = item.mGridItemState == C::GRIDITEM_STATE_SCARY_POT_LEAF;
        return (leaf ? (unanswered ? 10000 : -10000) : 0) + (squashWaits[item.mGridY] ? 1000 : 0) +
               RowFire(board, item.mGridY) * 10 + item.mGridX;
    };
    const GridItem* pick = nullptr;
    for (const auto& item : board.mGridItems) {
        if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT &&
            (!pick || rank(*item) > rank(*pick))) {
            pick = item.get();
        }
    }
    if (!pick) {
        return true;
    }
    clickBoard(board, Board::GridToPixelX(pick->mGridX, pick->mGridY) + 30,
               Board::GridToPixelY(pick->mGridX, pick->mGridY) + 40);
    return true;
}

void AutoPlayer::plantFoundSeed(Board& board, int32_t seed) {
    if (mTick - mLastClick < 5) {
        return;
    }
    // Per row: the first column a vase still stands in, and what guards it.
    std::array<int32_t, Board::GRIDSIZEY> firstVase{};
    firstVase.fill(Board::GRIDSIZEX);
    for (const auto& item : board.mGridItems) {
        if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT) {
            firstVase[item->mGridY] = std::min(firstVase[item->mGridY], item->mGridX);
        }
    }
    std::array<int32_t, Board::GRIDSIZEY> fire{};
    std::array<bool, Board::GRIDSIZEY> guarded{};
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() < 0 || plant->getRow() >= Board::GRIDSIZEY) {
            continue;
        }
        fire[plant->getRow()] += Firepower(plant->mSeedType);
        guarded[plant->getRow()] = guarded[plant->getRow()] || plant->mSeedType == C::SEED_SQUASH ||
                                   plant->mSeedType == C::SEED_WALLNUT;
    }
    auto place = [&](int32_t col, int32_t row) {
        if (col < 0 || col >= Board::GRIDSIZEX || board.CanPlantAt(col, row, seed) != C::PLANTING_OK) {
            return false;
        }
        clickBoard(board, Board::GridToPixelX(col, row) + 30, Board::GridToPixelY(col, row) + 40);
        return true;
    };
    // A zombie out of its vase that its row cannot stop meets the seed first.
    const Zombie* nearest = nullptr;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && !RowCanStop(board, *zombie) &&
            (!nearest || zombie->mPosX < nearest->mPosX)) {
            nearest = zombie.get();
        }
    }
    const Role role = RoleOf(seed);
    if (role == Role::Squash || role == Role::Wall) {
        // A squash goes to the zombie that needs it most, where there is one.
        for (const auto& zombie : board.mZombies) {
            if (NeedsSquash(board, *zombie) &&
                (nearest == nullptr || !NeedsSquash(board, *nearest) || zombie->mPosX < nearest->mPosX)) {
                nearest = zombie.get();
            }
        }
    }
    if (nearest) {
        const int32_t col = Board::PixelToGridX(static_cast<int32_t>(nearest->mPosX) + 40, 0);
        if (role == Role::Squash || role == Role::Wall) {
            for (int32_t c : {col - 1, col - 2, col}) {
                if (place(c, nearest->mRow)) {
                    return;
                }
            }
        } else if (fire[nearest->mRow] < 5) {
            for (int32_t c = 0; c < col - 1; ++c) {
                if (place(c, nearest->mRow)) {
                    return;
                }
            }
        }
    }
    std::array<int32_t, Board::GRIDSIZEY> rows{0, 1, 2, 3, 4};
    if (role == Role::Squash || role == Role::Wall) {
        // Just left of the vases, where anything out of them comes first, in a row with no guard
        // yet.
        const int32_t vaseFront =
            std::clamp(*std::min_element(firstVase.begin(), firstVase.end()) - 1, 1, Board::GRIDSIZEX - 4);
        std::array<int32_t, Board::GRIDSIZEY> vases{};
        for (const auto& item : board.mGridItems) {
            if (!item->mDead && item->mGridItemType == C::GRIDITEM_SCARY_POT) {
                ++vases[item->mGridY];
            }
        }
        // Unguarded rows first, those with the most vases still shut before the rest.
        std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) {
            return guarded[a] != guarded[b] ? !guarded[a] : vases[a] > vases[b];
        });
        for (int32_t row : rows) {
            // A row that can fight keeps it as its last line, just before its shooters, for what
            // gets through; a row that cannot meets its zombies at the vases.
            const int32_t front = fire[row] > 0 ? std::min(vaseFront, 2) : vaseFront;
            for (int32_t col = front; col >= 0; --col) {
                if (place(col, row)) {
                    return;
                }
            }
        }
    } else {
        // Shooters from the house out, in the row with the least fire.
        std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) { return fire[a] < fire[b]; });
        for (int32_t row : rows) {
            for (int32_t col = 0; col < firstVase[row]; ++col) {
                if (place(col, row)) {
                    return;
                }
            }
        }
    }
}

bool AutoPlayer::plantNext(Board& board) {
    if (mTick - mLastClick < 3) {
        return false;
    }
    SeedBank& bank = *board.mSeedBank;
    // What is in hand: ready packets, with their place in the bank.
    std::map<int32_t, int32_t> ready;
    for (int32_t i = 0; i < bank.mNumPackets && i < static_cast<int32_t>(bank.mSeedPackets.size()); ++i) {
        SeedPacket& packet = *bank.mSeedPackets[i];
        if (packet.mPacketType == C::SEED_NONE) {
            continue;
        }
        if (packet.CanPickUp() && !ready.count(packet.mPacketType)) {
            ready[packet.mPacketType] = i;
        }
    }
    if (ready.empty()) {
        return false;
    }
    const bool belt = board.HasConveyorBeltSeedBank();
    const int32_t sun = board.mSunMoney;
    auto affordable = [&](int32_t seed) {
        return ready.count(seed) && (belt || board.GetCurrentPlantCost(seed) <= sun);
    };

    // The lawn as it stands: per row its fighters, sun makers, walls and zombies.
    struct RowView {
        bool open = false;
        int32_t fire = 0;
        int32_t shooters = 0;
        int32_t sunMakers = 0;
        bool wall = false;
        int32_t zombies = 0;
        int32_t toughness = 0;
        double nearest = 10000;
        // The column of the row's front short-range shooter, -1 without one.
        int32_t shortFront = -1;
    };
    std::array<RowView, Board::GRIDSIZEY> rows{};
    for (int32_t r = 0; r < Board::GRIDSIZEY; ++r) {
        for (int32_t c = 0; c < Board::GRIDSIZEX; ++c) {
            if (board.CanPlantAt(c, r, C::SEED_PEASHOOTER) != C::PLANTING_NOT_HERE) {
                rows[r].open = true;
            }
        }
    }
    for (const auto& plant : board.mPlants) {
        if (plant->mDead || plant->getRow() < 0 || plant->getRow() >= Board::GRIDSIZEY) {
            continue;
        }
        RowView& view = rows[plant->getRow()];
        view.open = true;
        const Role role = RoleOf(plant->mSeedType);
        if (role == Role::Shooter || role == Role::Short) {
            view.fire += Firepower(plant->mSeedType);
            ++view.shooters;
            if (role == Role::Short) {
                view.shortFront = std::max(view.shortFront, plant->getCol());
            }
        } else if (role == Role::Sun) {
            ++view.sunMakers;
        } else if (role == Role::Wall) {
            view.wall = true;
        }
    }
    int32_t sunMakers = 0;
    int32_t openRows = 0;
    for (const RowView& view : rows) {
        sunMakers += view.sunMakers;
        openRows += view.open ? 1 : 0;
    }
    for (const auto& zombie : board.mZombies) {
        if (!IsThreat(*zombie) || zombie->mRow < 0 || zombie->mRow >= Board::GRIDSIZEY) {
            continue;
        }
        RowView& view = rows[zombie->mRow];
        ++view.zombies;
        view.toughness += Toughness(*zombie);
        view.nearest = std::min(view.nearest, zombie->mPosX);
    }
    auto tryPlant = [&](int32_t seed, int32_t row, const std::vector<int32_t>& cols) {
        if (!affordable(seed) || !rows[row].open) {
            return false;
        }
        for (int32_t col : cols) {
            if (board.CanPlantAt(col, row, seed) == C::PLANTING_OK) {
                return plant(board, ready[seed], col, row);
            }
        }
        return false;
    };
    auto bestShooter = [&]() {
        int32_t best = C::SEED_NONE;
        for (const auto& entry : ready) {
            const int32_t seed = entry.first;
            const Role role = RoleOf(seed);
            if ((role == Role::Shooter || role == Role::Short) && affordable(seed) &&
                (best == C::SEED_NONE || Firepower(seed) > Firepower(best))) {
                best = seed;
            }
        }
        return best;
    };
    auto shooterCols = [](int32_t seed) {
        if (seed == C::SEED_PUFFSHROOM) {
            return std::vector<int32_t>{4, 5, 3, 6, 2, 7};
        }
        if (seed == C::SEED_FUMESHROOM) {
            return std::vector<int32_t>{4, 3, 5, 2, 1, 6};
        }
        return std::vector<int32_t>{2, 3, 1, 4, 5, 0};
    };
    // Rows by danger: the nearest zombie first.
    std::array<int32_t, Board::GRIDSIZEY> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (rows[a].nearest != rows[b].nearest) {
            return rows[a].nearest < rows[b].nearest;
        }
        // Calm rows from the middle out.
        return std::abs(a - 2) < std::abs(b - 2);
    });

    // 1. A zombie close to the house that its row cannot stop, a crowd, or a tough one coming: a
    // bomb in the free cell nearest to it, or a squash in its way.
    std::vector<const Zombie*> coming;
    for (const auto& zombie : board.mZombies) {
        if (IsThreat(*zombie) && zombie->mRow >= 0 && zombie->mRow < Board::GRIDSIZEY) {
            coming.push_back(zombie.get());
        }
    }
    std::sort(coming.begin(), coming.end(),
              [](const Zombie* a, const Zombie* b) { return a->mPosX < b->mPosX; });
    for (const Zombie* zombie : coming) {
        const RowView& view = rows[zombie->mRow];
        const bool losing = view.nearest < 300 && view.toughness > view.fire * 150;
        const bool crowd = view.zombies >= 3 && view.nearest < 450;
        const bool tough = Toughness(*zombie) >= 1000 && zombie->mPosX < 420;
        if (!losing && !crowd && !tough) {
            continue;
        }
        const int32_t col = std::clamp(Board::PixelToGridX(static_cast<int32_t>(zombie->mPosX) + 40, 0), 0,
                                       Board::GRIDSIZEX - 1);
        if (affordable(C::SEED_CHERRYBOMB)) {
            for (int32_t dc : {0, 1, -1}) {
                for (int32_t dr : {0, -1, 1}) {
                    const int32_t row = zombie->mRow + dr;
                    const int32_t c = col + dc;
                    if (row >= 0 && row < Board::GRIDSIZEY && c >= 0 && c < Board::GRIDSIZEX &&
                        tryPlant(C::SEED_CHERRYBOMB, row, {c})) {
                        return true;
                    }
                }
            }
            // No free cell near it: the plant it is about to eat makes room for the bomb.
            const int32_t eaten = std::max(0, col - 1);
            if (board.mShowShovel &&
                board.CanPlantAt(eaten, zombie->mRow, C::SEED_CHERRYBOMB) != C::PLANTING_OK &&
                HasPlantAt(board, eaten, zombie->mRow)) {
                mDig = Cell{eaten, zombie->mRow};
                click(board.mShovelButtonRect.x + board.mShovelButtonRect.width / 2.0,
                      board.mShovelButtonRect.y + board.mShovelButtonRect.height / 2.0);
                return true;
            }
        }
        if ((losing || tough) && tryPlant(C::SEED_SQUASH, zombie->mRow, {std::max(0, col - 1), col})) {
            return true;
        }
    }
    // 2. A row with zombies and too little fire.
    for (int32_t r : order) {
        const RowView& view = rows[r];
        if (view.zombies == 0 || !view.open) {
            continue;
        }
        const int32_t need = 2 + view.toughness / 600 + (view.zombies > 1 ? 1 : 0);
        if (view.fire < need * 2) {
            const int32_t seed = bestShooter();
            if (seed != C::SEED_NONE && tryPlant(seed, r, shooterCols(seed))) {
                return true;
            }
            if (view.fire > 0 && view.nearest < 420 && !view.wall) {
                const int32_t col =
                    std::clamp(Board::PixelToGridX(static_cast<int32_t>(view.nearest), 0) - 1, 3, 7);
                if (tryPlant(C::SEED_WALLNUT, r, {col, col - 1})) {
                    return true;
                }
            }
        }
    }
    // 3. Sun makers: a column of them, then a second once every row can fight.
    int32_t armedRows = 0;
    for (const RowView& view : rows) {
        armedRows += view.open && view.shooters > 1 ? 1 : 0;
    }
    const int32_t sunTarget = armedRows >= openRows ? 2 * openRows : openRows;
    if (sunMakers < sunTarget) {
        for (int32_t seed : {C::SEED_SUNSHROOM, C::SEED_SUNFLOWER}) {
            for (int32_t r : order) {
                if (rows[r].nearest > 250 && tryPlant(seed, r, {0, 1})) {
                    return true;
                }
            }
        }
    }
    // A wall stands where the zombies eating it are still in reach of the row's shooters.
    auto WallCols = [](const RowView& view) {
        if (view.shortFront >= 0) {
            const int32_t near = std::min(view.shortFront + 1, Board::GRIDSIZEX - 1);
            return std::vector<int32_t>{std::min(view.shortFront + 2, Board::GRIDSIZEX - 1), near};
        }
        return std::vector<int32_t>{6, 7, 5};
    };
    // 4. Every row armed, then stronger; walls in front of armed rows.
    for (int32_t level = 1; level <= 6; ++level) {
        for (int32_t r : order) {
            const RowView& view = rows[r];
            if (!view.open) {
                continue;
            }
            if (view.shooters < level) {
                const int32_t seed = bestShooter();
                if (seed != C::SEED_NONE && tryPlant(seed, r, shooterCols(seed))) {
                    return true;
                }
            }
            if (level >= 2 && view.shooters >= 2 && !view.wall && sun >= 125 &&
                tryPlant(C::SEED_WALLNUT, r, WallCols(view))) {
                return true;
            }
        }
    }
    // 5. Graves the buster can clear.
    if (affordable(C::SEED_GRAVEBUSTER)) {
        for (const auto& item : board.mGridItems) {
            if (!item->mDead && item->mGridItemType == C::GRIDITEM_GRAVESTONE &&
                tryPlant(C::SEED_GRAVEBUSTER, item->mGridY, {item->mGridX})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace hix
