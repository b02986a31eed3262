/*
 * Reads whole files under a size limit and replaces files by way of a temporary one. The
 * filesystem calls take an error code, so their failures surface as an Error that begins with the
 * path.
 */
#include "platform/FileIo.h"

#include <fstream>
#include <iterator>

#include "platform/Error.h"

namespace platform {

std::vector<uint8_t> readFileBytes(const std::filesystem::path& path, uintmax_t maxBytes) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    // A file of exactly maxBytes passes. A failed size query is reported below, together with a
    // failed open.
    if (!ec && size > maxBytes) {
        throw Error(path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        throw Error(path.string() + ": cannot be read");
    }
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream's buffer throws when a read fails after the file opened.
        throw Error(path.string() + ": cannot be read");
    }
    if (in.bad()) {
        throw Error(path.string() + ": cannot be read");
    }
    return bytes;
}

void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = path;
    // Appending to the full path keeps the temporary file in the same directory, so the rename
    // need not cross file systems.
    temporary += ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out errors such as a full disk, which the stream's destructor would
        // swallow. The scope then closes the file before the rename.
        if (!out.flush()) {
            std::filesystem::remove(temporary, ec);
            throw Error(path.string() + ": cannot be written (the temporary file failed)");
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // Kept first because the remove below overwrites ec.
        std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        throw Error(path.string() + ": cannot be written (" + reason + ")");
    }
}

} // namespace platform
