#pragma once

#include "platform/Error.h"

namespace framework {

// An id that holds no resource of the kind asked for (yet: a library loaded later may hold it).
// Unlike a damaged resource, whose failure is kept, this is no failure of the id that asks: a
// resource built over it may be built again once it is there.
class ResourceNotLoadedError : public platform::Error {
public:
    using platform::Error::Error;
};

} // namespace framework
