#pragma once

#include <string>

namespace tools {

// The callback a portal page answers one of the game's requests with, once its own advert or
// session is done; null for a call that is not a request. The line is as the scripted host prints
// it ("call NAME ARG").
inline const char* PageAnswerTo(const std::string& line) {
    static const std::pair<const char*, const char*> REQUESTS[] = {
        {"call SessionReady", "onSessionStart"},
        {"call GameReady", "onGameStart"},
        {"call GameBreak", "onGameContinue"},
    };
    for (const auto& [request, answer] : REQUESTS) {
        if (line.rfind(request, 0) == 0) {
            return answer;
        }
    }
    return nullptr;
}

} // namespace tools
