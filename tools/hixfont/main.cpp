/*
 * Hands the arguments after the program name to hixfont::runCli and returns its exit code.
 */
#include <iostream>

#include "hixfont/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hixfont::runCli(args, std::cout, std::cerr);
}
