// A save store as a tampered file would hold it: read, then written back out, as the next save
// does.
#include "platform/LocalStore.h"
#include "platform/Log.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The refusal is logged; the log is not what is tested.
    static platform::log::Capture quiet;
    quiet.clear();
    platform::MemoryStoreSpace space;
    space.flushedText("hix") = hixfuzz::textOf(data, size);
    auto store = space.open("hix");
    nlohmann::json& record = store->data()["saveData"];
    if (!record.is_object()) {
        store->keepAside("fuzz");
        record = nlohmann::json::object();
    }
    record["level"] = 1;
    store->flush();
    return 0;
}
