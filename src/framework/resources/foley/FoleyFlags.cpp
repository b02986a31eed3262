/*
 * Defines the shared empty flag set, initialised before any code runs.
 */
#include "framework/resources/foley/FoleyFlags.h"

namespace framework {

constinit const FoleyFlags FoleyFlags::NONE{};

} // namespace framework
