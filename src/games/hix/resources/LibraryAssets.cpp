/*
 * Reads entries of the package for the loaders in three forms: a deferred decode, a copy and a
 * view. An absent name is noted and answered with an empty result, so loading runs on and one
 * error at the end covers them all.
 */
#include "games/hix/resources/LibraryAssets.h"

#include "platform/Error.h"
#include "platform/Png.h"

namespace hix {

namespace {

// Enough names to find the fault without a wall of text.
constexpr size_t kNamesShown = 5;

} // namespace

bool LibraryAssets::has(const char* name) {
    if (mPackage->contains(name)) {
        return true;
    }
    mMissing.emplace_back(name);
    return false;
}

framework::ImageDescriptor::BitmapAsset LibraryAssets::bitmap(const char* name) {
    // A null name is a picture without that part and is not counted as missing.
    if (!name || !has(name)) {
        return {};
    }
    return [package = mPackage, entry = std::string(name)] {
        return platform::decodePng(package->entry(entry), entry);
    };
}

std::vector<uint8_t> LibraryAssets::bytes(const char* name) {
    if (!has(name)) {
        return {};
    }
    auto span = mPackage->entry(name);
    return std::vector<uint8_t>(span.begin(), span.end());
}

LibraryAssets::View LibraryAssets::view(const char* name) {
    if (!has(name)) {
        return {};
    }
    return {mPackage, mPackage->entry(name)};
}

void LibraryAssets::finish() const {
    if (mMissing.empty()) {
        return;
    }
    std::string names;
    // With 7 missing names the message gives the count 7, five names and then an ellipsis.
    for (size_t i = 0; i < mMissing.size() && i < kNamesShown; ++i) {
        names += (i ? ", " : "") + mMissing[i];
    }
    if (mMissing.size() > kNamesShown) {
        names += ", ...";
    }
    throw platform::Error("The resource library lacks " + std::to_string(mMissing.size()) +
                          " of its assets: " + names);
}

} // namespace hix
