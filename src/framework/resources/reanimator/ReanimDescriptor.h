#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/resources/ResourceObject.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/ReanimDefinition.h"

namespace framework {

class AppBase;

// Gives the image a frame shows; may return null, which leaves the frame with its image id only.
using ReanimImageResolver = std::function<std::shared_ptr<ImageInst>(const std::string& id)>;

// The loader of one animation over the bytes of its source. It keeps the bytes and caches nothing:
// every call parses anew.
class ReanimDescriptor : public ResourceObject {
public:
    // A new definition, its images taken from the application's image manager; errors of the
    // image manager and of the bytes reach the caller.
    std::shared_ptr<ReanimDefinition> createReanimData(AppBase& app) const;
    // A new definition, its images taken from the resolver. Tools read animations this way without
    // the images they name.
    virtual std::shared_ptr<ReanimDefinition> parse(const ReanimImageResolver& images) const = 0;
};

} // namespace framework
