#pragma once

namespace framework {

// Anything the resource table holds: a descriptor (the recipe of a resource) or the shared data
// built from one. The managers tell the kinds apart by type.
class ResourceObject {
public:
    virtual ~ResourceObject() = default;
};

} // namespace framework
