/*
 * Passes the arguments after the program name to hixpack::run and returns its exit code.
 */
#include <iostream>

#include "hixpack/PackTool.h"

int main(int argc, char** argv) {
    return hixpack::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
