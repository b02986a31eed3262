/*
 * Stores the mix directives, checking each value's range and letting a repeated directive
 * overwrite the earlier one.
 */
#include "hixsynth/MixSpec.h"

#include "hixsynth/Directive.h"

namespace hixsynth {

bool MixSpec::apply(const Directive& d) {
    const std::string& k = d.keyword();
    if (k == "level") {
        level = Level::parse(d);
    } else if (k == "room") {
        d.expect(2, 2, "SIZE WET (both 0 to 1)");
        room = true;
        roomSize = d.number(0, 0, 1);
        roomWet = d.number(1, 0, 1);
    } else if (k == "seed") {
        d.expect(1, 1, "NUMBER");
        // The range excludes negative numbers, so the cast cannot wrap.
        seed = static_cast<uint64_t>(d.integer(0, 0, 1 << 30));
    } else {
        return false;
    }
    return true;
}

} // namespace hixsynth
