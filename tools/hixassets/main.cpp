/*
 * Passes the arguments after the program name to run and returns its result as the exit status.
 */
#include <iostream>

#include "hixassets/Cli.h"

int main(int argc, char** argv) {
    return hixassets::run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
