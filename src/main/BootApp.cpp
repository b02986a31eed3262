#include "BootApp.h"

#include <cmath>

#include "platform/Png.h"
#include "platform/Runtime.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"

namespace boot {

namespace {

// The boot package's rows: every "<ID>.png" entry is an image of one cel.
class BootLibrary : public framework::ResourceLibrary {
public:
    explicit BootLibrary(std::shared_ptr<platform::Package> package) : mPackage(std::move(package)) {}
    std::shared_ptr<framework::ResourceObject> getResource(const std::string& id) override {
        std::string entry = id + ".png";
        if (!mPackage->contains(entry)) {
            return nullptr;
        }
        return std::make_shared<framework::ImageDescriptor>(
            [package = mPackage, entry] { return platform::decodePng(package->entry(entry), entry); });
    }

private:
    std::shared_ptr<platform::Package> mPackage;
};

} // namespace

void BootState::onEnter() {
    framework::AppBase::log(mApp.stringManager().translateString("[BOOT_GREETING]"), "INFO");
}

void BootState::update() {
    ++mTicks;
    auto& resources = mApp.resourceManager();
    if (!mSprout && resources.library()) {
        mSprout = mApp.imageManager().getImageInst("IMAGE_BOOT_SPROUT");
    }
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
    g.fillRect(40 + std::fmod(t * 40, 460), 30 + 10 * std::sin(t * 3), 40, 40, 0xFFFFE14D);
    if (mSprout) {
        for (int i = 0; i < 5; ++i) {
            g.pushState();
            double bob = 4 * std::sin(t * 4 + i);
            g.translate(40 + i * 100, 220 + bob);
            g.drawImage(*mSprout, 0, 0);
            g.popState();
        }
    }
}

BootApp::BootApp() : AppBase("hix") {}

BootApp::~BootApp() = default;

void BootApp::start() {
    mBootState = std::make_unique<BootState>(*this);
    stateManager().bindState("Boot", mBootState.get());
    stateManager().changeState("Boot");
    resourceManager().setRootFactory(
        [](std::shared_ptr<platform::Package> package) { return std::make_shared<BootLibrary>(package); });
    resourceManager().loadResourceLibrary("boot.pak");
    // Lets a host page try the bridge and the store: the text it sends is saved, then sent back.
    platform::Runtime::current().host().addCallback(
        "bootEcho", [this](const std::optional<std::string>& text) {
            nlohmann::json record = getSaveData();
            record["echo"] = text.value_or("");
            setSaveData(record);
            platform::Runtime::current().host().call("bootEchoed", text);
        });
    AppBase::start();
}

} // namespace boot
