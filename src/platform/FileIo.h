#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// The bytes of a file; throws an Error "<path>: cannot be read" or, past maxBytes,
// "<path>: larger than <maxBytes> bytes" (nothing is read then).
std::vector<uint8_t> readFileBytes(const std::filesystem::path& path,
                                   uintmax_t maxBytes = uintmax_t{1} << 30);

// Writes a file through a temporary file beside it and a rename, so that a failed write leaves no
// half file under the name; throws an Error "<path>: cannot be written (<reason>)".
void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace platform
