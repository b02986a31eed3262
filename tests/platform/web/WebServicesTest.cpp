// The web runtime's loader, store and page bridge over a page in memory.
#include <functional>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Package.h"
#include "platform/web/FakePage.h"
#include "platform/web/WebRuntime.h"
#include "platform/web/WebStore.h"

using namespace platform;

namespace {

// Fixture that gives a test an in-memory page, a runtime bound to it and a log of what its watched
// requests reported. The page is declared first because the runtime is constructed from it, and
// members are destroyed in reverse order, so the page also outlives the runtime.
struct Services : ::testing::Test {
    test::FakePage page;
    WebRuntime runtime{page};

    // What a request reported, one word per event.
    void watch(const std::shared_ptr<LoadRequest>& request) {
        // The listeners and mWatched share ownership of the list, so it stays valid when the
        // request outlives the watch call, and growth of mWatched moves pointers, not the lists.
        auto seen = std::make_shared<std::vector<std::string>>();
        mWatched.push_back(seen);
        // One listener body serves the three event types and picks its branch by e.type, which
        // also decides which event class the static_cast may assume.
        for (const char* type : {Event::PROGRESS, Event::COMPLETE, Event::IO_ERROR}) {
            request->addEventListener(type, [seen](const Event& e) {
                if (e.type == Event::PROGRESS) {
                    auto& p = static_cast<const ProgressEvent&>(e);
                    seen->push_back(std::to_string(static_cast<int>(p.bytesLoaded)) + "/" +
                                    std::to_string(static_cast<int>(p.bytesTotal)));
                } else if (e.type == Event::IO_ERROR) {
                    seen->push_back("error " + static_cast<const ErrorEvent&>(e).text);
                } else {
                    seen->push_back("complete");
                }
            });
        }
    }
    // The index counts watch calls in order, not load ids, and there is no range check: the caller
    // must have watched at least i + 1 requests.
    const std::vector<std::string>& seen(size_t i) const { return *mWatched[i]; }

private:
    std::vector<std::shared_ptr<std::vector<std::string>>> mWatched;
};

} // namespace

// The test plays the page's part by calling progress and done with load id 1, the number in the
// fetch the page recorded. Those calls queue up until runFrame hands the events to the listeners.
TEST_F(Services, LoadsReportProgressAndResultsBetweenFramesOnly) {
    auto request = runtime.loader().loadText("properties/a b%.txt");
    watch(request);
    // The path is escaped per character: the space becomes %20 and the percent sign %25, while the
    // slash stays a separator.
    ASSERT_TRUE(page.requested("fetch 1 data/properties/a%20b%25.txt"));
    // A total of 0 means the size is unknown; the event then repeats the loaded count as the
    // total, so 3 of 0 is heard as "3/3".
    runtime.webLoader().progress(1, 3, 0); // an unsized response
    runtime.webLoader().progress(1, 5, 10);
    // The six bytes of the answer add a closing "6/6" before "complete", though the last progress
    // call had announced a total of 10.
    runtime.webLoader().done(1, {'h', 'e', 'l', 'l', 'o', '!'});
    EXPECT_TRUE(seen(0).empty()) << "nothing is delivered inside the page's call";
    runtime.runFrame();
    EXPECT_EQ(seen(0), (std::vector<std::string>{"3/3", "5/10", "6/6", "complete"}));
    EXPECT_EQ(request->text(), "hello!");
    // Id 1 was finished by the first answer, so this one must neither add a fifth event nor fail.
    runtime.webLoader().done(1, {'x'}); // a late answer for a finished load
    runtime.runFrame();
    EXPECT_EQ(seen(0).size(), 4u);
}

// Three loads start, but only two reach the page: the package gets id 1, gone.bin gets id 2, and
// the path that climbs out of the data folder is refused beforehand.
TEST_F(Services, PackagesParseAndFailuresNameThePath) {
    PackageWriter writer;
    const std::vector<uint8_t> entry{1, 2, 3};
    writer.add("IMAGE.png", entry);
    auto package = runtime.loader().loadPackage("main.pak");
    auto missing = runtime.loader().loadBytes("gone.bin");
    auto escape = runtime.loader().loadBytes("../secret");
    watch(package);
    watch(missing);
    // Listening starts after the refusal and still hears it, because the error waits for the next
    // frame as a real answer does. Reporting it inside loadBytes would lose it.
    watch(escape);
    // A refused path must use up no fetch, so the page has seen no third one.
    EXPECT_FALSE(page.requestedPrefix("fetch 3"));
    runtime.webLoader().done(1, writer.finish());
    runtime.webLoader().failed(2, "HTTP 404 Not Found");
    runtime.runFrame();
    ASSERT_TRUE(package->package());
    EXPECT_TRUE(package->package()->contains("IMAGE.png"));
    EXPECT_EQ(seen(1).back(), "error Error loading gone.bin: HTTP 404 Not Found");
    EXPECT_EQ(seen(2).back(), "error Refused to load '../secret': not a path inside the data folder");
}

// The store named hix lives under the single key hix/hix as one JSON text. Opening parses it,
// edits change the copy in memory, and flush writes the whole record back.
TEST_F(Services, StoresKeepOneJsonKeyEach) {
    page.storage["hix/hix"] = R"({"saveData":{"level":3}})";
    auto store = runtime.openStore("hix");
    EXPECT_EQ(store->data()["saveData"]["level"], 3);
    store->data()["saveData"]["level"] = 4;
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(page.storage["hix/hix"], R"({"saveData":{"level":4}})");
}

// Unreadable text is moved to a side key before the store starts empty. Since hix/hix.corrupt is
// taken by an older copy, the search goes on to hix/hix.corrupt.1 and both copies survive.
TEST_F(Services, ACorruptStoreIsKeptAsideUnderAFreeKey) {
    page.storage["hix/hix"] = "{not json";
    page.storage["hix/hix.corrupt"] = "older";
    log::Capture capture;
    auto store = runtime.openStore("hix");
    EXPECT_TRUE(store->data().empty());
    EXPECT_EQ(page.storage["hix/hix.corrupt"], "older");
    EXPECT_EQ(page.storage["hix/hix.corrupt.1"], "{not json");
    EXPECT_TRUE(capture.contains("kept as hix/hix.corrupt.1"));
}

TEST_F(Services, DeepOrRefusedPartsOfAStoreAreKeptAside) {
    // The brackets balance, so this is well-formed JSON; its depth of 100000 arrays is the sole
    // reason to set it aside.
    std::string deep = R"({"saveData":{},"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    page.storage["hix/hix"] = deep;
    log::Capture capture;
    auto store = runtime.openStore("hix");
    EXPECT_TRUE(store->data().empty()) << "nested too deeply to be written again";
    EXPECT_EQ(page.storage["hix/hix.corrupt"], deep);
    // Once the old record is safely copied, saving works again and the flush may replace hix/hix.
    store->data()["saveData"] = {{"level", 1}};
    EXPECT_TRUE(store->flush());

    // This record parses, so openStore accepts it. Its shape is judged by the caller, who finds a
    // string where an object belongs and calls keepAside; the deep record holds the first side
    // key, so this copy goes to .corrupt.1.
    page.storage["hix/hix"] = R"({"saveData":"level 9"})";
    auto again = runtime.openStore("hix");
    again->keepAside("the save record is not a record");
    EXPECT_EQ(page.storage["hix/hix.corrupt.1"], R"({"saveData":"level 9"})");
    EXPECT_TRUE(
        capture.contains("Store hix/hix: the save record is not a record; kept as hix/hix.corrupt.1"));
}

// With writes failing, flush returns false and logs the page's reason, while the data in memory
// keeps the level for the rest of the run.
TEST_F(Services, RefusedOrFullStorageIsLoggedAndTheGameGoesOn) {
    page.writeProblem = "QuotaExceededError: full";
    log::Capture capture;
    auto store = runtime.openStore("hix");
    store->data()["saveData"] = {{"level", 1}};
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->data()["saveData"]["level"], 1);
    EXPECT_TRUE(capture.contains("Cannot write the store hix/hix: QuotaExceededError: full"));
}

// A stored record that cannot be read, or a damaged one that cannot be kept aside, must not be
// replaced: the store leaves storage as it was, plays with saving off and says so once.
TEST_F(Services, RecordsThatCannotBeReadOrKeptAsideStayAndSavingTurnsOff) {
    // The text stops inside a string, so it cannot parse, and its 231 bytes are long enough for
    // the quota to matter in the second case.
    const std::string damaged = R"({"saveData":{"level":9,"note":")" + std::string(200, 'x');
    struct Case {
        const char* name;
        std::function<void(test::FakePage&)> make;
        const char* says;
    };
    // Each case prepares a page in which the saved record must survive, and names a piece of the
    // one warning expected for it.
    const Case cases[] = {
        {"storage refused",
         [](test::FakePage& p) {
             p.storage["hix/hix"] = R"({"saveData":{"level":9}})";
             p.readProblem = "SecurityError: The operation is insecure.";
         },
         "Cannot read the store hix/hix (SecurityError: The operation is insecure.)"},
        {"storage full",
         [&](test::FakePage& p) {
             p.storage["hix/hix"] = damaged;
             // The 7 is the length of the key hix/hix, so the quota of 238 is filled by the record
             // itself and leaves no room for a copy.
             p.storageQuota = damaged.size() + 7;
         },
         "could not keep it aside (QuotaExceededError"},
        {"every name for a copy taken",
         [&](test::FakePage& p) {
             p.storage["hix/hix.corrupt"] = "copy 0";
             // Together with the bare .corrupt key this takes 1000 names, up to .corrupt.999,
             // where the store stops looking.
             for (int n = 1; n < 1000; ++n) {
                 p.storage["hix/hix.corrupt." + std::to_string(n)] = "copy " + std::to_string(n);
             }
             p.storage["hix/hix"] = damaged;
         },
         "hix/hix.corrupt.999 holds an earlier copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A page and runtime per case, apart from the fixture's, keep the storage and faults of
        // one case out of the next.
        test::FakePage fresh;
        WebRuntime web(fresh);
        c.make(fresh);
        // A full copy of storage, taken after the setup and before the store opens, so the later
        // comparison catches a changed, added or removed key alike.
        auto before = fresh.storage;
        log::Capture capture;
        auto store = web.openStore("hix");
        EXPECT_TRUE(store->data().empty());
        store->data()["saveData"] = {{"level", 1}};
        // The second flush checks that saving stays off and that the refusal adds no further log
        // line.
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(fresh.storage, before) << "nothing written or replaced";
        ASSERT_EQ(capture.lines().size(), 1u) << "said once";
        EXPECT_NE(capture.lines()[0].find(c.says), std::string::npos) << capture.lines()[0];
        EXPECT_NE(capture.lines()[0].find("this run plays with saving off"), std::string::npos);
    }
}

TEST_F(Services, ThePagesCallsOfCallbacksArriveBetweenFrames) {
    std::vector<std::string> heard;
    // The handler holds heard by reference, so frames that may run it must end before the test
    // body does. It also calls the page back, which shows that host calls work from inside a
    // callback.
    runtime.host().addCallback("onMute", [&](const std::optional<std::string>& arg) {
        heard.push_back(arg.value_or("(none)"));
        runtime.host().call("muted", arg);
    });
    EXPECT_TRUE(page.requested("expose onMute"));
    runtime.webHost().invoked("onMute", "on");
    runtime.webHost().invoked("onMute", std::nullopt);
    // Nothing is registered under this name, so the call is dropped and leaves no trace in heard.
    runtime.webHost().invoked("unknown", "x");
    EXPECT_TRUE(heard.empty());
    runtime.runFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "(none)"}));
    EXPECT_TRUE(page.requested("host muted on"));
    // A missing argument is passed on as missing: the page sees the bare name, not an empty string
    // after it.
    EXPECT_TRUE(page.requested("host muted"));
}

// A name already present on the page is not taken over. The refusal is logged, and the callback
// stays unregistered, so a later call under that name reaches nothing.
TEST_F(Services, ANameThePageAlreadyHasIsRefused) {
    page.pageNames.insert("open");
    log::Capture capture;
    bool called = false;
    runtime.host().addCallback("open", [&](const std::optional<std::string>&) { called = true; });
    runtime.webHost().invoked("open", std::nullopt);
    runtime.runFrame();
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture.contains("Cannot let the page call open"));
}

// The page answers with JSON text, which callWithResult parses at once, without waiting for a
// frame. No answer, a broken one and one nested too deeply all come back as null.
TEST_F(Services, AnswersOfThePageAreValuesOrNull) {
    page.hostAnswers["isReady"] = "true";
    page.hostAnswers["broken"] = "{";
    log::Capture capture;
    EXPECT_EQ(runtime.host().callWithResult("isReady"), true);
    EXPECT_TRUE(runtime.host().callWithResult("missing").is_null());
    EXPECT_TRUE(runtime.host().callWithResult("broken").is_null());
    EXPECT_TRUE(capture.contains("The page's answer to broken is not a value"));
    // Nested deeper than 64 levels, an answer is none (copying or writing one recurses per level).
    page.hostAnswers["shallow"] = std::string(64, '[') + std::string(64, ']');
    page.hostAnswers["deep"] = "[1," + std::string(200000, '[') + std::string(200000, ']') + "]";
    EXPECT_EQ(runtime.host().callWithResult("shallow").dump(), page.hostAnswers["shallow"]);
    EXPECT_TRUE(runtime.host().callWithResult("deep").is_null());
    EXPECT_TRUE(capture.contains("[WARN]: The page's answer to deep is nested deeper than 64 levels"));
    page.hostReachable = false;
    EXPECT_FALSE(runtime.host().available());
}
