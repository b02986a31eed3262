/*
 * Exchanges named text messages with the host page and keeps the clocks that time the broadcasts.
 * A request stores its continuation in a slot and sends a message; the matching page callback
 * later empties the slot and runs it, while with the interface off the continuation runs inside
 * the request. init() must come before the requests, because until then the interface counts as
 * off. The update hook advances the application clock and the game clock, and mPlaying, which
 * requests, answers and page pauses change, decides with the holds whether the game clock moves.
 */
#include "games/hix/QelAdAPI.h"

#include <cmath>
#include <memory>

#include "platform/Runtime.h"

#include "framework/AppUtils.h"

#include "games/hix/HixApp.h"

namespace hix {

namespace {

// A number of the messages: whole, in decimal, without a fraction.
std::string whole(double value) {
    // Infinity and NaN have no whole value, and converting them to an integer is undefined, so
    // they are sent as 0. Otherwise the fraction is dropped: 12.9 gives 12.
    if (!std::isfinite(value)) {
        return "0";
    }
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

double rate(const std::optional<std::string>& text, double fallback) {
    double value = framework::AppUtils::asNumber(text, fallback);
    // NaN is tested by itself because it compares false with the minimum and would pass through,
    // after which no time would be a multiple of it. A rate of 500 is raised to 1000.
    return std::isnan(value) || value < QelAdAPI::MIN_BROADCAST_RATE ? QelAdAPI::MIN_BROADCAST_RATE : value;
}

bool isMultiple(double time, double period) {
    // Exact equality works because the clocks move in whole steps of 10: a period of 3000 is met
    // on every 300th update, one of 1005 only at 2010, 4020 and so on.
    return std::fmod(time, period) == 0;
}

} // namespace

QelAdAPI::QelAdAPI(HixApp& app) : mApp(app), mAlive(std::make_shared<bool>(true)) {
    mApp.addUpdateHook([this] { update(); });
}

platform::HostBridge& QelAdAPI::bridge() const {
    return platform::Runtime::current().host();
}

bool QelAdAPI::on() const {
    return mEnabled && bridge().available();
}

void QelAdAPI::send(const std::string& name, const std::optional<std::string>& argument) {
    if (bridge().available()) {
        bridge().call(name, argument);
    }
}

void QelAdAPI::init() {
    mEnabled = framework::AppUtils::asBoolean(mApp.getProperty("Qel/enabled"), false) && bridge().available();
    mLoadBroadcastRate = rate(mApp.getProperty("Qel/loadBroadcastRate"), DEFAULT_LOAD_BROADCAST_RATE);
    mScoreBroadcastRate = rate(mApp.getProperty("Qel/scoreBroadcastRate"), DEFAULT_SCORE_BROADCAST_RATE);
    if (!mEnabled) {
        return;
    }
    // The page may call after this object is gone (a test's runtime outlives its application):
    // each callback checks that it still lives.
    std::weak_ptr<bool> alive = mAlive;
    auto add = [this, &alive](const char* name,
                              std::function<void(const std::optional<std::string>&)> handler) {
        // The stored function copies the weak pointer and owns the handler, since the local names
        // end with init().
        bridge().addCallback(
            name, [alive, handler = std::move(handler)](const std::optional<std::string>& argument) {
                if (alive.lock()) {
                    handler(argument);
                }
            });
    };
    using Text = const std::optional<std::string>&;
    add("onGameMenu", [this](Text) { onGameMenu(); });
    add("onGameMute", [this](Text text) { onGameMute(text); });
    add("onMuteOn", [this](Text) { onMuteOn(); });
    add("onMuteOff", [this](Text) { onMuteOff(); });
    add("onGamePause", [this](Text text) { onGamePause(text); });
    add("onPauseOn", [this](Text) { onPauseOn(); });
    add("onPauseOff", [this](Text) { onPauseOff(); });
    add("onGameContinue", [this](Text) { onGameContinue(); });
    add("onGameStart", [this](Text) { onGameStart(); });
    add("onSessionStart", [this](Text) { onSessionStart(); });
    add("onCustomReturn", [this](Text) { onCustomReturn(); });

    // Only a JSON true completes the handshake; null, a number or the text "true" switches the
    // interface off.
    nlohmann::json ready = bridge().callWithResult("isProxyReady");
    if (ready.is_boolean() && ready.get<bool>()) {
        bridge().call("setSWFIsReady", std::nullopt);
    } else {
        mEnabled = false;
        HixApp::log("The host page did not answer the handshake; running without it", "INFO");
    }
}

void QelAdAPI::setLoadPercent(double loadPercent) {
    if (std::isnan(loadPercent)) {
        loadPercent = 0;
    }
    mLoadPercent = std::trunc(std::fmin(std::fmax(loadPercent, 0), 100));
}

void QelAdAPI::SessionReady(Continuation callback) {
    // Cleared first so that update() stops its broadcasts; the last progress is therefore sent
    // here, ahead of SessionReady.
    mLoading = false;
    if (!on()) {
        callback();
        return;
    }
    mSessionReadyCallback = std::move(callback);
    send("LoadBroadcast", LoadBroadcastText(mLoadPercent));
    send("SessionReady", SessionReadyText());
}

void QelAdAPI::GameReady(int32_t mode, int32_t level, Continuation callback) {
    mGameTime = 0;
    if (!on()) {
        // Set before the callback, which may itself end the game or start a break; set afterwards
        // it would undo that.
        mPlaying = true;
        callback();
        return;
    }
    mGameReadyCallback = std::move(callback);
    send("GameReady", GameReadyText(mode, level));
}

void QelAdAPI::GameBreak(int32_t, Continuation callback) {
    // The game clock stands still until the page answers. Breaks are counted even with the
    // interface off.
    mPlaying = false;
    ++mNumBreaks;
    if (!on()) {
        mPlaying = true;
        callback();
        return;
    }
    mGameBreakCallback = std::move(callback);
    send("GameBreak", GameBreakText(mNumBreaks));
}

void QelAdAPI::setScore(double score) {
    mScore = score;
}

void QelAdAPI::ScoreSubmit() {
    if (on()) {
        send("ScoreSubmit", ScoreText(mScore, mGameTime));
    }
}

void QelAdAPI::GameEnd() {
    mPlaying = false;
    if (on()) {
        send("GameEnd", GameEndText());
    }
}

void QelAdAPI::CustomEvent(const std::string&, Continuation callback) {
    if (!on()) {
        callback();
        return;
    }
    mCustomEventCallback = std::move(callback);
    send("CustomEvent", CUSTOM_EVENT_DATA);
}

void QelAdAPI::update() {
    if (!mEnabled) {
        return;
    }
    mAppTime += MILLIS_PER_UPDATE;
    if (mLoading && isMultiple(mAppTime, mLoadBroadcastRate)) {
        send("LoadBroadcast", LoadBroadcastText(mLoadPercent));
    }
    if (scoreClockRuns()) {
        mGameTime += MILLIS_PER_UPDATE;
        // Tested only after the clock has moved, so a stopped clock resting on a multiple does not
        // send the same broadcast on every update.
        if (isMultiple(mGameTime, mScoreBroadcastRate)) {
            send("ScoreBroadcast", ScoreText(mScore, mGameTime));
        }
    }
}

bool QelAdAPI::scoreClockRuns() const {
    return mEnabled && mPlaying && !mBroadcastHeld && !mApp.isPaused();
}

bool QelAdAPI::isWaiting(const std::string& answer) const {
    if (answer == "onSessionStart") {
        return static_cast<bool>(mSessionReadyCallback);
    }
    if (answer == "onGameStart") {
        return static_cast<bool>(mGameReadyCallback);
    }
    if (answer == "onGameContinue") {
        return static_cast<bool>(mGameBreakCallback);
    }
    if (answer == "onCustomReturn") {
        return static_cast<bool>(mCustomEventCallback);
    }
    return false;
}

void QelAdAPI::runSlot(Continuation& slot) {
    Continuation continuation = std::move(slot);
    // A moved-from std::function has no specified content, so the slot is cleared outright. An
    // answer that nobody waits for finds it empty and does nothing.
    slot = nullptr;
    if (continuation) {
        continuation();
    }
}

void QelAdAPI::setPaused(bool paused) {
    mPlaying = !paused;
    mApp.HoldPause(HixApp::PauseHolder::Page, paused);
}

void QelAdAPI::onGameMenu() {
    mPlaying = false;
}

void QelAdAPI::onGameMute(const std::optional<std::string>& text) {
    // Only the exact text "on" mutes; any other text, or none, unmutes, as an empty optional never
    // equals a string.
    mApp.toggleMute(text == "on", true);
}

void QelAdAPI::onMuteOn() {
    mApp.toggleMute(true, true);
}

void QelAdAPI::onMuteOff() {
    mApp.toggleMute(false, true);
}

void QelAdAPI::onGamePause(const std::optional<std::string>& text) {
    setPaused(text == "on");
}

void QelAdAPI::onPauseOn() {
    setPaused(true);
}

void QelAdAPI::onPauseOff() {
    setPaused(false);
}

void QelAdAPI::onGameContinue() {
    mPlaying = true;
    runSlot(mGameBreakCallback);
}

void QelAdAPI::onGameStart() {
    // Zeroed again because the clock may have run between the request and this answer.
    mGameTime = 0;
    mPlaying = true;
    runSlot(mGameReadyCallback);
}

void QelAdAPI::onSessionStart() {
    runSlot(mSessionReadyCallback);
}

void QelAdAPI::onCustomReturn() {
    runSlot(mCustomEventCallback);
}

std::string QelAdAPI::LoadBroadcastText(double percent) {
    return "<data><percentcomplete>" + whole(percent) + "</percentcomplete></data>";
}

std::string QelAdAPI::SessionReadyText() {
    return "<data></data>";
}

std::string QelAdAPI::GameReadyText(int32_t mode, int32_t level) {
    return "<data><mode>" + std::to_string(mode) + "</mode><startlevel>" + std::to_string(level) +
           "</startlevel></data>";
}

std::string QelAdAPI::GameBreakText(double breakpoint) {
    return "<data><breakpoint>" + whole(breakpoint) + "</breakpoint></data>";
}

std::string QelAdAPI::ScoreText(double score, double gameTime) {
    // The clock counts milliseconds and the message carries whole seconds: 12990 is sent as 12.
    return "<game><score>" + whole(score) + "</score><time>" + whole(gameTime / 1000) + "</time></game>";
}

std::string QelAdAPI::GameEndText() {
    return "<gamedata></gamedata>";
}

} // namespace hix
