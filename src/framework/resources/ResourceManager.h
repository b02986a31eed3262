#pragma once

namespace framework {

class AppBase;

// The table of resources by id, over the application's own registrations and a loaded library.
class ResourceManager {
public:
    explicit ResourceManager(AppBase* app) : mApp(app) {}

private:
    AppBase* mApp;
};

} // namespace framework
