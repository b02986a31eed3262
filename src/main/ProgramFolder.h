#pragma once

#include <filesystem>

// The folder the running program lies in: where the game's data folder is laid out.
inline std::filesystem::path programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}
