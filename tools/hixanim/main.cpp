/*
 * Passes the arguments after the program's name to runCli and returns its result as the exit code.
 */
#include <iostream>

#include "hixanim/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hixanim::runCli(args, std::cout, std::cerr);
}
