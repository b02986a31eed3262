#pragma once

#include <optional>
#include <string>

namespace framework {

// Lenient readers of configuration texts.
class AppUtils {
public:
    // Empty or absent: the default. "true" in any case: true. Otherwise the number at the start
    // of the text: above 0 is true; no number at all is false, whatever the default.
    static bool asBoolean(const std::optional<std::string>& value, bool defaultValue = false);
    // Absent: the default; otherwise the number at the start of the text ("250ms" is 250), or the
    // default when there is none (also for empty text).
    static double asNumber(const std::optional<std::string>& value, double defaultValue = 0);
};

} // namespace framework
