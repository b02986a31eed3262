#pragma once

#include <memory>

#include "framework/resources/ResourceObject.h"
#include "framework/resources/fonts/FontData.h"

namespace framework {

class AppBase;

// The recipe of a font in one source format.
class FontDescriptor : public ResourceObject {
public:
    // A new font built from the source; throws an Error when the source is faulty.
    virtual std::shared_ptr<FontData> createFontData(AppBase& app) = 0;
};

} // namespace framework
