#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class HostBridge;
}

namespace hix {

class HixApp;

// The game's only contact with the web page that hosts it: loading progress, the session start,
// game starts, advert breaks, score broadcasts and submission, the game's end; the page answers
// the waiting requests and may pause, resume, mute and unmute at any time. With the interface off
// (switched off by the configuration, no page bridge, or a page that refused the handshake) every
// request completes at once, inside the call that made it.
class QelAdAPI {
public:
    using Continuation = std::function<void()>;

    static constexpr double MIN_BROADCAST_RATE = 1000;
    static constexpr double DEFAULT_LOAD_BROADCAST_RATE = 3000;
    static constexpr double DEFAULT_SCORE_BROADCAST_RATE = 3000;
    static constexpr double MILLIS_PER_UPDATE = 10;

    // The text "CustomEvent" sends, whatever data the caller gives.
    static constexpr const char* CUSTOM_EVENT_DATA = "<data>ZambelDownload</data>";

    // Keeps the application and adds the clocks' update hook to it.
    explicit QelAdAPI(HixApp& app);

    // Reads the configuration and, when switched on and a page bridge is there, registers the
    // page's eleven callbacks and makes the handshake. Called once, by the application's start.
    void init();

    bool enabled() const { return mEnabled; }

    // Stores the progress clamped to 0..100 and truncated to a whole number.
    void setLoadPercent(double loadPercent);
    // The player may begin: ends the load broadcasts; the continuation runs on "onSessionStart".
    void SessionReady(Continuation callback);
    // A game starts in a mode at a level; the continuation runs on "onGameStart".
    void GameReady(int32_t mode, int32_t level, Continuation callback);
    // An advert break after a level or stage (not sent); the continuation runs on
    // "onGameContinue".
    void GameBreak(int32_t levelCompleted, Continuation callback);
    void setScore(double score);
    void ScoreSubmit();
    void GameEnd();
    // A request for the full edition (the data is not sent); the continuation runs on
    // "onCustomReturn".
    void CustomEvent(const std::string& data, Continuation callback);
    // The options panel holds the score clock and its broadcasts still while it is up. The hold
    // is its own: a page's resume does not lift it, and letting go leaves the clock as the game
    // left it (stopped when the game ended on the way out).
    void pauseBroadcast() { mBroadcastHeld = true; }
    void resumeBroadcast() { mBroadcastHeld = false; }

    // One update tick of the clocks: the load broadcasts while loading, the score clock while it
    // runs.
    void update();

    // Read by tests and the debug overlay.
    double loadBroadcastRate() const { return mLoadBroadcastRate; }
    double scoreBroadcastRate() const { return mScoreBroadcastRate; }
    bool loading() const { return mLoading; }
    bool playing() const { return mPlaying; }
    // The score clock counts: playing, and held by neither the options nor a pause.
    bool scoreClockRuns() const;
    double appTime() const { return mAppTime; }
    double gameTime() const { return mGameTime; }
    double loadPercent() const { return mLoadPercent; }
    double score() const { return mScore; }
    double numBreaks() const { return mNumBreaks; }
    bool isWaiting(const std::string& answer) const;

    // The page's answers and commands, as the bridge delivers them; public so that the game's
    // own code and tests reach them the same way the page does.
    void onGameMenu();
    void onGameMute(const std::optional<std::string>& text);
    void onMuteOn();
    void onMuteOff();
    void onGamePause(const std::optional<std::string>& text);
    void onPauseOn();
    void onPauseOff();
    void onGameContinue();
    void onGameStart();
    void onSessionStart();
    void onCustomReturn();

    // The message texts, exactly as the page receives them.
    static std::string LoadBroadcastText(double percent);
    static std::string SessionReadyText();
    static std::string GameReadyText(int32_t mode, int32_t level);
    static std::string GameBreakText(double breakpoint);
    static std::string ScoreText(double score, double gameTime);
    static std::string GameEndText();

private:
    // The interface is on: switched on and the bridge present now.
    bool on() const;
    platform::HostBridge& bridge() const;
    void send(const std::string& name, const std::optional<std::string>& argument);
    // Empties the slot before running what it held, so that a request made inside the
    // continuation waits in the slot again.
    static void runSlot(Continuation& slot);
    void setPaused(bool paused);

    HixApp& mApp;
    bool mEnabled = false;
    double mLoadBroadcastRate = DEFAULT_LOAD_BROADCAST_RATE;
    double mScoreBroadcastRate = DEFAULT_SCORE_BROADCAST_RATE;
    bool mLoading = true;
    bool mPlaying = false;
    bool mBroadcastHeld = false;
    double mAppTime = 0;
    double mGameTime = 0;
    double mLoadPercent = 0;
    double mScore = 0;
    double mNumBreaks = 0;
    Continuation mSessionReadyCallback;
    Continuation mGameReadyCallback;
    Continuation mGameBreakCallback;
    Continuation mCustomEventCallback;
    // Lives exactly as long as this object; the page's callbacks hold it weakly.
    std::shared_ptr<bool> mAlive;
};

} // namespace hix
