/*
 * Caches the save record in memory and opens its store on demand. getSaveData fills the cache
 * once, and setSaveData replaces it and can write it through. When getSO returns null, both carry
 * on with the memory copy alone.
 */
#include "framework/SaveRecordStore.h"

#include "platform/Runtime.h"

#include "framework/AppBase.h"

namespace framework {

platform::LocalStore* SaveRecordStore::getSO() {
    // A failed open leaves the pointer null, so the next call tries again.
    if (!mSaveDataSO) {
        try {
            mSaveDataSO = platform::Runtime::current().openStore(mAppId);
        } catch (const std::exception& e) {
            AppBase::log(std::string("Unable to open the save store: ") + e.what(), "ERROR");
        }
    }
    return mSaveDataSO.get();
}

nlohmann::json& SaveRecordStore::getSaveData(bool canLoad) {
    if (mSaveData) {
        return *mSaveData;
    }
    // The cache is filled before canLoad is looked at, so after a first call with false, later
    // calls with true still get this record.
    mSaveData = nlohmann::json::object();
    if (!canLoad) {
        return *mSaveData;
    }
    platform::LocalStore* store = getSO();
    if (store && store->data().contains("saveData")) {
        const nlohmann::json& stored = store->data()["saveData"];
        if (stored.is_object()) {
            *mSaveData = stored;
        } else {
            // The next save replaces it: keep the store's text first, so nothing is lost.
            store->keepAside("the save record is not a record; starting with an empty one");
        }
    }
    return *mSaveData;
}

void SaveRecordStore::setSaveData(const nlohmann::json& data, bool canSave) {
    if (mSaveData) {
        *mSaveData = data;
    } else {
        mSaveData = data;
    }
    if (!canSave) {
        return;
    }
    platform::LocalStore* store = getSO();
    if (store) {
        store->data()["saveData"] = *mSaveData;
        store->flush();
    }
}

} // namespace framework
