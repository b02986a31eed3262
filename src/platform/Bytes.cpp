/*
 * Reads and writes big-endian numbers, raw bytes and text with a 16-bit length in front. The reads
 * check the remaining bytes through require before touching them and advance mPosition only
 * afterwards, while the writes append to the end of mBytes. Floats and doubles travel as their bit
 * patterns through the same integer routines.
 */
#include "platform/Bytes.h"

#include <cstring>

#include "platform/Error.h"

namespace platform {

namespace {

// The same bits as another type (std::bit_cast, which the web build's library lacks).
template <typename To, typename From>
To sameBits(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    // Copying the bytes is well defined, whereas reading the value through a pointer of the other
    // type would break the aliasing rules.
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace

void ByteReader::setPosition(size_t position) {
    // The end itself is a valid position. Keeping mPosition within the size is what stops the
    // subtraction in require from wrapping around.
    if (position > mBytes.size()) {
        throw Error("Cannot seek to offset " + std::to_string(position) + " of " +
                    std::to_string(mBytes.size()) + " bytes");
    }
    mPosition = position;
}

void ByteReader::require(size_t count, const char* what) const {
    // Compares with what is left instead of adding to mPosition, so a huge count cannot overflow.
    if (count > mBytes.size() - mPosition) {
        throw Error("End of data reading " + std::string(what) + " at offset " + std::to_string(mPosition) +
                    ": needs " + std::to_string(count) + " bytes, " +
                    std::to_string(mBytes.size() - mPosition) + " left");
    }
}

// The first byte ends up highest: 01 02 gives 258. A count above 8 would push the leading bytes
// out of the value.
uint64_t ByteReader::readBigEndian(size_t count, const char* what) {
    require(count, what);
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        value = (value << 8) | mBytes[mPosition + i];
    }
    mPosition += count;
    return value;
}

float ByteReader::readFloat() {
    return sameBits<float>(static_cast<uint32_t>(readBigEndian(4, "a float")));
}

double ByteReader::readDouble() {
    return sameBits<double>(readBigEndian(8, "a double"));
}

std::string ByteReader::readUTF() {
    size_t start = mPosition;
    size_t length = readUnsignedShort();
    if (length > bytesAvailable()) {
        // Rewinds so that the error covers the length and the text together: a length of 5 with 3
        // bytes behind it reports 7 needed and 5 left. That require is certain to throw.
        mPosition = start;
        require(2 + length, "a text");
    }
    return readUTFBytes(length);
}

std::string ByteReader::readUTFBytes(size_t length) {
    require(length, "text bytes");
    std::string text(reinterpret_cast<const char*>(mBytes.data() + mPosition), length);
    mPosition += length;
    return text;
}

// Returns a view into the reader's bytes, not a copy, so it must not outlive them.
std::span<const uint8_t> ByteReader::readBytes(size_t length) {
    require(length, "bytes");
    auto result = mBytes.subspan(mPosition, length);
    mPosition += length;
    return result;
}

void ByteWriter::writeBigEndian(uint64_t value, size_t count) {
    // Tests before decrementing, as an unsigned i never falls below zero. Bits above the lowest
    // count bytes are dropped.
    for (size_t i = count; i-- > 0;) {
        mBytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::writeFloat(float v) {
    writeBigEndian(sameBits<uint32_t>(v), 4);
}

void ByteWriter::writeDouble(double v) {
    writeBigEndian(sameBits<uint64_t>(v), 8);
}

void ByteWriter::writeUTF(std::string_view text) {
    // Checked before anything is appended, so a refused text leaves the output as it was.
    if (text.size() > 0xFFFF) {
        throw Error("Text of " + std::to_string(text.size()) + " bytes is too long for a 16-bit length");
    }
    writeUnsignedShort(static_cast<uint16_t>(text.size()));
    writeUTFBytes(text);
}

void ByteWriter::writeUTFBytes(std::string_view text) {
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void ByteWriter::writeBytes(std::span<const uint8_t> bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

} // namespace platform
