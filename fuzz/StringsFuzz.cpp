// The strings file: parsed into the table, then a few lookups and substitutions.
#include "framework/resources/strings/StringManager.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hixfuzz::refuseOnlyWithError([&] {
        framework::StringManager strings(nullptr);
        strings.parseStrings(hixfuzz::textOf(data, size));
        for (const char* key : {"[BOOT_GREETING]", "[]", "[[", "plain", "[A] and [B]"}) {
            strings.translateString(key);
        }
    });
}
