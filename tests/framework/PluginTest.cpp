/*
 * Checks how the application loads plugins named in its configuration and how it hands out
 * registered services. The plugin tests write their own data.xml, then step the headless runtime
 * frame by frame, because loading answers arrive through later frames. They count updates of the
 * recording state to show when the application's steps run. The service test starts the fixture
 * normally and looks services up by name.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"

#include "framework/AppTestSupport.h"
#include "framework/BaseAppPlugin.h"
#include "framework/BaseAppServiceRegistration.h"
#include "framework/IAppPluginContext.h"
#include "framework/IAppServiceReference.h"
#include "framework/PluginRegistry.h"

using namespace hixtest;
using namespace framework;

namespace {

struct Activator : IAppPluginActivator {
    // Static because the registry's factory creates the activator, leaving the test no instance of
    // its own to ask.
    static inline int starts = 0;
    static inline IAppPluginContext* context = nullptr;
    void stop(IAppPluginContext&) override {}
    void start(IAppPluginContext& c) override {
        ++starts;
        context = &c;
    }
};

std::string configWithPlugins(const std::string& sources) {
    return "<data><Plugins>" + sources + "</Plugins></data>";
}

} // namespace

TEST(Plugins, FramesWaitUntilEveryPluginHasLoadedOrFailed) {
    PluginRegistry::add("plugins/known.swf", [] { return std::make_unique<Activator>(); });
    Activator::starts = 0;
    // The second false keeps the fixture from writing the shipped configuration; the test's own
    // must be in place before init.
    AppFixture f(false, false);
    f.dir.write("data.xml",
                configWithPlugins(R"(<Plugin source="plugins/known.swf"/><Plugin source="../evil.so"/>)"));
    platform::log::Capture capture;
    f.app->init();
    f.app->stateManager().bindState("S", &f.state);
    f.runtime->frame(0);
    f.runtime->frame(0);
    ASSERT_TRUE(f.app->started) << "start runs without waiting for the plugins";
    f.app->stateManager().changeState("S");
    f.runtime->frame(0);
    // Both entries stay in the list in configuration order, the refused one included, so index 1
    // is the plugin that failed.
    ASSERT_EQ(f.app->getPlugins().size(), 2u);
    EXPECT_EQ(Activator::starts, 1);
    EXPECT_TRUE(capture.contains("[ERROR]: Plugin '../evil.so' is not built into this program"));
    EXPECT_TRUE(f.app->getPlugins()[0]->isStarted());
    EXPECT_FALSE(f.app->getPlugins()[1]->isStarted());
    EXPECT_TRUE(f.app->getPlugins()[1]->isLoaded()) << "a refused plugin counts as loaded";
    f.runtime->frame(50);
    // Updates run in steps of 10 ms, so a frame of 50 ms gives 5. The earlier frames had length 0
    // and added none.
    EXPECT_EQ(f.state.updates, 5);
    EXPECT_EQ(Activator::context->getPlugin(), f.app->getPlugins()[0]);
    // The registry is reached through static calls, so the entry would otherwise outlast this
    // test.
    PluginRegistry::remove("plugins/known.swf");
}

TEST(Plugins, WhileAPluginLoadsFramesDoNothingThenCatchUp) {
    AppFixture f(false, false);
    f.dir.write("data.xml", configWithPlugins(R"(<Plugin source="missing"/>)"));
    f.app->init();
    f.app->stateManager().bindState("S", &f.state);
    f.state.onEnterDo = nullptr;
    f.runtime->frame(0);
    // The configuration arrives in this frame's queue and the plugin's answer in the next.
    f.runtime->frame(0);
    f.app->stateManager().changeState("S");
    // Moves the clock without delivering a frame. The next frame has length 0 itself, yet finds
    // 100 ms waiting and runs 10 updates of 10 ms.
    f.runtime->advance(100);
    f.runtime->frame(0);
    EXPECT_EQ(f.state.updates, 10) << "the first frame after the plugins makes up the waiting time";
}

TEST(Plugins, ServicesAreFoundThroughFreshReferences) {
    AppFixture f;
    f.startUp();
    auto service = std::make_shared<int>(42);
    auto properties = platform::XmlDocument::parse("<p name='x'/>");
    auto registration = f.app->registerService(nullptr, {"IThing", "IOther"}, service, properties.root());
    // Registers the same object again under a name it already has; the lookup below must still
    // find one entry.
    f.app->registerService(nullptr, {"IThing"}, service, properties.root());

    auto first = f.app->getServiceReferences("IThing");
    auto second = f.app->getServiceReferences("IThing");
    ASSERT_EQ(first.size(), 1u) << "the same service is not added twice under one name";
    EXPECT_EQ(f.app->getServiceReferences("IOther").size(), 1u);
    EXPECT_TRUE(f.app->getServiceReferences("INothing").empty());
    // Each lookup makes new reference objects, so references must not be compared to tell whether
    // two services are the same; both still lead to the same service.
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(f.app->getService(first[0]), service);
    EXPECT_EQ(f.app->getService(second[0]), service);
    // Only references that came from getServiceReferences resolve. The registration's own one
    // gives null, although its service is registered.
    EXPECT_EQ(f.app->getService(registration->getReference()), nullptr) << "not from a lookup";

    auto* base = static_cast<BaseAppServiceRegistration*>(registration.get());
    auto copy = base->getProperties();
    EXPECT_EQ(copy.root().attribute("name"), "x");
    EXPECT_THROW(registration->unregister(), platform::Error);
    EXPECT_THROW(f.app->ungetService(first[0]), platform::Error);
    EXPECT_THROW(first[0]->getUsingPlugins(), platform::Error);
}
