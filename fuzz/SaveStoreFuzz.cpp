// A save store as a tampered file would hold it: read, its record made sound by the record's
// reader as the game does at start, written back, then read again as the next run does. The
// second reading must give the same record, with nothing to warn about.
#include <cstdio>
#include <cstdlib>

#include "platform/LocalStore.h"
#include "platform/Log.h"

#include "games/hix/SaveRecord.h"

#include "FuzzInput.h"

namespace {

// The record the game takes from a store: a stored one that is no record is kept aside first.
nlohmann::json recordOf(platform::LocalStore& store) {
    auto stored = store.data().find("saveData");
    if (stored == store.data().end()) {
        return nlohmann::json::object();
    }
    if (!stored->is_object()) {
        store.keepAside("fuzz");
        return nlohmann::json::object();
    }
    return *stored;
}

[[noreturn]] void fail(const char* what, const hix::SaveRecord& first, const hix::SaveRecord& second) {
    std::fprintf(stderr, "%s\nfirst:  %s\nsecond: %s\nwarning: %s\n", what, first.data.dump().c_str(),
                 second.data.dump().c_str(), second.warning.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The refusals are logged; the log is not what is tested.
    static platform::log::Capture quiet;
    quiet.clear();
    platform::MemoryStoreSpace space;
    space.flushedText("hix") = hixfuzz::textOf(data, size);
    auto store = space.open("hix");
    hix::SaveRecord first = hix::SaveRecord::Read(recordOf(*store));
    store->data()["saveData"] = first.data;
    store->flush();

    auto again = space.open("hix");
    hix::SaveRecord second = hix::SaveRecord::Read(recordOf(*again));
    if (second.data != first.data) {
        fail("the record read back differs from the one written", first, second);
    }
    if (!second.warning.empty()) {
        fail("the record written back still warns", first, second);
    }
    if (second.level != first.level || second.puzzleLocked != first.puzzleLocked ||
        second.survivalLocked != first.survivalLocked || second.soundOn != first.soundOn ||
        second.musicOn != first.musicOn) {
        fail("the fields read back differ", first, second);
    }
    return 0;
}
