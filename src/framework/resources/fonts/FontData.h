#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ResourceObject.h"
#include "framework/resources/fonts/FontLayer.h"

namespace framework {

// A font shared by all its instances: layers drawn in list order, the first at the bottom.
class FontData : public ResourceObject {
public:
    // As the source states it; measuring and drawing do not use it.
    double mPointSize = 0;
    std::vector<std::unique_ptr<FontLayer>> layerList;
    // Filled by the text format only.
    std::map<std::string, FontLayer*> layerMap;
};

} // namespace framework
