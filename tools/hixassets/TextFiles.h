#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hixassets {

// The whole file as text; throws platform::Error naming the file when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

// Writes the bytes unless the file already holds exactly them, so that a rebuild that changes
// nothing leaves the file's time alone and nothing downstream is redone. Creates the folder.
void writeIfChanged(const std::filesystem::path& file, std::span<const uint8_t> bytes);
void writeIfChanged(const std::filesystem::path& file, std::string_view text);

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> splitLines(std::string_view text);

// The words of a line, split at blanks and tabs.
std::vector<std::string> splitWords(std::string_view line);

// "label:line: message", the form of every fault found in a source file.
[[noreturn]] void failAt(const std::string& label, int line, const std::string& message);

} // namespace hixassets
