#include "platform/web/WebStore.h"

#include "platform/Log.h"

namespace platform {

WebStore::WebStore(WebPage& page, std::string key, const std::string& name)
    : LocalStore(name), mPage(page), mKey(std::move(key)) {
    WebPage::StorageRead read = mPage.readStorage(mKey);
    if (!read.problem.empty()) {
        log::write("ERROR", "Cannot read the store " + mKey + " (" + read.problem +
                                "); starting with an empty record");
        return;
    }
    if (!read.value) {
        return;
    }
    if (auto parsed = parseTree(*read.value)) {
        mData = std::move(*parsed);
        return;
    }
    putAside(*read.value, "is unreadable or corrupt; starting with an empty record");
}

void WebStore::keepAside(const std::string& why) {
    WebPage::StorageRead read = mPage.readStorage(mKey);
    if (!read.problem.empty() || !read.value) {
        log::write("ERROR", "Store " + mKey + ": " + why + "; nothing stored to keep aside");
        return;
    }
    putAside(*read.value, why);
}

void WebStore::putAside(const std::string& text, const std::string& why) {
    // Never overwrite an earlier corrupt copy: number the later ones.
    std::string aside = mKey + ".corrupt";
    for (int n = 1; n < 1000; ++n) {
        WebPage::StorageRead taken = mPage.readStorage(aside);
        if (!taken.problem.empty() || !taken.value) {
            break;
        }
        aside = mKey + ".corrupt." + std::to_string(n);
    }
    std::string problem = mPage.writeStorage(aside, text);
    log::write("ERROR",
               "Store " + mKey + ": " + why + "; " +
                   (problem.empty() ? "kept as " + aside : "could not keep it aside (" + problem + ")"));
}

bool WebStore::flush() {
    std::string text;
    try {
        text = mData.dump();
    } catch (const nlohmann::json::exception& e) {
        log::write("ERROR", "Cannot write the store " + mKey + ": " + e.what());
        return false;
    }
    std::string problem = mPage.writeStorage(mKey, text);
    if (!problem.empty()) {
        log::write("ERROR", "Cannot write the store " + mKey + ": " + problem);
        return false;
    }
    return true;
}

} // namespace platform
