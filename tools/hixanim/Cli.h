#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixanim {

// The command line: "bake SOURCE [--xml OUT.xml] [--bin OUT.reanim] [-q]" and "dump FILE". Returns
// the exit code: 0 done, 1 a fault in the source or the file, 2 a wrong command line.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixanim
