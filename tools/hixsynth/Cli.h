#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixsynth {

// The command line: "sound RECIPE -o OUT.wav", "song SONG -o OUT.mp3|OUT.wav" and "encode SOUND.wav -o
// OUT.ogg" (a rendered sound as the game packs it). Returns the exit code:
// 0 done, 1 a fault in the source or the encoding, 2 a wrong command line.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixsynth
