#pragma once

#include <cstdint>
#include <vector>

#include "hixfont/Coverage.h"

namespace hixfont {

// An 8-bit grey PNG of the coverage: the form of an alpha-only atlas, whose red is opacity.
std::vector<uint8_t> encodeGreyPng(const Coverage& coverage);

} // namespace hixfont
