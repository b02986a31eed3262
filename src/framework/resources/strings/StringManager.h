#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Events.h"
#include "platform/Loader.h"

namespace framework {

class AppBase;

// Every on-screen text, by bracketed key, from the strings file. Listeners subscribe to the
// manager for its completion event, sent once the file has been parsed.
class StringManager : public platform::EventDispatcher {
public:
    explicit StringManager(AppBase* app) : mApp(app) {}

    void loadStrings(const std::string& filename);
    std::string translateString(const std::string& key) const;
    // Parses the text of a strings file into the table (the load calls it).
    void parseStrings(std::string_view text);

private:
    AppBase* mApp;
    std::map<std::string, std::optional<std::string>> mStrings;
    std::shared_ptr<platform::LoadRequest> mRequest;
};

} // namespace framework
