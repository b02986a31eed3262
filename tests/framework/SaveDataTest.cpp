#include <gtest/gtest.h>

#include "framework/AppTestSupport.h"

using namespace hixtest;

namespace {

std::string configWithSave(const char* canSave, const char* canLoad) {
    return std::string("<data><saveData><canSave>") + canSave + "</canSave><canLoad>" + canLoad +
           "</canLoad></saveData></data>";
}

} // namespace

TEST(SaveData, RecordIsReadOnceAndWrittenAtOnce) {
    AppFixture f;
    f.runtime->memoryStores().flushedText("hix") = R"({"saveData": {"level": 4, "musicOn": false}})";
    f.startUp();
    nlohmann::json& record = f.app->getSaveData();
    EXPECT_EQ(record["level"], 4);
    EXPECT_EQ(&f.app->getSaveData(), &record) << "the same record object every time";
    record["level"] = 5;
    EXPECT_EQ(f.runtime->memoryStores().flushedText("hix").find("\"level\":5"), std::string::npos)
        << "changing the record writes nothing";
    f.app->setSaveData(record);
    auto stored = nlohmann::json::parse(f.runtime->memoryStores().flushedText("hix"));
    EXPECT_EQ(stored["saveData"]["level"], 5);
    EXPECT_EQ(stored["saveData"]["musicOn"], false);
}

TEST(SaveData, SwitchesTurnLoadingAndSavingOff) {
    {
        AppFixture f(false, false);
        f.dir.write("data.xml", configWithSave("true", "false"));
        f.runtime->memoryStores().flushedText("hix") = R"({"saveData": {"level": 9}})";
        f.startUp();
        EXPECT_TRUE(f.app->getSaveData().empty())
            << "canLoad false starts empty although the store holds one";
    }
    {
        AppFixture f(false, false);
        f.dir.write("data.xml", configWithSave("0", "yes"));
        f.runtime->memoryStores().flushedText("hix") = R"({"saveData": {"level": 9}})";
        f.startUp();
        EXPECT_TRUE(f.app->getSaveData().empty()) << "'yes' is no switch text: false";
        f.app->setSaveData({{"level", 2}});
        EXPECT_EQ(f.app->getSaveData()["level"], 2);
        EXPECT_EQ(f.runtime->memoryStores().flushedText("hix"), R"({"saveData": {"level": 9}})")
            << "canSave false keeps the record in memory only";
    }
}

TEST(SaveData, DamagedRecordsNeverCrash) {
    for (const char* stored : {R"({"saveData": 7})", R"({"saveData": [1, 2]})", "not json at all", ""}) {
        AppFixture f;
        f.runtime->memoryStores().flushedText("hix") = stored;
        f.startUp();
        EXPECT_TRUE(f.app->getSaveData().is_object()) << stored;
        EXPECT_TRUE(f.app->getSaveData().empty()) << stored;
        f.app->setSaveData({{"level", 1}});
        EXPECT_EQ(nlohmann::json::parse(f.runtime->memoryStores().flushedText("hix"))["saveData"]["level"],
                  1);
    }
}

TEST(SaveData, CorruptSaveFileOnDiskIsKeptAside) {
    TempDataDir stores;
    stores.write("hix.json", "{\"saveData\": {\"level\"");
    AppFixture f;
    platform::HeadlessOptions options;
    options.dataDir = f.dir.path();
    options.storeDir = stores.path();
    f.app.reset();
    f.runtime = std::make_unique<platform::HeadlessRuntime>(options);
    f.app = std::make_unique<TestApp>();
    f.startUp();
    platform::log::Capture capture;
    EXPECT_TRUE(f.app->getSaveData().empty());
    EXPECT_TRUE(capture.contains("corrupt"));
    EXPECT_TRUE(std::filesystem::exists(stores.path() / "hix.json.corrupt"));
    f.app->setSaveData({{"level", 3}});
    TestApp again;
    EXPECT_EQ(again.getSaveData()["level"], 3);
}
