/*
 * Turns a command line of --data DIR and --out DIR, in either order, into one call of
 * writeGallery; the exit code is 0 on success, 1 when it throws and 2 for bad usage.
 */
#include <iostream>
#include <string>

#include "hixgallery/Gallery.h"

int main(int argc, char** argv) {
    std::string data, out;
    bool good = argc == 5;
    // Options and values come in pairs, at 1 and 3. A repeated option passes here but leaves the
    // other one empty, which the check below refuses.
    for (int i = 1; good && i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--data") {
            data = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        } else {
            good = false;
        }
    }
    if (!good || data.empty() || out.empty()) {
        std::cerr << "usage: hix-gallery --data DIR --out DIR\n";
        return 2;
    }
    try {
        hixgallery::writeGallery(data, out, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "hix-gallery: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
