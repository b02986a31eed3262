#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hixfx {

// The command line: "[compile] SOURCE -o OUTPUT [-q]" and "dump FILE". Warnings and errors go to
// err as "file:line: ..." lines. Returns the exit code: 0 done, 1 a fault in the source or the
// file, 2 a wrong command line.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixfx
