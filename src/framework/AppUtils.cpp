/*
 * Reads optional configuration text as a boolean or a number; both readers rely on
 * parseFloatPrefix and take NaN to mean that the text starts with no number.
 */
#include "framework/AppUtils.h"

#include <cctype>
#include <cmath>

#include "platform/Numbers.h"

namespace framework {

bool AppUtils::asBoolean(const std::optional<std::string>& value, bool defaultValue) {
    if (!value || value->empty()) {
        return defaultValue;
    }
    if (value->size() == 4) {
        std::string lower;
        for (char c : *value) {
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (lower == "true") {
            return true;
        }
    }
    double number = platform::parseFloatPrefix(*value);
    // "yes" has no leading number and gives false even when defaultValue is true; "0.5" gives true
    // and "-1" false.
    return !std::isnan(number) && number > 0;
}

double AppUtils::asNumber(const std::optional<std::string>& value, double defaultValue) {
    if (!value) {
        return defaultValue;
    }
    double number = platform::parseFloatPrefix(*value);
    return std::isnan(number) ? defaultValue : number;
}

} // namespace framework
