/*
 * Hands the requests of WebPage to the page's script functions, unpacking rectangles, strings and
 * sound data into plain numbers and pointers. Storage keys and values cross with a length, while
 * other texts go out NUL-terminated. Strings that come back pass through take, which frees them.
 * Fetches and songs are only started here: their results arrive later through the hix_web_ entry
 * points, matched by the id, song or channel number given in the request.
 */
#include "platform/web/browser/BrowserPage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

// The page scripts (web/hix-page.js). Strings they return are allocated with malloc and
// belong to the caller. Stored texts cross with their lengths both ways: a NUL is a character.
extern "C" {
void hix_page_attach();
char* hix_page_data_url();
double hix_page_now();
void hix_page_log(const char* line);
void hix_page_place_canvas(int x, int y, int width, int height, double ratio);
void hix_page_show_picture(const uint32_t* rgba, int width, int height, double x, double y, double w,
                           double h);
void hix_page_show_overlay(const uint32_t* rgba, int width, int height, int x, int y, int clipX, int clipY,
                           int clipWidth, int clipHeight);
void hix_page_set_cursor(int hand);
void hix_page_fetch(int id, const char* url);
char* hix_page_storage_read(const char* key, int keyLength, int* length);
char* hix_page_storage_write(const char* key, int keyLength, const char* value, int valueLength);
int hix_page_open_window(const char* url);
int hix_page_host_available();
void hix_page_host_call(const char* name, const char* argument);
char* hix_page_host_call_result(const char* name);
int hix_page_expose_callback(const char* name);
void hix_page_create_clip(int clip, const int16_t* samples, int frames, int channels, int rate);
void hix_page_release_clip(int clip);
void hix_page_start_sound(int channel, int clip, double offsetMs, double durationMs, int loop, double volume);
void hix_page_open_song(int song, const char* url);
void hix_page_close_song(int song);
void hix_page_start_song(int channel, int song, double offsetMs, bool loop, double volume);
void hix_page_set_volume(int channel, double volume);
void hix_page_stop_channel(int channel);
void hix_page_suspend_audio(int suspended);
}

namespace platform {

namespace {

// The owner is set up before the copy, so the memory is freed even if building the string throws.
// A null gives an empty string, and the copy ends at the first NUL.
std::string take(char* text) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}

// Uses the given length so that NULs inside the text survive. A negative length counts as 0, since
// the cast would turn it into a huge size.
std::string take(char* text, int length) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text, static_cast<size_t>(std::max(length, 0))) : std::string();
}

int lengthOf(const std::string& text) {
    return static_cast<int>(text.size());
}

} // namespace

BrowserPage::BrowserPage() {
    hix_page_attach();
}

// Static, so it can run before a BrowserPage exists and thus before hix_page_attach.
std::string BrowserPage::dataUrl() {
    return take(hix_page_data_url());
}

double BrowserPage::now() const {
    return hix_page_now();
}

void BrowserPage::log(const std::string& line) {
    hix_page_log(line.c_str());
}

void BrowserPage::placeCanvas(const IntRect& area, double devicePixelRatio) {
    hix_page_place_canvas(area.x, area.y, area.width, area.height, devicePixelRatio);
}

void BrowserPage::showPicture(const uint32_t* rgba, int width, int height, const Rectangle& dest) {
    hix_page_show_picture(rgba, width, height, dest.x, dest.y, dest.width, dest.height);
}

void BrowserPage::showOverlay(const uint32_t* rgba, int width, int height, int x, int y,
                              const IntRect& clip) {
    hix_page_show_overlay(rgba, width, height, x, y, clip.x, clip.y, clip.width, clip.height);
}

void BrowserPage::setHandCursor(bool on) {
    hix_page_set_cursor(on);
}

void BrowserPage::fetch(int id, const std::string& url) {
    hix_page_fetch(id, url.c_str());
}

WebPage::StorageRead BrowserPage::readStorage(const std::string& key) {
    // The answer's first letter says what follows: a value, nothing, or the problem.
    int length = 0;
    std::string answer = take(hix_page_storage_read(key.data(), lengthOf(key), &length), length);
    StorageRead read;
    // "v" alone is a stored empty text, which differs from "n", nothing stored: "v{}" gives the
    // value {}, while "n" leaves both value and problem unset.
    if (answer.starts_with("v")) {
        read.value = answer.substr(1);
    } else if (answer.starts_with("e")) {
        // A bare "e" still needs a text, because WebStore detects a failure by a non-empty
        // problem.
        read.problem = answer.size() > 1 ? answer.substr(1) : "storage failed";
    } else if (!answer.starts_with("n")) {
        // A null or unknown answer must not pass for nothing stored: WebStore would start empty,
        // and its next flush could replace text that is there.
        read.problem = "no answer from the page";
    }
    return read;
}

std::string BrowserPage::writeStorage(const std::string& key, const std::string& value) {
    // An empty result means the write succeeded; anything else is the problem to report.
    return take(hix_page_storage_write(key.data(), lengthOf(key), value.data(), lengthOf(value)));
}

bool BrowserPage::openWindow(const std::string& url) {
    return hix_page_open_window(url.c_str()) != 0;
}

bool BrowserPage::hostAvailable() {
    return hix_page_host_available() != 0;
}

void BrowserPage::callHost(const std::string& name, const std::optional<std::string>& argument) {
    // Null says there is no argument, while an empty string crosses as a pointer to an empty text.
    hix_page_host_call(name.c_str(), argument ? argument->c_str() : nullptr);
}

std::string BrowserPage::callHostForResult(const std::string& name) {
    return take(hix_page_host_call_result(name.c_str()));
}

bool BrowserPage::exposeCallback(const std::string& name) {
    return hix_page_expose_callback(name.c_str()) != 0;
}

void BrowserPage::createClip(int clip, const Pcm& pcm) {
    // The script gets a pointer into pcm.samples, valid only while the caller's Pcm lives
    // unchanged, with frames and channels in place of a sample count.
    hix_page_create_clip(clip, pcm.samples.data(), static_cast<int>(pcm.frames()), pcm.channels,
                         pcm.sampleRate);
}

void BrowserPage::releaseClip(int clip) {
    hix_page_release_clip(clip);
}

void BrowserPage::startSound(int channel, int clip, double offsetMs, double durationMs, bool loop,
                             double volume) {
    hix_page_start_sound(channel, clip, offsetMs, durationMs, loop, volume);
}

void BrowserPage::openSong(int song, const std::string& url) {
    hix_page_open_song(song, url.c_str());
}

void BrowserPage::closeSong(int song) {
    hix_page_close_song(song);
}

// The position of a playing song is reported back by channel, not by song number.
void BrowserPage::startSong(int channel, int song, double offsetMs, bool loop, double volume) {
    hix_page_start_song(channel, song, offsetMs, loop, volume);
}

// Just the channel number goes out, with nothing to tell a sound from a song, so the two must not
// use the same number at once.
void BrowserPage::setVolume(int channel, double volume) {
    hix_page_set_volume(channel, volume);
}

void BrowserPage::stopChannel(int channel) {
    hix_page_stop_channel(channel);
}

void BrowserPage::suspendAudio(bool suspended) {
    hix_page_suspend_audio(suspended);
}

} // namespace platform
