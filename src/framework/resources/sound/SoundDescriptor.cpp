#include "framework/resources/sound/SoundDescriptor.h"

#include "platform/Runtime.h"

#include "framework/resources/sound/SoundData.h"

namespace framework {

std::shared_ptr<SoundData> SoundDescriptor::createData(const std::string& id) const {
    return std::make_shared<SoundData>(platform::Runtime::current().audio().createSound(mBytes, id));
}

} // namespace framework
