/*
 * Hands the arguments after the program name to runCli and returns its result as the exit code.
 */
#include <iostream>

#include "hixfx/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hixfx::runCli(args, std::cout, std::cerr);
}
