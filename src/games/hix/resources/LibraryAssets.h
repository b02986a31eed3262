#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Package.h"

#include "framework/resources/images/ImageDescriptor.h"

namespace hix {

// The embedded assets of the loaded library package, found by their asset names. Every asset
// a loader asks for is noted; `finish` reports all that the package lacks at once, so that a
// broken package fails when it is opened rather than at a picture's first use in play.
class LibraryAssets {
public:
    explicit LibraryAssets(std::shared_ptr<platform::Package> package) : mPackage(std::move(package)) {}

    // A picture decoded afresh from its entry on each call, as an image descriptor takes it.
    framework::ImageDescriptor::BitmapAsset bitmap(const char* name);
    // A new byte array holding the entry.
    std::vector<uint8_t> bytes(const char* name);
    // The entry's bytes in the package, which `owner` keeps: no copy.
    struct View {
        std::shared_ptr<const void> owner;
        std::span<const uint8_t> bytes;
    };
    View view(const char* name);

    // Throws an Error naming the missing assets, if any.
    void finish() const;

private:
    bool has(const char* name);

    std::shared_ptr<platform::Package> mPackage;
    std::vector<std::string> mMissing;
};

} // namespace hix
