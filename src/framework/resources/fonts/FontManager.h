#pragma once

namespace framework {

class AppBase;

// Hands out font instances by id.
class FontManager {
public:
    explicit FontManager(AppBase* app) : mApp(app) {}

private:
    AppBase* mApp;
};

} // namespace framework
