#pragma once

namespace framework {

class AppBase;

// Hands out image instances by id.
class ImageManager {
public:
    explicit ImageManager(AppBase* app) : mApp(app) {}

private:
    AppBase* mApp;
};

} // namespace framework
