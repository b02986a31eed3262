/*
 * Covers the two ways code is called back: a dispatcher that runs listeners at once, and a queue
 * that holds tasks until it is drained. Strings collect the order of calls, including when a
 * callback changes the very object that is calling it.
 */
#include "platform/Events.h"

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/Log.h"

using namespace platform;

TEST(EventDispatcher, CallsByPriorityThenOrderAdded) {
    EventDispatcher d;
    std::string order;
    d.addEventListener("x", [&](const Event&) { order += "a"; });
    d.addEventListener(
        "x", [&](const Event&) { order += "b"; }, 5);
    d.addEventListener("x", [&](const Event&) { order += "c"; });
    d.addEventListener("y", [&](const Event&) { order += "y"; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, "bac");
}

TEST(EventDispatcher, RemovalAndAdditionDuringDispatch) {
    EventDispatcher d;
    std::string order;
    ListenerId second = 0;
    // The id is captured by reference because it is assigned after this listener is added. The
    // removed listener must not run even in the current dispatch, and the added one waits for the
    // next.
    d.addEventListener("x", [&](const Event&) {
        order += "1";
        d.removeEventListener(second);
        d.addEventListener("x", [&](const Event&) { order += "N"; });
    });
    second = d.addEventListener("x", [&](const Event&) { order += "2"; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, "1");
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, "11N");
}

TEST(EventDispatcher, ListenerMayDestroyTheDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    d->addEventListener("x", [&](const Event&) {
        ++calls;
        // This destroys the listener list during the dispatch, so the loop must stop without
        // touching it again.
        d.reset();
    });
    d->addEventListener("x", [&](const Event&) { ++calls; });
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
}

TEST(EventQueue, DrainsWhatWasQueuedAndLogsErrors) {
    EventQueue q;
    std::string order;
    q.post([&] {
        order += "a";
        q.post([&] { order += "later"; });
    });
    q.post([&] { throw Error("boom"); });
    q.post([&] { order += "c"; });
    log::Capture capture;
    // The task that throws is counted too and does not stop the third. The task posted meanwhile
    // waits for the next drain.
    EXPECT_EQ(q.drain(), 3u);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"[ERROR]: boom"});
    EXPECT_FALSE(q.empty());
    q.drain();
    EXPECT_EQ(order, "aclater");
}
