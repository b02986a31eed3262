#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hixpack {

// One line of a package manifest: the resource id it serves, the entry's name in the package
// and the file whose bytes it holds.
struct ManifestEntry {
    std::string id;
    std::string entry;
    std::filesystem::path file;
    int line = 0;
};

// Reads a manifest: one entry per line, "ID ENTRY-NAME FILE", separated by blanks; empty lines and
// lines starting with '#' are ignored. Relative files are taken from the manifest's folder.
// Throws platform::Error naming the manifest and the line for a malformed line.
std::vector<ManifestEntry> readManifest(const std::filesystem::path& manifest);

// Writes the package of the manifest's entries to out, atomically (temporary file and rename).
// An entry is deflated when that saves a tenth of its bytes or more; PNG pictures and Ogg sounds,
// compressed already, are stored as they are (and so read in place).
// Refuses duplicate or unsafe entry names and unreadable files, naming the line.
void buildPackage(const std::vector<ManifestEntry>& entries, const std::filesystem::path& out);

// Lists a package's entries, one per line: its size, the bytes it takes in the package (less when
// deflated) and its name, separated by tabs.
void listPackage(const std::filesystem::path& package, std::ostream& out);

// Extracts every entry into dir; a damaged package or an unsafe name extracts nothing.
void extractPackage(const std::filesystem::path& package, const std::filesystem::path& dir);

// The command line: build MANIFEST OUT | list FILE | extract FILE DIR. Returns the exit code.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hixpack
