#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Events.h"

namespace platform {

// The channels an audio device has started, held weakly: one nobody holds any more, or one that
// stopped, drops out. Channel gives playing(), takeCompletion() (true once, when it has played to
// its end) and completionCallback().
template <typename Channel>
class ChannelList {
public:
    void add(const std::shared_ptr<Channel>& channel) { mChannels.push_back(channel); }

    // Channels playing now.
    int live() const {
        return static_cast<int>(std::count_if(mChannels.begin(), mChannels.end(), [](const auto& weak) {
            auto c = weak.lock();
            return c && c->playing();
        }));
    }

    // Drops what has gone, then posts the completion of each channel that has just ended.
    void pump(EventQueue& queue) {
        std::erase_if(mChannels, [](const auto& weak) {
            auto c = weak.lock();
            return !c || !c->playing();
        });
        for (auto& weak : mChannels) {
            auto channel = weak.lock();
            if (channel && channel->takeCompletion()) {
                if (auto callback = channel->completionCallback()) {
                    queue.post(callback);
                }
            }
        }
    }

    template <typename Visit>
    void forEach(Visit visit) {
        for (auto& weak : mChannels) {
            if (auto channel = weak.lock()) {
                visit(*channel);
            }
        }
    }

private:
    std::vector<std::weak_ptr<Channel>> mChannels;
};

} // namespace platform
