#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/LocalStore.h"

namespace framework {

// The application's save record: the "saveData" object of the store named after the application,
// read at most once per run and written through at once.
class SaveRecordStore {
public:
    explicit SaveRecordStore(std::string appId) : mAppId(std::move(appId)) {}

    // The record, the same object on every call; the store is read on the first call, and only
    // when canLoad (an empty record otherwise, or when the stored one is not an object).
    nlohmann::json& getSaveData(bool canLoad);
    // Holds the record and, when canSave, writes it to the store at once.
    void setSaveData(const nlohmann::json& data, bool canSave);

private:
    // The store, opened on first use; null (with a log line) when it cannot be opened.
    platform::LocalStore* getSO();

    std::string mAppId;
    std::unique_ptr<platform::LocalStore> mSaveDataSO;
    std::optional<nlohmann::json> mSaveData;
};

} // namespace framework
