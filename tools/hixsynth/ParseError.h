#pragma once

#include "platform/Error.h"

namespace hixsynth {

// A fault in a source the tool reads, located as "file:line: message".
using ParseError = platform::SourceError;

} // namespace hixsynth
