#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixassets {

// The command line (the usage text lists the commands). Returns the exit code: 0, 1 for a fault
// in the sources or a failed check, 2 for a wrong command line.
int run(const std::vector<std::string>& args, std::ostream& err);

} // namespace hixassets
