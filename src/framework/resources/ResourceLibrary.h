#pragma once

#include <memory>
#include <string>

#include "framework/resources/ResourceObject.h"

namespace framework {

// The root of a loaded resource library: one descriptor row per resource id.
class ResourceLibrary {
public:
    virtual ~ResourceLibrary() = default;
    // The row for the id, or nothing.
    virtual std::shared_ptr<ResourceObject> getResource(const std::string& id) = 0;
};

} // namespace framework
