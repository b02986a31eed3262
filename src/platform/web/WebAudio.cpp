/*
 * Plays sounds and songs by keeping each channel on a ChannelClock and telling the page to follow
 * it. Both ways to play go through startChannel, which makes a channel that is still silent; the
 * caller then names its clip or song and calls startInPage, in that order. The page's news of
 * songs comes back by id and is passed to the matching stream and channels. Clips, channels and
 * songs reach the page through a weak Link that the device owns, so their calls to the page stop
 * once the device is gone.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioDecode.h"
#include "platform/ChannelClock.h"
#include "platform/Paths.h"
#include "platform/web/WebLoader.h"

namespace platform {

namespace {

// The page's name for nothing: a channel of a sound has no song and the reverse.
constexpr int kNone = 0;

// Only the id and the length stay here, as createSound gives the samples to the page. Destroying
// the clip is what releases them there.
class WebClip : public SoundClip {
public:
    WebClip(std::weak_ptr<WebAudio::Link> link, int id, double length)
        : mLink(std::move(link)), mId(id), mLength(length) {}
    ~WebClip() override {
        if (auto link = mLink.lock()) {
            link->page->releaseClip(mId);
        }
    }
    double lengthMs() const override { return mLength; }
    int id() const { return mId; }

private:
    std::weak_ptr<WebAudio::Link> mLink;
    int mId;
    double mLength;
};

// NaN marks a length the page has not reported yet, which keeps it distinct from a real length of
// 0.
double unknownLength() {
    return std::nan("");
}

} // namespace

class WebChannel : public AudioChannel {
public:
    WebChannel(std::weak_ptr<WebAudio::Link> link, std::function<double()> clock, int id, double lengthMs,
               double startMs, int loops, double volume)
        : mLink(std::move(link)), mTime(std::move(clock), lengthMs, startMs, loops), mId(id) {
        // mInPage is still false here, so this only stores the clamped volume; startInPage sends
        // it later.
        setVolume(volume);
    }
    // Dropping the last reference to a channel silences it in the page as well.
    ~WebChannel() override { silence(); }

    int id() const { return mId; }
    // One of these two is set after construction and before startInPage, which chooses between
    // song and sound by it. Ids start at 1, so kNone matches no real one.
    int clip = kNone;
    int song = kNone;
    // A song that goes round in the page; the clock ends it after its last pass.
    bool loop = false;

    double position() const override { return mTime.position(); }
    void stop() override {
        if (mTime.playing()) {
            mTime.stop();
            silence();
        }
    }
    double volume() const override { return mVolume; }
    void setVolume(double v) override {
        // std::clamp would let NaN through, so it is turned into silence first.
        mVolume = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
        if (auto link = startedLink()) {
            link->page->setVolume(mId, mVolume);
        }
    }
    bool playing() const override { return mTime.playing(); }

    // Starts the page playing from where the clock stands, when the page may make sound.
    void startInPage() {
        auto link = mLink.lock();
        // unlock calls this for channels in general, so mInPage is what keeps a channel from being
        // started twice. A channel made before the unlock returns here and gets its start from
        // unlock.
        if (!link || !link->unlocked || !mTime.playing() || mInPage) {
            return;
        }
        if (song != kNone) {
            // The page is given no end for a song; takeCompletion silences it when the clock says
            // it is over.
            link->page->startSong(mId, song, mTime.position(), loop, mVolume);
            mInPage = true;
            return;
        }
        double remaining = mTime.remaining();
        if (remaining <= 0) {
            return;
        }
        double offset = mTime.position();
        // The sound has to go round when more is left to play than the rest of this pass. With a
        // length of 1000 at offset 200, 2800 remaining loops, while 800 remaining plays straight
        // to the end.
        link->page->startSound(mId, clip, offset, remaining, remaining > mTime.length() - offset, mVolume);
        mInPage = true;
    }
    void anchor(double positionMs) { mTime.anchor(positionMs); }
    void setLength(double lengthMs) { mTime.setLength(lengthMs); }
    // Goes silent for good, without a completion.
    void fail() { stop(); }

    // True once, when the sound has played to its end.
    bool takeCompletion() {
        if (!mTime.takeCompletion()) {
            return false;
        }
        // A song's element may lag the clock by a moment; a sound's node ends by itself.
        if (song != kNone) {
            silence();
        }
        return true;
    }
    std::function<void()> completionCallback() const { return mOnComplete; }

private:
    // Null when the page was never started for this channel or the device is gone; callers then
    // skip the page.
    std::shared_ptr<WebAudio::Link> startedLink() const { return mInPage ? mLink.lock() : nullptr; }
    void silence() {
        if (auto link = startedLink()) {
            link->page->stopChannel(mId);
        }
        mInPage = false;
    }

    std::weak_ptr<WebAudio::Link> mLink;
    ChannelClock mTime;
    int mId;
    double mVolume = 1;
    bool mInPage = false;
};

// A song is opened in the page at most once, by openMusic, releaseSongs or play, whichever comes
// first, and closed by the destructor only if it was opened.
class WebSong : public MusicStream {
public:
    WebSong(WebAudio& device, int id, std::string path)
        : mDevice(device), mLink(device.mLink), mId(id), mPath(std::move(path)) {}
    ~WebSong() override {
        if (auto link = mLink.lock(); link && mOpened) {
            link->page->closeSong(mId);
        }
    }
    std::shared_ptr<AudioChannel> play(double startMs, double volume, int loops) override {
        if (failed()) {
            return nullptr;
        }
        // Playing a song that is still held opens it now, since the page needs the stream before
        // startSong.
        open();
        // mLength may still be NaN here; songLength passes the length to the channel when the page
        // reports it.
        auto channel = mDevice.startChannel(mLength, startMs, loops, volume);
        if (channel) {
            channel->song = mId;
            // The page only learns whether to go round. Counting the passes is left to the clock.
            channel->loop = loops != 0;
            channel->startInPage();
        }
        return channel;
    }
    bool failed() const override { return !mProblem.empty(); }

    const std::string& path() const { return mPath; }
    // Starts streaming, once.
    void open() {
        if (auto link = mLink.lock(); link && !mOpened) {
            link->page->openSong(mId, dataFileUrl(mDevice.mDataUrl, mPath));
            mOpened = true;
        }
    }
    void setLength(double lengthMs) {
        // The first length reported stays. The comparison also refuses NaN and negative values.
        if (std::isnan(mLength) && lengthMs >= 0) {
            mLength = lengthMs;
        }
    }
    // Reports the failure once, between frames; nothing once the stream is gone.
    void fail(const std::string& problem, EventQueue& queue, const std::shared_ptr<WebSong>& self) {
        if (failed()) {
            return;
        }
        // Set at once, so play refuses from here on even though mOnError waits for the queue. The
        // text must not be empty, because failed() tests just that.
        mProblem = problem;
        queue.post([weak = std::weak_ptr<WebSong>(self)] {
            if (auto song = weak.lock(); song && song->mOnError) {
                song->mOnError(song->mProblem);
            }
        });
    }

private:
    WebAudio& mDevice;
    std::weak_ptr<WebAudio::Link> mLink;
    int mId;
    std::string mPath;
    bool mOpened = false;
    double mLength = unknownLength();
    std::string mProblem;
};

// The page is held by plain pointer and has to outlive the device.
WebAudio::WebAudio(WebPage& page, std::function<double()> clock, EventQueue& queue, std::string dataUrl)
    : mLink(std::make_shared<Link>(Link{&page})), mClock(std::move(clock)), mQueue(queue),
      mDataUrl(std::move(dataUrl)) {}

WebAudio::~WebAudio() = default;

std::shared_ptr<SoundClip> WebAudio::createSound(std::span<const uint8_t> bytes, const std::string& label) {
    Pcm pcm = decodeSound(bytes, label);
    // Clips, songs and channels draw from the same counter, so an id is never shared between
    // kinds.
    int id = mNextId++;
    mLink->page->createClip(id, pcm);
    return std::make_shared<WebClip>(mLink, id, pcm.lengthMs());
}

std::shared_ptr<WebChannel> WebAudio::startChannel(double lengthMs, double startMs, int loops,
                                                   double volume) {
    if (liveChannels() >= MAX_CHANNELS) {
        return nullptr;
    }
    auto channel = std::make_shared<WebChannel>(mLink, mClock, mNextId++, lengthMs, startMs, loops, volume);
    mChannels.add(channel);
    return channel;
}

std::shared_ptr<AudioChannel> WebAudio::play(const std::shared_ptr<SoundClip>& clip, double startMs,
                                             int loops, double volume) {
    // The cast gives null for a null clip and for one made by another kind of device.
    auto webClip = std::dynamic_pointer_cast<WebClip>(clip);
    if (!webClip) {
        return nullptr;
    }
    // A negative loop count plays the sound once.
    auto channel = startChannel(webClip->lengthMs(), startMs, std::max(0, loops), volume);
    if (channel) {
        channel->clip = webClip->id();
        channel->startInPage();
    }
    return channel;
}

std::shared_ptr<MusicStream> WebAudio::openMusic(const std::string& path, double) {
    int id = mNextId++;
    auto song = std::make_shared<WebSong>(*this, id, path);
    // A refused song is neither listed in mSongs nor opened. The caller still gets an object, and
    // the error goes through the queue, which leaves time to set a handler on it.
    if (!isSafeRelativePath(path)) {
        song->fail("Music " + path + ": refused, the path leaves the data folder", mQueue, song);
        return song;
    }
    mSongs[id] = song;
    if (!songsHeld()) {
        song->open();
    }
    return song;
}

// Songs already open ignore the call, so releasing twice is harmless.
void WebAudio::releaseSongs() {
    // In the order opened: the map's ids rise with every song.
    for (const auto& [id, weak] : mSongs) {
        if (auto song = weak.lock()) {
            song->open();
        }
    }
}

int WebAudio::liveChannels() const {
    return mChannels.live();
}

void WebAudio::pump() {
    // The map does not keep songs alive; entries of songs that were dropped stay until this clears
    // them.
    std::erase_if(mSongs, [](const auto& entry) { return entry.second.expired(); });
    mChannels.pump(mQueue);
}

void WebAudio::unlock() {
    if (mLink->unlocked) {
        return;
    }
    // Has to be set before the channels are visited, as startInPage does nothing while it is
    // false.
    mLink->unlocked = true;
    // What ended while the page was silent has been reported by pump and is not started now.
    pump();
    mChannels.forEach([](WebChannel& channel) { channel.startInPage(); });
}

void WebAudio::suspend(bool suspended) {
    mLink->page->suspendAudio(suspended);
}

void WebAudio::songLength(int song, double lengthMs) {
    // A stream without a known end may report such a length; the song's length then stays as it
    // was.
    if (std::isnan(lengthMs) || std::isinf(lengthMs)) {
        return;
    }
    if (auto it = mSongs.find(song); it != mSongs.end()) {
        if (auto stream = it->second.lock()) {
            stream->setLength(lengthMs);
        }
    }
    // A channel that is already playing has its own length in its clock, so updating the stream
    // alone would not reach it.
    mChannels.forEach([&](WebChannel& channel) {
        if (channel.song == song) {
            channel.setLength(lengthMs);
        }
    });
}

void WebAudio::songFailed(int song, const std::string& problem) {
    auto it = mSongs.find(song);
    if (it == mSongs.end()) {
        return;
    }
    if (auto stream = it->second.lock()) {
        stream->fail("Music " + stream->path() + ": " + problem, mQueue, stream);
    }
    // The song's channels stop without a completion; the stream's error is the only report.
    mChannels.forEach([&](WebChannel& channel) {
        if (channel.song == song) {
            channel.fail();
        }
    });
}

void WebAudio::songPlaying(int channel, double positionMs) {
    // Moves the channel's clock to where the page really is, so the time spent buffering does not
    // count as played. An unknown id matches no channel.
    mChannels.forEach([&](WebChannel& c) {
        if (c.id() == channel) {
            c.anchor(positionMs);
        }
    });
}

} // namespace platform
