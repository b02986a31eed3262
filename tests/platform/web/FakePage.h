/*
 * Stands in for the browser page so that the web runtime can be tested in one process, with no
 * real time, sound or network. Calls that ask the page to act are mostly turned into text lines in
 * one list, in the order they came, and tests search that list. The picture, canvas area, log and
 * storage are kept in fields instead. Other fields are set by the test to choose what the page
 * answers, such as a failing storage or a blocked window. A helper builds small silent WAV files
 * whose frame count equals their length in milliseconds.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/web/WebPage.h"

namespace platform::test {

// The page in memory: a clock the test moves, local storage in a map, and a record of every
// request the runtime makes, one line each ("fetch 1 data/x", "startSound 3 clip 2 ...").
class FakePage : public WebPage {
public:
    // In milliseconds. It stands still until a test changes it, so elapsed times can be compared
    // exactly.
    double clock = 1000;
    std::vector<std::string> requests;
    std::vector<std::string> logLines;
    std::map<std::string, std::string> storage;
    // When set, storage reads or writes fail with this problem.
    std::string readProblem;
    // An empty text means no problem, the same convention that writeStorage uses for its result.
    std::string writeProblem;
    // As a browser's quota: a write fails when keys and values together would grow past it.
    size_t storageQuota = SIZE_MAX;
    bool hostReachable = true;
    std::map<std::string, std::string> hostAnswers;
    // Names already taken on the page. A test may fill it beforehand to make exposeCallback fail.
    std::set<std::string> pageNames;
    bool windowsOpen = true;
    IntRect canvas;
    std::vector<uint32_t> picture;
    Rectangle pictureDest;
    std::vector<uint32_t> overlay;
    int pictures = 0;

    bool requested(const std::string& line) const {
        for (const auto& r : requests) {
            if (r == line) {
                return true;
            }
        }
        return false;
    }
    // Suits lines whose tail doesn't matter. End the prefix with a space after an id, or
    // "startSound 2" would also match channel 20.
    bool requestedPrefix(const std::string& prefix) const {
        for (const auto& r : requests) {
            if (r.starts_with(prefix)) {
                return true;
            }
        }
        return false;
    }

    double now() const override { return clock; }
    void log(const std::string& line) override { logLines.push_back(line); }
    void placeCanvas(const IntRect& area, double) override { canvas = area; }
    // Copies the pixels, so a test can look at them after the caller's buffer has changed or gone.
    // It adds no request line; the counter tells how often a picture came.
    void showPicture(const uint32_t* rgba, int width, int height, const Rectangle& dest) override {
        picture.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height));
        pictureDest = dest;
        ++pictures;
    }
    void showOverlay(const uint32_t* rgba, int width, int height, int x, int y, const IntRect&) override {
        // Null pixels clear the overlay. The request is still recorded, so a test can see the
        // clearing itself.
        overlay =
            rgba
                ? std::vector<uint32_t>(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height))
                : std::vector<uint32_t>();
        record("overlay " + std::to_string(width) + "x" + std::to_string(height) + " at " +
               std::to_string(x) + "," + std::to_string(y));
    }
    void setHandCursor(bool on) override { record(on ? "cursor hand" : "cursor arrow"); }
    void fetch(int id, const std::string& url) override { record("fetch " + std::to_string(id) + " " + url); }
    StorageRead readStorage(const std::string& key) override {
        if (!readProblem.empty()) {
            return {std::nullopt, readProblem};
        }
        auto it = storage.find(key);
        // A missing key is no failure: it gives no value and an empty problem.
        return {it == storage.end() ? std::nullopt : std::optional<std::string>(it->second), ""};
    }
    std::string writeStorage(const std::string& key, const std::string& value) override {
        if (!writeProblem.empty()) {
            return writeProblem;
        }
        size_t used = key.size() + value.size();
        for (const auto& [k, v] : storage) {
            // The old value under the same key is left out, since the write replaces it. With a
            // quota of 10 and "a" holding 4 characters, writing 9 characters to "a" fits, as 1 + 9
            // = 10.
            used += k == key ? 0 : k.size() + v.size();
        }
        if (used > storageQuota) {
            return "QuotaExceededError: the quota has been exceeded.";
        }
        storage[key] = value;
        return "";
    }
    bool openWindow(const std::string& url) override {
        // Recorded before the answer, so a blocked window still leaves its request in the list.
        record("open " + url);
        return windowsOpen;
    }
    bool hostAvailable() override { return hostReachable; }
    void callHost(const std::string& name, const std::optional<std::string>& argument) override {
        record("host " + name + (argument ? " " + *argument : ""));
    }
    std::string callHostForResult(const std::string& name) override {
        record("host " + name);
        auto it = hostAnswers.find(name);
        // A host function with no prepared answer gives the text "null", not an empty string.
        return it == hostAnswers.end() ? "null" : it->second;
    }
    bool exposeCallback(const std::string& name) override {
        record("expose " + name);
        // True the first time a name is exposed and false when it is already there.
        return pageNames.insert(name).second;
    }
    void createClip(int clip, const Pcm& pcm) override {
        record("createClip " + std::to_string(clip) + " " + std::to_string(pcm.frames()));
    }
    void releaseClip(int clip) override { record("releaseClip " + std::to_string(clip)); }
    void startSound(int channel, int clip, double offsetMs, double durationMs, bool loop,
                    double volume) override {
        record("startSound " + std::to_string(channel) + " clip " + std::to_string(clip) + " from " +
               number(offsetMs) + " for " + number(durationMs) + (loop ? " loop" : "") + " volume " +
               number(volume));
    }
    void openSong(int song, const std::string& url) override {
        record("openSong " + std::to_string(song) + " " + url);
    }
    void closeSong(int song) override { record("closeSong " + std::to_string(song)); }
    void startSong(int channel, int song, double offsetMs, bool loop, double volume) override {
        record("startSong " + std::to_string(channel) + " song " + std::to_string(song) + " from " +
               number(offsetMs) + (loop ? " loop" : "") + " volume " + number(volume));
    }
    void setVolume(int channel, double volume) override {
        record("setVolume " + std::to_string(channel) + " " + number(volume));
    }
    void stopChannel(int channel) override { record("stop " + std::to_string(channel)); }
    void suspendAudio(bool suspended) override { record(suspended ? "suspend" : "resume"); }

private:
    void record(std::string line) { requests.push_back(std::move(line)); }
    // Drops needless zeros from the six decimals of to_string: 0.500000 becomes "0.5", and
    // 150.000000 becomes "150." and then "150". The point stops the erasing, so the zero of 150
    // itself stays.
    static std::string number(double v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

// A mono 16-bit WAV of silence lasting `ms` at 1 kHz: one frame per millisecond.
inline std::vector<uint8_t> silentWav(int ms) {
    std::vector<uint8_t> out;
    // Takes exactly four characters, so a shorter chunk name needs its padding, as in "fmt ".
    auto put = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
    // WAV numbers are stored lowest byte first, whatever the machine's own order.
    auto le = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    // Two bytes to a frame. For 100 ms that is 200 bytes of data, a RIFF size of 236 and a file of
    // 244 bytes.
    uint32_t data = static_cast<uint32_t>(2 * ms);
    put("RIFF");
    le(36 + data, 4);
    put("WAVE");
    put("fmt ");
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(1000, 4);
    le(2000, 4);
    le(2, 2);
    le(16, 2);
    put("data");
    le(data, 4);
    out.resize(out.size() + data, 0);
    return out;
}

} // namespace platform::test
