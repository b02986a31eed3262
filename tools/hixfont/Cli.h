#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixfont {

// The command line: "build FONT.ttf --size PX -o DIR --name NAME [options]" and "dump FILE".
// Returns the exit code: 0 done, 1 a fault in an input or an output, 2 a wrong command line.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixfont
