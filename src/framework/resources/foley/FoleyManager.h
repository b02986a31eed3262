#pragma once

#include <cstdint>
#include <map>

#include "framework/resources/foley/FoleyTypeData.h"

namespace framework {

class AppBase;
class FoleyType;

// Plays foley kinds: one random variation per call, a repeat of a kind within 100 ms ignored, and
// a sound skipped while it has MAX_FOLEY_INSTANCES live plays.
class FoleyManager {
public:
    static constexpr int32_t MAX_FOLEY_INSTANCES = 8;
    static constexpr int32_t REPEAT_GUARD_TIME = 100;

    explicit FoleyManager(AppBase* app) : mApp(app) {}

    // Fresh bookkeeping for the kind, replacing what it had.
    void loadFoley(const FoleyType& type);
    // Throws "FoleyType '<type>' not loaded." for a kind never loaded.
    void playFoley(const FoleyType& type);

private:
    AppBase* mApp;
    std::map<const FoleyType*, FoleyTypeData> mFoleyMap;
};

} // namespace framework
