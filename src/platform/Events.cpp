/*
 * Passes work on in two ways: a dispatcher calls its listeners at once, inside dispatchEvent,
 * while the queue keeps functions until drain runs them. An exception from a listener leaves
 * dispatchEvent and skips the remaining listeners; deliver is what turns one into a log line.
 */
#include "platform/Events.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace platform {

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority) {
    ListenerId id = mNextId++;
    Entry entry{id, type, priority, std::make_shared<Listener>(std::move(listener))};
    // Inserting before the first lower priority keeps the list sorted and equals in the order
    // added: into 5, 0 a new 5 goes second and a new 0 last.
    auto pos = std::find_if(mEntries.begin(), mEntries.end(),
                            [priority](const Entry& e) { return e.priority < priority; });
    mEntries.insert(pos, std::move(entry));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEvent(const Event& event) {
    // Sharing the listener keeps its function alive while it runs, even if it removes itself.
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> snapshot;
    for (const Entry& e : mEntries) {
        if (e.type == event.type) {
            snapshot.emplace_back(e.id, e.listener);
        }
    }
    std::weak_ptr<int> alive = mAlive;
    for (auto& [id, listener] : snapshot) {
        // Must precede the look at mEntries, which is gone if the previous listener destroyed the
        // dispatcher.
        if (alive.expired()) {
            return;
        }
        bool stillListening =
            std::any_of(mEntries.begin(), mEntries.end(), [id = id](const Entry& e) { return e.id == id; });
        if (stillListening) {
            (*listener)(event);
        }
    }
}

void deliver(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        log::write("ERROR", e.what());
    }
}

void EventQueue::post(std::function<void()> work) {
    std::lock_guard lock(mMutex);
    mItems.push_back(std::move(work));
}

size_t EventQueue::drain() {
    size_t count;
    {
        std::lock_guard lock(mMutex);
        count = mItems.size();
    }
    for (size_t i = 0; i < count; ++i) {
        std::function<void()> work;
        {
            std::lock_guard lock(mMutex);
            work = std::move(mItems.front());
            mItems.pop_front();
        }
        // Runs with the mutex released, so the work can post more without deadlocking.
        deliver(work);
    }
    return count;
}

bool EventQueue::empty() const {
    std::lock_guard lock(mMutex);
    return mItems.empty();
}

} // namespace platform
