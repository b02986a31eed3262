/*
 * Runs a small start-up screen with a sound button, a music check box and an animated lawn, using
 * resources from boot.pak. BootApp::start binds and selects BootState before it asks for the
 * package, so update and draw must work without resources at first. Once the resource manager has
 * a library, update calls createScreen, and whether mSprout is set tells both methods which stage
 * they are in. Widget events come back to BootState as listener calls carrying the widget's id.
 */
#include "BootApp.h"

#include <cmath>

#include "platform/Png.h"
#include "platform/Runtime.h"

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/ByteFontDescriptor.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundDescriptor.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"

namespace boot {

namespace {

constexpr const char* kSongFile = "music/ridaridoz.mp3";

// The boot package's rows: "<ID>.png" entries are pictures of one cel, "<ID>.font" binary fonts
// and "<ID>.wav" sounds.
class BootLibrary : public framework::ResourceLibrary {
public:
    explicit BootLibrary(std::shared_ptr<platform::Package> package) : mPackage(std::move(package)) {}
    // Tries picture, font and sound in that order, so an id with several entries gives the first
    // kind found; an id with none gives null.
    std::shared_ptr<framework::ResourceObject> getResource(const std::string& id) override {
        if (mPackage->contains(id + ".png")) {
            // The picture goes out as a decoding function that holds its own share of the package,
            // so it still works if this library has been released; fonts and sounds are copied out
            // at once.
            return std::make_shared<framework::ImageDescriptor>([package = mPackage, entry = id + ".png"] {
                return platform::decodePng(package->entry(entry), entry);
            });
        }
        if (mPackage->contains(id + ".font")) {
            return std::make_shared<framework::ByteFontDescriptor>(bytes(id + ".font"));
        }
        if (mPackage->contains(id + ".wav")) {
            return std::make_shared<framework::SoundDescriptor>(bytes(id + ".wav"));
        }
        return nullptr;
    }

private:
    std::vector<uint8_t> bytes(const std::string& entry) const {
        auto span = mPackage->entry(entry);
        return {span.begin(), span.end()};
    }
    std::shared_ptr<platform::Package> mPackage;
};

} // namespace

BootState::BootState(framework::AppBase& app) : mApp(app) {}

BootState::~BootState() = default;

void BootState::onEnter() {
    framework::AppBase::log(mApp.stringManager().translateString("[BOOT_GREETING]"), "INFO");
}

void BootState::createScreen() {
    mSprout = mApp.imageManager().getImageInst("IMAGE_BOOT_SPROUT");
    mFont = mApp.fontManager().getFontInst("FONT_BOOT");

    mSoundButton = std::make_unique<framework::CButtonWidget>(SOUND_BUTTON, this);
    mSoundButton->setFont(mFont);
    mSoundButton->setColor(framework::CButtonWidget::COLOR_LABEL, framework::Color::RGB(1, 0.95, 0.78));
    mSoundButton->setColor(framework::CButtonWidget::COLOR_LABEL_HILITE, framework::Color::RGB(1, 1, 1));
    mSoundButton->setLabel("Play a sound");
    mSoundButton->resize(40, 330, 160, 36);
    // The manager gets a raw pointer and this state keeps ownership, so the widget must stay alive
    // while it is registered.
    mApp.widgetManager().addWidget(mSoundButton.get());

    mMusicBox = std::make_unique<framework::CheckboxWidget>(
        MUSIC_CHECKBOX, mApp.imageManager().getImageInst("IMAGE_BOOT_CHECKBOX_ON"),
        mApp.imageManager().getImageInst("IMAGE_BOOT_CHECKBOX_OFF"), this);
    mMusicBox->resize(240, 336, 24, 24);
    mApp.widgetManager().addWidget(mMusicBox.get());

    // The song is registered before the box is checked, because checkboxChecked plays it through
    // the same mSong id.
    mApp.musicManager().registerMusic(mSong, kSongFile);
    mMusicBox->setChecked(true, true);
}

void BootState::buttonRelease(double id) {
    if (id == SOUND_BUTTON) {
        framework::AppBase::log("button 'Play a sound' clicked", "INFO");
        mApp.soundManager().playSound("SOUND_BOOT_CLICK");
    }
}

void BootState::checkboxChecked(double id, bool checked) {
    if (id != MUSIC_CHECKBOX) {
        return;
    }
    framework::AppBase::log(std::string("music check box ") + (checked ? "checked" : "unchecked"), "INFO");
    if (checked) {
        mApp.musicManager().playMusic(mSong);
    } else {
        mApp.musicManager().stopMusic(mSong);
    }
}

void BootState::update() {
    ++mTicks;
    if (!mSprout && mApp.resourceManager().library()) {
        createScreen();
    }
    mApp.widgetManager().updateFrame();
}

void BootState::draw(framework::Graphics2D& g) {
    // Sky, then the lawn in alternating stripes.
    g.fillRect(0, 0, 540, 405, 0xFF9FD8F0);
    for (int i = 0; i < 9; ++i) {
        g.fillRect(i * 60, 150, 60, 255, i % 2 ? 0xFF58A832 : 0xFF6DC040);
    }
    g.fillRect(0, 150, 540, 6, 0xFF4B9029);
    // A sun that moves with the update ticks: it stops when updates are frozen.
    double t = mTicks * 0.01;
    // t grows by 0.01 a tick, so the sun moves 0.4 units a tick and wraps after 1150 ticks; x
    // stays below 500, which keeps the 40-wide square inside the 540-wide screen.
    g.fillRect(40 + std::fmod(t * 40, 460), 30 + 10 * std::sin(t * 3), 40, 40, 0xFFFFE14D);
    // The font and the button are also null until createScreen has run, so the code below must not
    // be reached before then.
    if (!mSprout) {
        return;
    }
    for (int i = 0; i < 5; ++i) {
        g.pushState();
        // Adding i shifts the phase, so the five sprouts bob out of step, by up to 4 units either
        // way.
        g.translate(40 + i * 100, 220 + 4 * std::sin(t * 4 + i));
        g.drawImage(*mSprout, 0, 0);
        g.popState();
    }
    g.setFont(mFont);
    g.drawString(mApp.version(), 10, 8);
    g.drawString(mApp.stringManager().translateString("[BOOT_GREETING]"), 10, 100);
    // The button draws only its label: the plate under it is the screen's.
    g.fillRect(40, 330, 160, 36, 0xFF6E4424);
    // Two units smaller on each side than the fill before it, which leaves a dark rim; the colour
    // is lighter while isOver is set.
    g.fillRect(42, 332, 156, 32, mSoundButton->isOver ? 0xFFB07A48 : 0xFF8A5A33);
    g.drawString("Music", 272, 338);
    mApp.widgetManager().drawScreen(g);
}

BootApp::BootApp() : AppBase("hix") {}

BootApp::~BootApp() = default;

void BootApp::launch() {
    setAppWidth(platform::Runtime::STAGE_WIDTH);
    setAppHeight(platform::Runtime::STAGE_HEIGHT);
    setScreenWidth(540);
    setScreenHeight(405);
    init();
}

void BootApp::start() {
    mBootState = std::make_unique<BootState>(*this);
    stateManager().bindState("Boot", mBootState.get());
    stateManager().changeState("Boot");
    // The factory must be in place before the load below, so that the package is wrapped in a
    // BootLibrary.
    resourceManager().setRootFactory(
        [](std::shared_ptr<platform::Package> package) { return std::make_shared<BootLibrary>(package); });
    resourceManager().loadResourceLibrary("boot.pak");
    // Lets a host page try the bridge and the store: the text it sends is saved, then sent back.
    platform::Runtime::current().host().addCallback(
        "bootEcho", [this](const std::optional<std::string>& text) {
            // The saved record is read, changed and written back so that its other fields survive;
            // a missing text is stored as an empty string but sent back as it came.
            nlohmann::json record = getSaveData();
            record["echo"] = text.value_or("");
            setSaveData(record);
            platform::Runtime::current().host().call("bootEchoed", text);
        });
    AppBase::start();
}

} // namespace boot
