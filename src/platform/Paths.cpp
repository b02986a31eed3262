/*
 * Judges a path by its text alone, without touching the file system, and joins it to a root only
 * if it passes.
 */
#include "platform/Paths.h"

namespace platform {

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive because after a trailing slash start equals the length: "a/" then
    // yields an empty last part and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root, std::string_view path) {
    if (!isSafeRelativePath(path)) {
        return std::nullopt;
    }
    return root / std::filesystem::path(path);
}

} // namespace platform
