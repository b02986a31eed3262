#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixsynth {

// The command line: "sound RECIPE -o OUT.wav" and "song SONG -o OUT.mp3|OUT.wav". Returns the exit code:
// 0 done, 1 a fault in the source or the encoding, 2 a wrong command line.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixsynth
