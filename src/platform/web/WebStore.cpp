/*
 * Loads one JSON store from the page's storage when constructed and writes it back on flush. The
 * constructor puts the raw text in mStoredText before parsing it, since keepAside copies that text
 * and not mData. A failure that would put the stored text at risk turns saving off, after which
 * flush returns false without touching the page.
 */
#include "platform/web/WebStore.h"

#include "platform/Log.h"

namespace platform {

WebStore::WebStore(WebPage& page, std::string key, const std::string& name)
    : LocalStore(name), mPage(page), mKey(std::move(key)) {
    WebPage::StorageRead read = mPage.readStorage(mKey);
    if (!read.problem.empty()) {
        turnSavingOff("WARN", "Cannot read the store " + mKey + " (" + read.problem + ")");
        return;
    }
    // No value and no problem means nothing is stored: the data stays empty and saving stays on.
    if (!read.value) {
        return;
    }
    mStoredText = std::move(read.value);
    if (auto parsed = parseTree(*mStoredText)) {
        mData = std::move(*parsed);
        return;
    }
    keepAside("corrupt (no JSON object, or nested too deeply), so the store starts empty");
}

bool WebStore::writeAside(const std::string& text, std::string& aside, std::string& problem) {
    for (int n = 0; n < kMaxAsideCopies; ++n) {
        aside = asideName(mKey, n);
        // Reading first protects earlier copies: if names 0 and 1 are taken, the text goes under
        // name 2.
        WebPage::StorageRead taken = mPage.readStorage(aside);
        if (!taken.problem.empty()) {
            problem = taken.problem;
            return false;
        }
        if (!taken.value) {
            problem = mPage.writeStorage(aside, text);
            return problem.empty();
        }
    }
    problem = asideNamesTaken(mKey);
    return false;
}

void WebStore::keepAside(const std::string& why) {
    std::string line = "Store " + mKey + ": " + why;
    if (!mStoredText) {
        log::write("ERROR", line + "; nothing was stored to keep");
        return;
    }
    std::string aside;
    std::string problem;
    if (writeAside(*mStoredText, aside, problem)) {
        log::write("ERROR", line + "; kept as " + aside);
    } else {
        // With no copy made, a later flush would overwrite the damaged text, so it is blocked.
        turnSavingOff("ERROR", line + "; could not keep it aside (" + problem + ")");
    }
}

bool WebStore::flush() {
    if (mSavingOff) {
        return false;
    }
    std::string text;
    try {
        // dump throws on strings that are not valid UTF-8; the stored value is then left
        // untouched.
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
