#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/resources/ResourceObject.h"

namespace hix {

// The resource library's rows: the descriptor of each resource by its id.
using ResourceTable = std::map<std::string, std::shared_ptr<framework::ResourceObject>>;

} // namespace hix
