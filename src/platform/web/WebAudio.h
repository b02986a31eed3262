#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/ChannelList.h"
#include "platform/Events.h"
#include "platform/web/WebPage.h"

namespace platform {

class WebChannel;
class WebSong;

// Sound through the page's Web Audio. Every channel keeps its own time on the runtime's clock,
// which stops while the page is hidden, so positions and completions follow the same rules as
// the silent device; the page only plays along. Browsers let a page make sound only after the
// user's first gesture: until then channels play silently on the clock, and at the unlock each
// one still playing starts in the page at its current position, while sounds that ended meanwhile
// are not played at all.
class WebAudio : public AudioDevice {
public:
    WebAudio(WebPage& page, std::function<double()> clock, EventQueue& queue, std::string dataUrl);
    ~WebAudio() override;

    std::shared_ptr<SoundClip> createSound(std::span<const uint8_t> bytes, const std::string& label) override;
    std::shared_ptr<AudioChannel> play(const std::shared_ptr<SoundClip>& clip, double startMs, int loops,
                                       double volume) override;
    std::shared_ptr<MusicStream> openMusic(const std::string& path, double bufferMs) override;
    void pump() override;

    bool unlocked() const { return mLink->unlocked; }
    int liveChannels() const;

    // From the page.
    void unlock();
    void suspend(bool suspended);
    void songLength(int song, double lengthMs);
    void songFailed(int song, const std::string& problem);
    // A song's channel started (or went on after a stall) at positionMs of the song.
    void songPlaying(int channel, double positionMs);

    // The page and whether it plays, shared with the channels, clips and songs, which may
    // outlive the device.
    struct Link {
        WebPage* page;
        bool unlocked = false;
    };

private:
    friend class WebSong;
    // A channel on the clock, or nothing when MAX_CHANNELS play.
    std::shared_ptr<WebChannel> startChannel(double lengthMs, double startMs, int loops, double volume);

    std::shared_ptr<Link> mLink;
    std::function<double()> mClock;
    EventQueue& mQueue;
    std::string mDataUrl;
    int mNextId = 1;
    ChannelList<WebChannel> mChannels;
    std::map<int, std::weak_ptr<WebSong>> mSongs;

protected:
    void releaseSongs() override;
};

} // namespace platform
