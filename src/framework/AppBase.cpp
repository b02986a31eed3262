/*
 * Runs an application from start-up to its frame loop. init() hooks the stage and builds the
 * managers, then loading goes on by events: the strings file, then data.xml, then the plugins it
 * lists, and last start(), which adds the frame listener. Each frame turns elapsed time into fixed
 * update steps, then draws once into a back buffer that is copied to the displayed bitmap. Input
 * goes to the widget manager, with key presses tried as cheats first when the configuration
 * enables them. Plugins share services through a map from class name to registrations.
 */
#include "framework/AppBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"

#include "framework/AppUtils.h"
#include "framework/BaseAppPlugin.h"
#include "framework/BaseAppServiceRegistration.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

namespace framework {

namespace {

std::string trim(const std::string& text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For text that is all white space, first is the end and last is the beginning, so the test
    // fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

void checkSize(double value, const char* message) {
    // Written as a negation so that NaN is refused as well, since every comparison with it is
    // false.
    if (!(value > 0)) {
        throw platform::ArgumentError(message);
    }
}

int pixels(double size) {
    // A fractional size that converts to 0 still gives a bitmap one pixel wide or high.
    return std::max(1, platform::toInt32(size));
}

} // namespace

AppBase::AppBase(const std::string& id) : mSaveRecord(id) {
    if (id.empty()) {
        throw platform::ArgumentError("You must specify an application id.");
    }
    mAppId = id;
    // These names are what the bind elements of data.xml refer to. Registering them here has them
    // in place before start() adds the bindings.
    registerCheat("toggleDebug", [this] { toggleDebug(); });
    registerCheat("globalPause", [this] { globalPause(); });
    registerCheat("stepUpdates", [this] { stepUpdates(); });
    registerCheat("resumeUpdates", [this] { resumeUpdates(); });
    registerCheat("slowerUpdates", [this] { slowerUpdates(); });
    registerCheat("fasterUpdates", [this] { fasterUpdates(); });
}

AppBase::~AppBase() {
    // Listeners exist only once init() has run, so an application that was never initialised does
    // not touch the runtime here. The listeners capture this, and the runtime was given a pointer
    // to mScreenData, so both have to be withdrawn before the members are destroyed.
    if (!mStageListeners.empty()) {
        auto& stage = platform::Runtime::current().stage();
        for (auto id : mStageListeners) {
            stage.removeEventListener(id);
        }
        platform::Runtime::current().setDisplay(nullptr, 0, 0);
    }
}

void AppBase::setAppWidth(double value) {
    // After init() all four size setters do nothing, not even check the value, because the bitmaps
    // and the display were sized there once.
    if (!initialized) {
        checkSize(value, "Application width must be >= 1");
        mAppWidth = value;
    }
}

void AppBase::setAppHeight(double value) {
    if (!initialized) {
        checkSize(value, "Application height must be >= 1");
        mAppHeight = value;
    }
}

void AppBase::setScreenWidth(double value) {
    if (!initialized) {
        checkSize(value, "Screen width must be >= 1");
        mScreenWidth = value;
    }
}

void AppBase::setScreenHeight(double value) {
    if (!initialized) {
        checkSize(value, "Screen height must be >= 1");
        mScreenHeight = value;
    }
}

IStateManager& AppBase::stateManager() {
    return *_stateManager;
}

void AppBase::init() {
    if (initialized) {
        return;
    }
    platform::Runtime& runtime = platform::Runtime::current();
    runtime.setFrameRate(1000);

    auto& stage = runtime.stage();
    using platform::KeyboardEvent;
    using platform::MouseEvent;
    // Wraps a member handler as a general event listener. The cast is unchecked, so mouse() may be
    // used only for events dispatched as MouseEvent, and key() only for KeyboardEvent.
    auto mouse = [this](void (AppBase::*handler)(const MouseEvent&)) {
        return [this, handler](const platform::Event& e) {
            (this->*handler)(static_cast<const MouseEvent&>(e));
        };
    };
    auto key = [this](void (AppBase::*handler)(const KeyboardEvent&)) {
        return [this, handler](const platform::Event& e) {
            (this->*handler)(static_cast<const KeyboardEvent&>(e));
        };
    };
    mStageListeners = {
        stage.addEventListener(MouseEvent::MOUSE_DOWN, mouse(&AppBase::handleMouseDown)),
        stage.addEventListener(MouseEvent::MOUSE_UP, mouse(&AppBase::handleMouseUp)),
        stage.addEventListener(MouseEvent::MOUSE_MOVE, mouse(&AppBase::handleMouseMove)),
        stage.addEventListener(MouseEvent::MOUSE_WHEEL, mouse(&AppBase::handleMouseWheel)),
        stage.addEventListener(MouseEvent::MOUSE_OUT, mouse(&AppBase::handleMouseOut)),
        stage.addEventListener(MouseEvent::MOUSE_OVER, mouse(&AppBase::handleMouseOver)),
        stage.addEventListener(KeyboardEvent::KEY_UP, key(&AppBase::handleKeyUp)),
        stage.addEventListener(KeyboardEvent::KEY_DOWN, key(&AppBase::handleKeyDown)),
    };

    // Drawing goes to mBufferData while mScreenData is displayed, so a half-drawn frame is not
    // what the display holds. Both need the same size for the copy in renderStep(), and the buffer
    // must have its final size before mScreenGraphics is made on it.
    mBufferData = platform::Bitmap(pixels(mScreenWidth), pixels(mScreenHeight), false, 0xFFFFFFFF);
    mScreenData = platform::Bitmap(pixels(mScreenWidth), pixels(mScreenHeight), false, 0xFFFFFFFF);
    mScreenGraphics = std::make_unique<Graphics2D>(mBufferData);

    _widgetManager = std::make_unique<CWidgetManager>(this);
    _resourceManager = std::make_unique<ResourceManager>(this);
    _stateManager = std::make_unique<CStateManager>();
    mMusicManager = std::make_unique<MusicManager>(this);
    mImageManager = std::make_unique<ImageManager>(this);
    mSoundManager = std::make_unique<SoundManager>(this);
    _fontManager = std::make_unique<FontManager>(this);
    mStringManager = std::make_unique<StringManager>(this);

    // The canvas: the screen bitmap scaled to the application size, hand pointer off.
    runtime.setDisplay(&mScreenData, mAppWidth, mAppHeight);
    runtime.setHandCursor(false);
    // Mirrors what the runtime was last told, so handleFrame() calls it only when the pointer
    // changes.
    mCanvasHandCursor = false;
    runtime.setOverlayText(std::nullopt);

    // Set before load(), so a call to init() from anything the loading triggers returns at once.
    initialized = true;
    load();
}

void AppBase::load() {
    // The listener is added before loading begins, so completion cannot be missed even if it is
    // reported at once.
    mStringManager->addEventListener(platform::Event::COMPLETE,
                                     [this](const platform::Event&) { handleStringsLoaded(); });
    mStringManager->loadStrings("properties/externalStrings.txt");
}

void AppBase::handleStringsLoaded() {
    // The request is kept in a member because the completion listener reads its text later. If the
    // request fails, the error is logged and start() is not reached, so no frames are handled.
    mDataRequest = platform::Runtime::current().loader().loadText("data.xml");
    mDataRequest->addEventListener(platform::Event::COMPLETE, [this](const platform::Event&) {
        handleDataLoaded(mDataRequest->text());
    });
    mDataRequest->addEventListener(platform::Event::IO_ERROR, [](const platform::Event& e) {
        log("Unable to load data.xml: " + static_cast<const platform::ErrorEvent&>(e).text, "ERROR");
    });
}

void AppBase::handleDataLoaded(const std::string& text) {
    try {
        mDataXML = platform::XmlDocument::parse(text);
    } catch (const platform::Error& e) {
        log(std::string("Unable to read data.xml: ") + e.what(), "ERROR");
        // Returning here leaves the plugins uncreated and the application unstarted.
        return;
    }
    for (const auto& element : getProperties().path("Plugins").children("Plugin")) {
        // The plugin is stored before load() is called, so it is already in getPlugins() while it
        // loads. Loading may outlast this loop: start() does not wait for it, handleFrame() does.
        mPlugins.push_back(std::make_unique<BaseAppPlugin>(this, element));
        mPlugins.back()->load();
    }
    start();
}

void AppBase::start() {
    // A second run would add another frame listener, and every frame would then be handled twice.
    if (mStarted) {
        return;
    }
    mStarted = true;
    // Versions 1 and 2 give "v1.2"; a missing part is left blank, so with neither present the text
    // is "v.".
    mVersion =
        "v" + getProperty("version/major").value_or("") + "." + getProperty("version/minor").value_or("");
    for (const auto& binding : getProperties().path("cheats").children("bind")) {
        mCheatTable.addBinding(binding.attribute("keyCombo").value_or(""), trim(binding.text()));
    }
    platform::Runtime& runtime = platform::Runtime::current();
    mDebugOverlay.restart();
    // The clock starts here so that time spent loading the strings and data.xml is not counted as
    // updates to catch up on.
    excessUpdateTime = 0;
    lastUpdateTime = runtime.now();
    mLastWorkEnd = lastUpdateTime;
    mStageListeners.push_back(runtime.stage().addEventListener(
        platform::Event::ENTER_FRAME, [this](const platform::Event&) { handleFrame(); }));
}

void AppBase::handleFrame() {
    platform::Runtime& runtime = platform::Runtime::current();
    for (const auto& plugin : mPlugins) {
        if (!plugin->isLoaded()) {
            // Nothing runs until every plugin is loaded. lastUpdateTime stays put meanwhile, so
            // the first full frame measures the whole wait, which the catch-up limit below then
            // cuts down.
            return;
        }
    }
    double now = runtime.now();
    double elapsed = now - lastUpdateTime;
    lastUpdateTime = now;
    mDebugOverlay.addPlatformInterval(now - mLastWorkEnd);
    excessUpdateTime += elapsed;
    if (mDebugOverlay.shown()) {
        mDebugOverlay.advance(elapsed, mVersion);
    }
    // Drops whole steps only, so the fraction of a step already gathered survives. With a step of
    // 10 ms and a limit of 100 ms, for example, 257 ms gives 157 to drop, rounded down to 150. The
    // 107 ms left run ten steps and carry 7 ms over to the next frame.
    if (excessUpdateTime > MAX_CATCH_UP_TIME + UPDATE_STEP_TIME) {
        double dropped = excessUpdateTime - MAX_CATCH_UP_TIME;
        dropped -= std::fmod(dropped, UPDATE_STEP_TIME);
        excessUpdateTime -= dropped;
        log("Skipped " + platform::formatNumber(dropped) + " ms of updates after a long pause", "WARNING");
    }
    double updateStart = runtime.now();
    while (excessUpdateTime >= UPDATE_STEP_TIME) {
        updateStep();
        // The time is taken off even when updateStep() returns early for a pause, so resuming does
        // not release a burst of saved-up steps.
        excessUpdateTime -= UPDATE_STEP_TIME;
    }
    double renderStart = runtime.now();
    // Drawing happens at most once a frame however many steps ran, and a runtime with drawing off
    // still gets its updates.
    if (runtime.drawing()) {
        renderStep();
    }
    double end = runtime.now();
    mDebugOverlay.addFrame(renderStart - updateStart, end - renderStart);
    // The gap from here to the start of the next frame is reported to the overlay as the
    // platform's share of the time.
    mLastWorkEnd = end;
    if (mCanvasHandCursor != _widgetManager->mShowFinger) {
        mCanvasHandCursor = _widgetManager->mShowFinger;
        runtime.setHandCursor(mCanvasHandCursor);
    }
}

void AppBase::updateStep() {
    // mDoStep lets a single tick through the pause. That tick still runs mStepsPerTick passes, so
    // at a speed of 3 a single step advances the game three times.
    if (mUpdatesPaused && !mDoStep) {
        return;
    }
    mDoStep = false;
    for (int i = 0; i < mStepsPerTick; ++i) {
        updatePass();
    }
}

void AppBase::updatePass() {
    // A hook may add hooks: run those that were there when the pass began.
    size_t hooks = mUpdateHooks.size();
    for (size_t i = 0; i < hooks; ++i) {
        // Hooks run first, then the music, then the states, so a state sees what the hooks did in
        // the same pass.
        mUpdateHooks[i]();
    }
    mMusicManager->update();
    _stateManager->update();
}

void AppBase::renderStep() {
    // The graphics object is reused for every frame, so it is reset before the states draw. The
    // copy comes last, when the picture is complete.
    mScreenGraphics->reset();
    _stateManager->draw(*mScreenGraphics);
    mScreenData.copyPixels(mBufferData, mBufferData.rect(), 0, 0);
}

void AppBase::toggleDebug() {
    mDebugOverlay.toggle();
}

void AppBase::stepUpdates() {
    // The first call only pauses; each later call while paused asks for one tick.
    if (mUpdatesPaused) {
        mDoStep = true;
    }
    mUpdatesPaused = true;
}

void AppBase::resumeUpdates() {
    mUpdatesPaused = false;
    mDoStep = false;
}

void AppBase::slowerUpdates() {
    // The speed is a whole number of passes per tick, kept from 1 to 30, so slowing down never
    // goes below normal speed.
    mStepsPerTick = std::max(1, mStepsPerTick - 1);
}

void AppBase::fasterUpdates() {
    mStepsPerTick = std::min(30, mStepsPerTick + 1);
}

void AppBase::globalPause() {
    togglePause(!isPaused());
}

void AppBase::togglePause(bool isPaused) {
    // This pauses sound and music and sets a flag, but does not stop the updates: updateStep()
    // looks at mUpdatesPaused, which belongs to the stepping cheats.
    mPaused = isPaused;
    if (isPaused) {
        mMusicManager->pauseMusic();
        mSoundManager->pauseAll();
    } else {
        mMusicManager->resumeMusic();
        mSoundManager->resumeAll();
    }
}

void AppBase::toggleMute(bool isMuted, bool masterMute) {
    // A master mute outlasts ordinary calls: after toggleMute(true, true), toggleMute(false,
    // false) leaves everything muted, and only toggleMute(false, true) lifts it.
    if (masterMute) {
        mMasterMute = isMuted;
    }
    if (isMuted || mMasterMute) {
        mMusicManager->mute();
        mSoundManager->mute();
    } else {
        mMusicManager->unmute();
        mSoundManager->unmute();
    }
}

void AppBase::addUpdateHook(std::function<void()> hook) {
    mUpdateHooks.push_back(std::move(hook));
}

void AppBase::handleMouseDown(const platform::MouseEvent& e) {
    _widgetManager->doMouseDown(e.x, e.y);
}

void AppBase::handleMouseUp(const platform::MouseEvent& e) {
    _widgetManager->doMouseUp(e.x, e.y);
}

void AppBase::handleMouseMove(const platform::MouseEvent& e) {
    _widgetManager->doMouseMove(e.x, e.y);
}

void AppBase::handleMouseWheel(const platform::MouseEvent& e) {
    _widgetManager->doMouseWheel(e.delta);
}

void AppBase::handleMouseOver(const platform::MouseEvent&) {
    _widgetManager->onMouseEnter();
}

void AppBase::handleMouseOut(const platform::MouseEvent&) {}

void AppBase::handleKeyDown(const platform::KeyboardEvent& e) {
    // Cheats stay off until data.xml is read and when it does not mention them.
    if (mDataXML && AppUtils::asBoolean(getProperty("cheats/enabled"), false)) {
        // The shift frees the low three bits for the modifier flags: key code 68 becomes 544
        // before they are added. Bindings must be packed in the same layout to match.
        mCheatTable.run(e.keyCode << 3 | (e.ctrlKey ? CONTROL_FLAG : 0) | (e.altKey ? ALT_FLAG : 0) |
                        (e.shiftKey ? SHIFT_FLAG : 0));
    }
    // A key that ran a cheat is still passed on to the widgets.
    _widgetManager->doKeyDown(e.keyCode);
    _widgetManager->doKeyChar(e.charCode);
}

void AppBase::handleKeyUp(const platform::KeyboardEvent& e) {
    _widgetManager->doKeyUp(e.keyCode);
}

platform::XmlElement AppBase::getProperties() const {
    // Before data.xml is read this is an empty element, so lookups find nothing and callers get
    // their defaults.
    return mDataXML ? mDataXML->root() : platform::XmlElement();
}

std::optional<std::string> AppBase::getProperty(const std::string& path) const {
    platform::XmlElement element = getProperties().path(path);
    if (!element) {
        // No value means the element is missing, while an element without text gives an empty
        // string.
        return std::nullopt;
    }
    return trim(element.text());
}

bool AppBase::canLoadData() const {
    // Loading and saving are allowed unless the configuration says otherwise.
    return AppUtils::asBoolean(getProperty("saveData/canLoad"), true);
}

bool AppBase::canSaveData() const {
    return AppUtils::asBoolean(getProperty("saveData/canSave"), true);
}

void AppBase::registerCheat(const std::string& key, std::function<void()> callback) {
    mCheatTable.registerCheat(key, std::move(callback));
}

std::optional<int> AppBase::packKeyCombo(const std::string& combo) const {
    return mCheatTable.packKeyCombo(combo);
}

const std::map<int, std::string>& AppBase::cheatBindings() const {
    return mCheatTable.bindings();
}

bool AppBase::showDebugInfo() const {
    return mDebugOverlay.shown();
}

nlohmann::json& AppBase::getSaveData() {
    // The permission is looked up on each call, so a call made before data.xml is read uses the
    // default, true.
    return mSaveRecord.getSaveData(canLoadData());
}

void AppBase::setSaveData(const nlohmann::json& data) {
    mSaveRecord.setSaveData(data, canSaveData());
}

std::vector<BaseAppPlugin*> AppBase::getPlugins() const {
    std::vector<BaseAppPlugin*> result;
    for (const auto& p : mPlugins) {
        // The pointers are borrowed: mPlugins keeps ownership, and they must not outlive the
        // application.
        result.push_back(p.get());
    }
    return result;
}

std::shared_ptr<IAppServiceRegistration> AppBase::registerService(BaseAppPlugin* plugin,
                                                                  const std::vector<std::string>& classes,
                                                                  std::shared_ptr<void> service,
                                                                  const platform::XmlElement& properties) {
    auto registration =
        std::make_shared<BaseAppServiceRegistration>(this, plugin, classes, service, properties);
    // One registration is shared by all the class names it is listed under.
    for (const auto& clazz : classes) {
        auto& list = mServiceMap[clazz];
        bool present = std::any_of(list.begin(), list.end(), [&](const auto& r) {
            // Compares the service itself, since each call makes a new registration. Registering a
            // service again under the same class adds no second entry, and the first registration
            // remains the one found by lookups.
            return r->getService() == registration->getService();
        });
        if (!present) {
            list.push_back(registration);
        }
    }
    return registration;
}

std::vector<std::shared_ptr<IAppServiceReference>> AppBase::getServiceReferences(const std::string& clazz) {
    // Clears out entries whose references nobody holds any more, so the table does not grow with
    // every lookup.
    std::erase_if(mReferences, [](const auto& entry) { return entry.second.reference.expired(); });
    std::vector<std::shared_ptr<IAppServiceReference>> result;
    auto it = mServiceMap.find(clazz);
    if (it == mServiceMap.end()) {
        return result;
    }
    for (const auto& registration : it->second) {
        auto reference = registration->getReference();
        // The table is keyed by address and watches the reference weakly, so it does not keep the
        // reference alive. getService() accepts only references recorded here.
        mReferences[reference.get()] = {reference, registration->getService()};
        result.push_back(reference);
    }
    return result;
}

std::shared_ptr<void> AppBase::getService(const std::shared_ptr<IAppServiceReference>& reference) {
    auto it = mReferences.find(reference.get());
    // The address alone is not enough, because a new reference may be given the address of one
    // that has gone. The entry counts only if its weak pointer still leads to this very reference;
    // otherwise the result is null.
    if (it == mReferences.end() || it->second.reference.lock() != reference) {
        return nullptr;
    }
    return it->second.service;
}

void AppBase::ungetService(const std::shared_ptr<IAppServiceReference>&) {
    throw platform::Error("Unimplemented stub method.");
}

} // namespace framework
