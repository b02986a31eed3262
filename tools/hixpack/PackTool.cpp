/*
 * Builds, lists and extracts resource packages for the hixpack command line. A build goes from
 * manifest text to ManifestEntry records, then reads each file, chooses between deflated and
 * stored, and writes the finished package in one step at the end. Listing and extracting both
 * parse the whole package first and then walk its names. Failures travel as exceptions up to run,
 * which turns them into a message and an exit code.
 */
#include "hixpack/PackTool.h"

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <zlib.h>

#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/Package.h"
#include "platform/Paths.h"

namespace hixpack {

namespace fs = std::filesystem;

std::vector<ManifestEntry> readManifest(const fs::path& manifest) {
    std::ifstream in(manifest);
    if (!in) {
        throw platform::Error("cannot read manifest " + manifest.string());
    }
    std::vector<ManifestEntry> entries;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::istringstream words(text);
        ManifestEntry entry;
        std::string file;
        // A blank line fails the first read. The '#' is tested on the first word, so an indented
        // comment is skipped too.
        if (!(words >> entry.id) || entry.id.starts_with("#")) {
            continue;
        }
        std::string extra;
        // The second half succeeds only when a fourth word exists, so a file name containing a
        // blank is refused as well.
        if (!(words >> entry.entry >> file) || (words >> extra)) {
            throw platform::Error(manifest.string() + ":" + std::to_string(line) +
                                  ": expected three fields: ID ENTRY-NAME FILE");
        }
        fs::path path(file);
        entry.file = path.is_absolute() ? path : manifest.parent_path() / path;
        // Kept so that buildPackage can name the manifest line when the file itself turns out to
        // be unreadable.
        entry.line = line;
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

// PNG pictures and Ogg sounds are compressed already: deflating them again gains next to nothing,
// and stored they are read in place.
bool compressedAlready(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto startsWith = [&](const void* magic, size_t size) {
        // The size test comes first, so memcmp does not read past the end of a file shorter than
        // the signature.
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    return startsWith(kPng, sizeof kPng) || startsWith("OggS", 4);
}

// The raw deflate stream of the bytes at zlib's best compression.
std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& bytes) {
    z_stream z{};
    // Negative window bits: a raw stream, as a zip entry holds it.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw platform::Error("cannot start the deflate encoder");
    }
    // deflateBound gives the worst-case size for this stream's settings, so a single deflate call
    // with Z_FINISH has room to complete.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&z, Z_FINISH);
    // The buffer was sized for the worst case; total_out is the real length and has to be read
    // before deflateEnd releases the stream.
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) {
        throw platform::Error("the deflate encoder failed");
    }
    return out;
}

// Deflated when that saves a tenth of the bytes or more; stored as it is otherwise, and always
// when compressed already.
void addEntry(platform::PackageWriter& writer, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!compressedAlready(bytes) && bytes.size() <= platform::Package::MAX_ENTRY_BYTES) {
        std::vector<uint8_t> deflated = deflateBytes(bytes);
        // In whole numbers, to avoid fractions: 1000 bytes that shrink to 900 are deflated (9000
        // <= 9000), at 901 they are stored. An empty file is stored, since even its deflate stream
        // takes some bytes.
        if (deflated.size() * 10 <= bytes.size() * 9) {
            writer.add(name, bytes, std::move(deflated));
            return;
        }
    }
    writer.add(name, bytes);
}

} // namespace

void buildPackage(const std::vector<ManifestEntry>& entries, const fs::path& out) {
    platform::PackageWriter writer;
    for (const auto& e : entries) {
        std::string where = "line " + std::to_string(e.line) + " (" + e.id + "): ";
        // Errors from reading the file and from adding the entry both gain the manifest line and
        // id here.
        try {
            addEntry(writer, e.entry, platform::readFileBytes(e.file));
        } catch (const platform::Error& error) {
            throw platform::Error(where + error.what());
        }
    }
    // Reached only after every entry was added, so a failing entry leaves an existing package at
    // out as it was.
    platform::writeFileAtomically(out, writer.finish());
}

void listPackage(const fs::path& package, std::ostream& out) {
    auto p = platform::Package::parse(platform::readFileBytes(package), package.string());
    for (const auto& name : p->names()) {
        out << p->entry(name).size() << '\t' << p->packedSize(name) << '\t' << name << '\n';
    }
}

void extractPackage(const fs::path& package, const fs::path& dir) {
    // Parsing checks every name before anything is written.
    auto p = platform::Package::parse(platform::readFileBytes(package), package.string());
    for (const auto& name : p->names()) {
        auto target = platform::resolveInside(dir, name);
        if (!target) {
            throw platform::Error("entry '" + name + "' would leave " + dir.string());
        }
        // An ofstream does not create folders, and entry names may contain them.
        fs::create_directories(target->parent_path());
        auto bytes = p->entry(name);
        std::ofstream file(*target, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that could not be opened also fails its write, so one test covers both cases.
        if (!file) {
            throw platform::Error("cannot write " + target->string());
        }
    }
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto usage = [&] {
        err << "usage: hixpack build MANIFEST OUT | list FILE | extract FILE DIR\n";
        return 2;
    };
    if (args.empty()) {
        return usage();
    }
    try {
        // The argument count is part of each match: a known command with too few or too many
        // arguments gets the usage text and code 2, not an error.
        if (args[0] == "build" && args.size() == 3) {
            buildPackage(readManifest(args[1]), args[2]);
        } else if (args[0] == "list" && args.size() == 2) {
            listPackage(args[1], out);
        } else if (args[0] == "extract" && args.size() == 3) {
            extractPackage(args[1], args[2]);
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        err << "hixpack: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace hixpack
