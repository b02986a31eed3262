#pragma once

#include <memory>

#include "framework/resources/ResourceObject.h"

namespace framework {

class AppBase;
class ParticleDefinition;

// An effect's row in the resource table before its first use.
class ParticleDescriptor : public ResourceObject {
public:
    // A new definition; the caller caches it.
    virtual std::shared_ptr<ParticleDefinition> createData(AppBase& app) const = 0;
};

} // namespace framework
