/*
 * Keeps a sound's encoded bytes alive beside a view of them and decodes them on request.
 */
#include "framework/resources/sound/SoundDescriptor.h"

#include "platform/Runtime.h"

#include "framework/resources/sound/SoundData.h"

namespace framework {

SoundDescriptor::SoundDescriptor(std::vector<uint8_t> bytes) {
    auto owned = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    // The view stays valid because moving the shared pointer leaves the vector where it is.
    mBytes = *owned;
    mOwner = std::move(owned);
}

std::shared_ptr<SoundData> SoundDescriptor::createData(const std::string& id) const {
    return std::make_shared<SoundData>(platform::Runtime::current().audio().createSound(mBytes, id));
}

} // namespace framework
