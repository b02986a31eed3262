#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// True for a relative path of plain names: not empty, not absolute, no "..", "." or empty
// component, no backslash or NUL. Such a path cannot leave the folder it is resolved in.
bool isSafeRelativePath(std::string_view path);

// root / path when the path is safe, else nothing.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root, std::string_view path);

} // namespace platform
