/*
 * Runs the wait between program start and main menu. Entering registers the screen's pictures,
 * font and animations, shows a disabled button and starts the library load. Each update takes the
 * smaller of load progress and a time cap as the bar's length and plants animations as the bar
 * passes their points. A full bar enables the button, whose release asks for the session, and the
 * reply changes the state. Assets that fail collect in one list, which draw names on the screen.
 */
#include "games/hix/states/loading/TitleScreenState.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/Error.h"
#include "platform/Package.h"
#include "platform/Png.h"
#include "platform/Runtime.h"

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/fonts/TXTFontDescriptor.h"
#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/UI/FailureNotice.h"

namespace hix {

namespace {

// The title screen's own pictures, carried in the main package as "<ID>.png".
constexpr const char* kImages[] = {
    "IMAGE_TITLESCREEN",
    "IMAGE_HIX_LOGO",
    "IMAGE_LOADBAR_DIRT",
    "IMAGE_LOADBAR_GRASS",
    "IMAGE_REANIM_SODROLLCAP",
    "IMAGE_REANIM_POTATOMINE_ROCK1",
    "IMAGE_REANIM_POTATOMINE_ROCK3",
    "IMAGE_REANIM_SPROUT_BODY",
    "IMAGE_REANIM_SPROUT_PETAL",
    "IMAGE_REANIM_ZOMBIE_HEAD",
    "IMAGE_REANIM_ZOMBIE_HAIR",
    "IMAGE_REANIM_ZOMBIE_JAW",
};
constexpr const char* kFont = "FONT_TESKANERUV16";
constexpr const char* kSprout = "REANIM_LOADBAR_SPROUT";
constexpr const char* kZombieHead = "REANIM_LOADBAR_ZOMBIEHEAD";

// Where an animation planted at point 0 would stand; addBarAnimation moves it right by the point's
// share of the bar. Were the app 540 wide, the bar would be 0.3925 * 540 = 211.95 long and point
// 0.32 would give x = 151.875 + 67.824 = 219.699.
constexpr double kBarAnimationX = 151.875;
constexpr double kBarAnimationY = 344.925;
constexpr double kBarAnimationRate = 18;

std::vector<uint8_t> entryBytes(const platform::Package& package, const std::string& entry) {
    auto span = package.entry(entry);
    return {span.begin(), span.end()};
}

// The extra transform of the n-th bar animation, about the animation's own position.
platform::Matrix barTransform(int n) {
    // n counts from 0, so the five trigger points use 0 to 4: the first keeps its shape, the
    // second and fourth are mirrored, the third is enlarged, and the last, the zombie head, is
    // shifted 20 to the left.
    platform::Matrix m;
    switch (n) {
    case 1:
    case 3:
        m.scale(-1, 1);
        break;
    case 2:
        m.translate(0, -5);
        m.scale(1.1, 1.3);
        break;
    case 4:
        m.translate(-20, 0);
        break;
    default:
        break;
    }
    return m;
}

} // namespace

// The button stays hidden until onEnter has given it a label and a place, and disabled until
// update finds the bar full.
TitleScreenState::TitleScreenState(HixApp& app) : startButton(0, this), mApp(app) {
    startButton.setDisabled(true);
    startButton.setVisible(false);
}

TitleScreenState::~TitleScreenState() = default;

void TitleScreenState::registerAssets() {
    std::shared_ptr<platform::Package> package = mApp.mainPackage();
    // Each decoder holds its own share of the package, which therefore lives as long as a
    // descriptor may still have to decode from it.
    auto bitmap = [package](const std::string& entry) -> framework::ImageDescriptor::BitmapAsset {
        return [package, entry] { return platform::decodePng(package->entry(entry), entry); };
    };
    // The pictures decode when first asked for; the font's text and the animations are read now.
    // An asset that fails is named and left out: the screen shows the rest and the game goes on.
    auto guarded = [this](const char* id, const std::function<void()>& add) {
        try {
            add();
        } catch (const platform::Error& e) {
            HixApp::log(std::string("The title screen's asset '") + id + "' could not be loaded: " + e.what(),
                        "ERROR");
            mMissingAssets.push_back(id);
        }
    };
    for (const char* id : kImages) {
        mApp.imageManager().addDescriptor(
            id, std::make_shared<framework::ImageDescriptor>(bitmap(std::string(id) + ".png")));
    }
    guarded(kFont, [&] {
        auto text = entryBytes(*package, std::string(kFont) + ".txt");
        mApp.fontManager().addDescriptor(kFont, std::make_shared<framework::TXTFontDescriptor>(
                                                    std::string(text.begin(), text.end()),
                                                    std::vector<framework::TXTFontDescriptor::BitmapAsset>{
                                                        bitmap(std::string(kFont) + ".png")}));
    });
    for (const char* id : {kSprout, kZombieHead}) {
        guarded(id, [&] {
            mApp.reanimator().loadReanim(id, std::make_shared<framework::XMLReanimDescriptor>(
                                                 entryBytes(*package, std::string(id) + ".xml")));
        });
    }
}

void TitleScreenState::onEnter() {
    mEntered = true;
    // Cleared before registering, which already adds to the list; the other way round those names
    // would be lost.
    mMissingAssets.clear();
    registerAssets();
    framework::ImageManager& images = mApp.imageManager();
    // A damaged picture of the main package was logged by the image manager; the screen shows
    // what it has and the game goes on.
    auto find = [&](const char* id) {
        std::unique_ptr<framework::ImageInst> image = images.findImageInst(id);
        if (!image) {
            mMissingAssets.push_back(id);
        }
        return image;
    };
    titleImg = find("IMAGE_TITLESCREEN");
    hixLogoImg = find("IMAGE_HIX_LOGO");
    loaderDirt = find("IMAGE_LOADBAR_DIRT");
    loadbarGrass = find("IMAGE_LOADBAR_GRASS");
    imgSodrollcap = find("IMAGE_REANIM_SODROLLCAP");

    totalBarWidth = 0.3925 * mApp.appWidth();

    // The font can fail in two places: when its text is read, where guarded has already listed it,
    // or here, when no instance comes back. The search of the list keeps it from being named
    // twice.
    if (std::shared_ptr<framework::FontInst> font = mApp.fontManager().findFontInst(kFont)) {
        font->setScale(0.675);
        startButton.setFont(font);
    } else if (std::find(mMissingAssets.begin(), mMissingAssets.end(), kFont) == mMissingAssets.end()) {
        mMissingAssets.push_back(kFont);
    }
    startButton.setColor(framework::CButtonWidget::COLOR_LABEL,
                         framework::Color::RGB(218.0 / 255, 184.0 / 255, 33.0 / 255));
    startButton.setColor(framework::CButtonWidget::COLOR_LABEL_HILITE, framework::Color::RGB(1, 0, 0));
    startButton.setLabel(mApp.stringManager().translateString("[LOADING]"));
    startButton.resize(0.3 * mApp.screenWidth(), 0.9 * mApp.screenHeight(), totalBarWidth,
                       0.0833 * mApp.appHeight());
    startButton.setVisible(true);
    mApp.widgetManager().addWidget(&startButton);

    framework::ResourceManager& resources = mApp.resourceManager();
    // A second entry while the load still runs, or after it has succeeded, does not start another.
    if (!resources.isLoading() && !resources.library()) {
        resources.loadResourceLibrary(RESOURCE_LIBRARY);
    }
}

void TitleScreenState::failLoading() {
    // The flag makes later updates return before they get here, so the failure is logged once. The
    // button stays disabled and serves only as a label.
    loadingFailed = true;
    HixApp::log("The resource library could not be loaded; the game cannot start", "ERROR");
    startButton.setLabel(mApp.stringManager().translateString("[LOADING_FAILED]"));
}

void TitleScreenState::update() {
    // Ahead of the early return, so that the animations play on after the bar has filled or the
    // load has failed.
    for (auto& reanim : reanims) {
        reanim->update();
    }
    if (loadingComplete || loadingFailed) {
        return;
    }
    framework::ResourceManager& resources = mApp.resourceManager();
    if (!resources.isLoading() || resources.hasFailed()) {
        // The library is in (or will not come): the songs may stream now.
        platform::Runtime::current().audio().holdSongs(false);
    }
    // A library whose load failed, or that loaded but could not be opened, never counts as
    // loaded, however far its bytes came.
    if (resources.hasFailed() || (!resources.isLoading() && !resources.library())) {
        failLoading();
        return;
    }
    ++progressCapCounter;
    // The cap rises by 1/300 a tick. At tick 150 it is 0.5: with 0.8 loaded the bar stands at 0.5,
    // with 0.3 loaded at 0.3. The bar is therefore full at tick 300 at the earliest. The host is
    // told the uncapped share in whole percent, 0.456 as 45.
    progressCap = progressCapCounter / MINIMUM_LOAD_TIME;
    double loaded = resources.getPercentageLoaded();
    mApp.adAPI->setLoadPercent(std::trunc(loaded * 100));
    progress = std::fmin(progressCap, loaded);
    currentBarWidth = progress * totalBarWidth;
    if (progress >= 1) {
        loadingComplete = true;
        HixApp::log("Loading complete; waiting for the player's click", "INFO");
        startButton.setDisabled(false);
        startButton.setLabel(mApp.stringManager().translateString("[CLICK_TO_START]"));
    }
    // A jump in the load can pass several points in one tick: from 0.1 to 0.6 it takes 0.11, 0.32
    // and 0.54 in turn. The loop also runs in the tick that fills the bar, the last to get this
    // far, so no point is left over.
    while (!triggerPoints.empty() && triggerPoints.front() <= progress) {
        double point = triggerPoints.front();
        triggerPoints.erase(triggerPoints.begin());
        addBarAnimation(point, triggerPoints.empty());
    }
}

void TitleScreenState::addBarAnimation(double point, bool last) {
    const char* id = last ? kZombieHead : kSprout;
    // A missing animation still uses up its number, so the later ones keep the transform meant for
    // their place. The two lists filled below must grow together, because draw pairs them by
    // index.
    if (std::find(mMissingAssets.begin(), mMissingAssets.end(), id) != mMissingAssets.end()) {
        // Named when it failed; the bar grows without it.
        ++triggerId;
        return;
    }
    std::unique_ptr<framework::Reanimation> reanim = mApp.reanimator().createReanimation(id);
    reanim->setCurrentTrack(last ? "anim_zombie" : "anim_sprout");
    reanim->setX(kBarAnimationX + point * totalBarWidth);
    reanim->setY(kBarAnimationY);
    reanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    reanim->setAnimRate(kBarAnimationRate);
    reanims.push_back(std::move(reanim));
    sproutTransforms.push_back(barTransform(static_cast<int>(triggerId)));
    ++triggerId;
}

void TitleScreenState::draw(framework::Graphics2D& g) {
    if (titleImg) {
        g.drawImage(*titleImg, 0, 0);
    }
    if (hixLogoImg) {
        g.drawImage(*hixLogoImg, 33.75, 20.25);
    }
    if (loaderDirt) {
        g.drawImage(*loaderDirt, 164.7, 365.175);
    }
    if (loadbarGrass && currentBarWidth >= totalBarWidth) {
        g.drawImage(*loadbarGrass, 162, 353.025);
    } else if (loadbarGrass && currentBarWidth > 0) {
        g.pushState();
        g.setClipRect(162, 353.025, currentBarWidth, loadbarGrass->height(), false);
        g.drawImage(*loadbarGrass, 162, 353.025);
        g.popState();
    }
    for (size_t i = 0; i < reanims.size(); ++i) {
        reanims[i]->drawLerp(g, &sproutTransforms[i]);
    }
    // The roll runs ahead of the grass and vanishes once the bar is full. It turns 2 degrees per
    // unit travelled, so a travel of 90 is half a turn, while its scale falls from 1 towards 0.5.
    if (currentBarWidth < totalBarWidth && imgSodrollcap) {
        double rollLength = currentBarWidth * 0.94;
        double rotation = rollLength * 2 * std::numbers::pi / 180;
        double scale = 1 - (currentBarWidth / totalBarWidth) / 2;
        // The picture's middle is brought to the origin first, so that turning and scaling happen
        // about it. The centre then sinks as the roll shrinks: y is (555 - 35) * 0.675 = 351 at
        // scale 1 and nears (555 - 17.5) * 0.675 = 362.8 at scale 0.5.
        platform::Matrix m =
            platform::Matrix::translation(-imgSodrollcap->width() / 2, -imgSodrollcap->height() / 2);
        m.rotate(rotation);
        m.scale(scale, scale);
        m.translate(162 + rollLength + 7.425, (555 - 35 * scale) * 0.675);
        g.pushState();
        g.transform(m);
        g.drawImage(*imgSodrollcap);
        g.popState();
    }
    g.reset();
    mApp.widgetManager().drawScreen(g);
    if (!mMissingAssets.empty()) {
        std::string ids;
        for (const std::string& id : mMissingAssets) {
            ids += (ids.empty() ? "" : ", ") + id;
        }
        FailureNotice::DrawNote(g, std::string("Not loaded from ") + HixApp::MAIN_PACKAGE + ": " + ids);
    }
    // The title is the first picture the player sees; the page's own loader covers what comes
    // before it.
    platform::Runtime::current().revealDisplay();
}

void TitleScreenState::buttonRelease(double) {
    // Disabled before the request, so a second click cannot ask again while the reply is awaited.
    // The continuation holds a bare pointer to this state, which must outlive it.
    startButton.setDisabled(true);
    mApp.adAPI->SessionReady([this] { StartSession(); });
}

void TitleScreenState::StartSession() {
    if (!mEntered) {
        return;
    }
    mApp.stateManager().changeState(HixApp::STATE_MAIN_MENU);
}

void TitleScreenState::onExit() {
    // Cleared first, so that a session reply arriving after the exit changes nothing.
    mEntered = false;
    // The button first, with the full bookkeeping: the exit may run inside the button's own
    // release, and nothing must point at it afterwards. The bare removal of the rest would leave it
    // its roles, and a later addWidget of it would do nothing.
    mApp.widgetManager().removeWidget(&startButton);
    mApp.widgetManager().removeAllWidgets();
}

} // namespace hix
