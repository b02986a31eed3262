#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hixsynth {

struct ProcessResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string errorOutput;
};

// Finds a program on PATH; empty when there is none.
std::string findProgram(const std::string& name);

// Runs a program by path with an argument vector (no shell), feeds it `input` on standard input and
// collects its standard error. Throws std::runtime_error when it cannot be started.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         std::span<const uint8_t> input);

} // namespace hixsynth
