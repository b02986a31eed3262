/*
 * Hands the arguments, without the program's name, to runCli and exits with its result.
 */
#include <iostream>

#include "hixsynth/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hixsynth::runCli(args, std::cout, std::cerr);
}
