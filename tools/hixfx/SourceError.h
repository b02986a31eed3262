#pragma once

#include "platform/Error.h"

namespace hixfx {

// A fault in a source the tool reads, located as "file:line: message".
using SourceError = platform::SourceError;

} // namespace hixfx
