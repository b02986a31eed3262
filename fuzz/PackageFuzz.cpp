// The resource package reader, then every entry it lists. Deflated entries are inflated while it
// reads, within its limits: no entry comes out larger than an entry may be.
#include "platform/Package.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        auto package = platform::Package::parse(hixfuzz::copyOf(data, size), "fuzz.pak");
        for (const std::string& name : package->names()) {
            std::span<const uint8_t> entry = package->entry(name);
            if (entry.size() > platform::Package::MAX_ENTRY_BYTES) {
                __builtin_trap();
            }
            if (!entry.empty()) {
                volatile uint8_t last = entry.back();
                (void)last;
            }
        }
    });
}
