#include "framework/resources/strings/StringManager.h"

#include "platform/Runtime.h"

#include "framework/AppBase.h"

namespace framework {

namespace {

bool isKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The leftmost match of \[[A-Z0-9_]+\] starts at the first column exactly when the line begins
// with such a bracketed name.
bool isKeyLine(std::string_view line) {
    if (line.size() < 3 || line[0] != '[') {
        return false;
    }
    size_t i = 1;
    while (i < line.size() && isKeyChar(line[i])) {
        ++i;
    }
    return i > 1 && i < line.size() && line[i] == ']';
}

} // namespace

void StringManager::loadStrings(const std::string& filename) {
    mRequest = platform::Runtime::current().loader().loadText(filename);
    // The listeners reach the request through the member: capturing it would keep it alive for
    // ever through its own listener list.
    mRequest->addEventListener(platform::Event::COMPLETE, [this](const platform::Event&) {
        parseStrings(mRequest->text());
        dispatchEvent(platform::Event(platform::Event::COMPLETE));
    });
    mRequest->addEventListener(platform::Event::IO_ERROR, [](const platform::Event& e) {
        AppBase::log("Unable to load strings file", "ERROR");
        AppBase::log(static_cast<const platform::ErrorEvent&>(e).text, "ERROR");
    });
}

void StringManager::parseStrings(std::string_view text) {
    // A byte-order mark would otherwise make the first key line a value line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::optional<std::string> key;
    std::optional<std::string> value;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            ++pos;
        }
        if (line.empty()) {
            continue;
        }
        if (isKeyLine(line)) {
            if (key) {
                mStrings[*key] = value;
                value.reset();
            }
            key = std::string(line);
        } else if (!value) {
            value = std::string(line);
        } else {
            value->append("\n").append(line);
        }
    }
    if (key) {
        mStrings[*key] = value;
    }
}

std::string StringManager::translateString(const std::string& key) const {
    auto it = mStrings.find(key);
    if (it == mStrings.end() || !it->second) {
        return "'" + key + "' string has not been loaded.";
    }
    return *it->second;
}

} // namespace framework
