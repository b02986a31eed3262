#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Events.h"
#include "platform/Loader.h"
#include "platform/LocalStore.h"
#include "platform/Log.h"
#include "platform/Xml.h"

#include "framework/CheatTable.h"
#include "framework/DebugOverlay.h"
#include "framework/SaveRecordStore.h"

namespace framework {

class BaseAppPlugin;
class BaseAppServiceRegistration;
class CStateManager;
class CWidgetManager;
class FontManager;
class Graphics2D;
class IAppServiceReference;
class IAppServiceRegistration;
class IStateManager;
class ImageManager;
class MusicManager;
class ResourceManager;
class SoundManager;
class StringManager;

// The application object: the screen picture and the drawing context over it, every manager of
// the framework, the state stack, the configuration, cheats, save store and plugin registry. It
// starts in stages (strings file, then "data.xml", then start) and then runs a fixed 10 ms update
// loop on every frame, followed by one drawing of the stacked states.
class AppBase {
public:
    static constexpr int UPDATE_STEP_TIME = 10;
    static constexpr int CONTROL_FLAG = 1;
    static constexpr int ALT_FLAG = 2;
    static constexpr int SHIFT_FLAG = 4;
    // Read by the animation drawing; nothing changes it. Defined here, as is log, so that the
    // resource layer, which the asset tools link without the application, can use both.
    static inline bool LOW_QUALITY = true;
    // At most this much elapsed time is made up in one frame; a longer gap (a machine waking from
    // sleep, a page shown again after an hour) would otherwise run so many steps that the program
    // hangs. The rest is dropped with one log line.
    static constexpr double MAX_CATCH_UP_TIME = 10000;

    explicit AppBase(const std::string& id);
    virtual ~AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    double appWidth() const { return mAppWidth; }
    double appHeight() const { return mAppHeight; }
    double screenWidth() const { return mScreenWidth; }
    double screenHeight() const { return mScreenHeight; }
    // Act only before init; a value of 0 or less throws an argument error.
    void setAppWidth(double value);
    void setAppHeight(double value);
    void setScreenWidth(double value);
    void setScreenHeight(double value);

    virtual void init();
    virtual void start();
    bool isInitialized() const { return initialized; }

    CWidgetManager& widgetManager() { return *_widgetManager; }
    ResourceManager& resourceManager() { return *_resourceManager; }
    IStateManager& stateManager();
    MusicManager& musicManager() { return *mMusicManager; }
    ImageManager& imageManager() { return *mImageManager; }
    SoundManager& soundManager() { return *mSoundManager; }
    FontManager& fontManager() { return *_fontManager; }
    StringManager& stringManager() { return *mStringManager; }

    virtual void togglePause(bool isPaused);
    bool isPaused() const { return mPaused; }
    void toggleMute(bool isMuted, bool masterMute = false);
    bool mMasterMute = false;

    void addUpdateHook(std::function<void()> hook);
    // Writes "[<level>]: <msg>"; the level "Loading" writes nothing.
    static void log(const std::string& msg, const std::string& level = "Loading") {
        if (level != "Loading") {
            platform::log::write(level, msg);
        }
    }

    // Configuration: the document's root element, null before it has loaded.
    platform::XmlElement getProperties() const;
    // The trimmed text at a path below the configuration's root; nothing when it is missing.
    std::optional<std::string> getProperty(const std::string& path) const;
    bool canLoadData() const;
    bool canSaveData() const;
    // The save record, read at most once per run; the same object on every call.
    nlohmann::json& getSaveData();
    // Holds the record and, if saving is on, writes it to the store at once.
    void setSaveData(const nlohmann::json& data);
    void registerCheat(const std::string& key, std::function<void()> callback);
    // The packed key a combination binds to, as the configuration's bindings read it; nothing
    // when a piece names no key.
    std::optional<int> packKeyCombo(const std::string& combo) const;
    const std::map<int, std::string>& cheatBindings() const;

    // Plugins and services.
    std::vector<BaseAppPlugin*> getPlugins() const;
    std::shared_ptr<IAppServiceRegistration> registerService(BaseAppPlugin* plugin,
                                                             const std::vector<std::string>& classes,
                                                             std::shared_ptr<void> service,
                                                             const platform::XmlElement& properties);
    std::vector<std::shared_ptr<IAppServiceReference>> getServiceReferences(const std::string& clazz);
    std::shared_ptr<void> getService(const std::shared_ptr<IAppServiceReference>& reference);
    void ungetService(const std::shared_ptr<IAppServiceReference>& reference);
    // The application's own events, which plugins subscribe to.
    platform::EventDispatcher& events() { return mEvents; }

    // The picture: the back buffer the states draw into, the context over it, and the screen
    // bitmap the runtime shows.
    Graphics2D& screenGraphics() { return *mScreenGraphics; }
    const platform::Bitmap& bufferData() const { return mBufferData; }
    const platform::Bitmap& screenData() const { return mScreenData; }

    const std::string& version() const { return mVersion; }
    int stepsPerTick() const { return mStepsPerTick; }
    bool updatesPaused() const { return mUpdatesPaused; }
    bool showDebugInfo() const;

    // Input handlers, from init on.
    virtual void handleMouseDown(const platform::MouseEvent& e);
    virtual void handleMouseUp(const platform::MouseEvent& e);
    virtual void handleMouseMove(const platform::MouseEvent& e);
    virtual void handleMouseWheel(const platform::MouseEvent& e);
    virtual void handleMouseOver(const platform::MouseEvent& e);
    virtual void handleMouseOut(const platform::MouseEvent& e);
    virtual void handleKeyDown(const platform::KeyboardEvent& e);
    virtual void handleKeyUp(const platform::KeyboardEvent& e);

protected:
    virtual void handleFrame();
    void updateStep();
    void renderStep();
    // The states' update pass, repeated mStepsPerTick times by updateStep.
    void updatePass();

    // The pause cheat: togglePause with the opposite of isPaused.
    virtual void globalPause();

    std::optional<platform::XmlDocument> mDataXML;
    std::string mAppId;
    std::string mVersion = "v0.0";

private:
    void load();
    void handleStringsLoaded();
    void handleDataLoaded(const std::string& text);

    void toggleDebug();
    void stepUpdates();
    void resumeUpdates();
    void slowerUpdates();
    void fasterUpdates();

    double mAppWidth = 320;
    double mAppHeight = 240;
    double mScreenWidth = 320;
    double mScreenHeight = 240;
    bool initialized = false;

    platform::Bitmap mBufferData;
    platform::Bitmap mScreenData;
    std::unique_ptr<Graphics2D> mScreenGraphics;

    std::unique_ptr<CWidgetManager> _widgetManager;
    std::unique_ptr<ResourceManager> _resourceManager;
    std::unique_ptr<CStateManager> _stateManager;
    std::unique_ptr<MusicManager> mMusicManager;
    std::unique_ptr<ImageManager> mImageManager;
    std::unique_ptr<SoundManager> mSoundManager;
    std::unique_ptr<FontManager> _fontManager;
    std::unique_ptr<StringManager> mStringManager;

    double lastUpdateTime = 0;
    double mLastWorkEnd = 0;
    double excessUpdateTime = 0;
    int mStepsPerTick = 1;
    bool mUpdatesPaused = false;
    bool mDoStep = false;
    bool mPaused = false;
    bool mStarted = false;
    bool mCanvasHandCursor = false;
    std::vector<std::function<void()>> mUpdateHooks;

    DebugOverlay mDebugOverlay;
    CheatTable mCheatTable;
    SaveRecordStore mSaveRecord;

    std::vector<std::unique_ptr<BaseAppPlugin>> mPlugins;
    std::map<std::string, std::vector<std::shared_ptr<BaseAppServiceRegistration>>> mServiceMap;
    struct ReferenceEntry {
        std::weak_ptr<IAppServiceReference> reference;
        std::shared_ptr<void> service;
    };
    std::map<const IAppServiceReference*, ReferenceEntry> mReferences;

    platform::EventDispatcher mEvents;
    std::vector<platform::ListenerId> mStageListeners;
    std::shared_ptr<platform::LoadRequest> mDataRequest;
};

} // namespace framework
