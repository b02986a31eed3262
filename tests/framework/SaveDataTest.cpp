/*
 * Checks how the application reads, caches and writes its save record, and what becomes of a
 * record it cannot use. Each test puts text into the store before the application first asks for
 * the record, because that first request decides what is loaded. Most tests use the runtime's
 * memory stores; the last two use a store folder on disk, which takes a second runtime and
 * application.
 */
#include <fstream>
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
    // flushedText gives access to the stored text itself, so assigning to it seeds the store as if
    // an earlier run had saved.
    f.runtime->memoryStores().flushedText("hix") = R"({"saveData": {"level": 4, "musicOn": false}})";
    f.startUp();
    nlohmann::json& record = f.app->getSaveData();
    EXPECT_EQ(record["level"], 4);
    EXPECT_EQ(&f.app->getSaveData(), &record) << "the same record object every time";
    // The record is held by reference, so this changes the application's own copy; only
    // setSaveData brings it to the store.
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
        // The switches are texts: "0" turns saving off, and "yes" is not recognised and counts as
        // false, so here both are off.
        f.dir.write("data.xml", configWithSave("0", "yes"));
        f.runtime->memoryStores().flushedText("hix") = R"({"saveData": {"level": 9}})";
        f.startUp();
        EXPECT_TRUE(f.app->getSaveData().empty()) << "'yes' is no switch text: false";
        // The new level is visible through getSaveData, while the store keeps level 9.
        f.app->setSaveData({{"level", 2}});
        EXPECT_EQ(f.app->getSaveData()["level"], 2);
        EXPECT_EQ(f.runtime->memoryStores().flushedText("hix"), R"({"saveData": {"level": 9}})")
            << "canSave false keeps the record in memory only";
    }
}

TEST(SaveData, DamagedRecordsNeverCrashAndAreKeptAside) {
    // Well-formed JSON whose saveData is an empty object, but with arrays nested 100,000 deep
    // beside it, which would exhaust the stack of a reader that recurses for each level.
    std::string deep = R"({"saveData":{},"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& stored :
         {std::string(R"({"saveData": 7})"), std::string(R"({"saveData": "x"})"),
          std::string(R"({"saveData": [1, 2]})"), std::string("not json at all"), deep, std::string()}) {
        AppFixture f;
        f.runtime->memoryStores().flushedText("hix") = stored;
        f.startUp();
        EXPECT_TRUE(f.app->getSaveData().is_object()) << stored.substr(0, 40);
        EXPECT_TRUE(f.app->getSaveData().empty()) << stored.substr(0, 40);
        f.app->setSaveData({{"level", 1}});
        // Saving twice shows that the copy set aside survives: the check below still expects the
        // damaged text there, not the record of the first save.
        f.app->setSaveData({{"level", 1}});
        EXPECT_EQ(nlohmann::json::parse(f.runtime->memoryStores().flushedText("hix"))["saveData"]["level"],
                  1);
        // The blank after the colon selects the three records of the wrong type. The deeply nested
        // text has no blank there and is left out, as are the unparsable and the empty text.
        if (stored.starts_with(R"({"saveData": )")) {
            EXPECT_EQ(f.runtime->memoryStores().flushedText("hix.corrupt"), stored)
                << "a record of the wrong type is kept before the next save replaces it";
        }
    }
}

TEST(SaveData, WrongTypeRecordOnDiskIsKeptAside) {
    TempDataDir stores;
    stores.write("hix.json", R"({"saveData": "level 9"})");
    AppFixture f;
    platform::HeadlessOptions options;
    options.dataDir = f.dir.path();
    options.storeDir = stores.path();
    // The old application goes before its runtime is replaced, and the new one is created only
    // once the new runtime exists.
    f.app.reset();
    f.runtime = std::make_unique<platform::HeadlessRuntime>(options);
    f.app = std::make_unique<TestApp>();
    f.startUp();
    // Capturing starts after startUp, so the message must come from the getSaveData call below:
    // the record is read on first use, not at start.
    platform::log::Capture capture;
    EXPECT_TRUE(f.app->getSaveData().empty());
    EXPECT_TRUE(capture.contains("the save record is not a record"));
    f.app->setSaveData({{"level", 3}});
    std::ifstream kept(stores.path() / "hix.json.corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"saveData": "level 9"})");
    // A new application has no record cached, so level 3 must come from the store.
    EXPECT_EQ(TestApp().getSaveData()["level"], 3);
}

TEST(SaveData, CorruptSaveFileOnDiskIsKeptAside) {
    TempDataDir stores;
    // Cut off inside the object, so this text does not parse at all, unlike the wrong-type record
    // of the test before.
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
    // The copy already exists after loading, before anything has been saved.
    EXPECT_TRUE(std::filesystem::exists(stores.path() / "hix.json.corrupt"));
    f.app->setSaveData({{"level", 3}});
    TestApp again;
    EXPECT_EQ(again.getSaveData()["level"], 3);
}
