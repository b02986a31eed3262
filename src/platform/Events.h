#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// An event of the runtime. Its type names it ("enterFrame", "complete", "mouseDown", ...);
// subclasses carry the details.
struct Event {
    explicit Event(std::string t) : type(std::move(t)) {}
    virtual ~Event() = default;
    std::string type;

    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
};

struct ProgressEvent : Event {
    ProgressEvent(double loaded, double total) : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}
    double bytesLoaded;
    double bytesTotal;
};

struct ErrorEvent : Event {
    ErrorEvent(std::string t, std::string message) : Event(std::move(t)), text(std::move(message)) {}
    std::string text;
};

struct MouseEvent : Event {
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    MouseEvent(std::string t, double px, double py, int wheelDelta = 0)
        : Event(std::move(t)), x(px), y(py), delta(wheelDelta) {}
    // Position on the display area in its logical pixels.
    double x;
    double y;
    int delta;
};

struct KeyboardEvent : Event {
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    KeyboardEvent(std::string t, int code, int character, bool ctrl, bool alt, bool shift)
        : Event(std::move(t)), keyCode(code), charCode(character), ctrlKey(ctrl), altKey(alt),
          shiftKey(shift) {}
    int keyCode;
    int charCode;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;
};

using Listener = std::function<void(const Event&)>;
using ListenerId = uint64_t;

// Listeners by event type, called in priority order (higher first), then in the order added.
// A listener removed while an event is being dispatched is not called afterwards; one added
// during a dispatch waits for the next event. A listener may destroy the dispatcher.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;
    void dispatchEvent(const Event& event);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        int priority;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> mEntries;
    ListenerId mNextId = 1;
    // Lets a dispatch notice that a listener destroyed the dispatcher itself.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

// Runs one delivered event: an Error or other exception it throws is logged as
// "[ERROR]: <message>" and the runtime goes on with the next event.
void deliver(const std::function<void()>& work);

// Work waiting to be delivered between frames: loader completions, sound completions, host calls.
// Any thread may post; only the main thread drains.
class EventQueue {
public:
    void post(std::function<void()> work);
    // Delivers, one after another, what was queued when the drain began; work posted meanwhile
    // waits for the next drain. Returns how many items ran.
    size_t drain();
    bool empty() const;

private:
    mutable std::mutex mMutex;
    std::deque<std::function<void()>> mItems;
};

} // namespace platform
