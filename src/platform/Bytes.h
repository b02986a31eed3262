#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Big-endian reader over bytes it does not own. Every read is bounded: reading past the end
// throws an Error naming the offset and what was being read, and never touches memory outside.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    size_t position() const { return mPosition; }
    void setPosition(size_t position);
    size_t size() const { return mBytes.size(); }
    size_t bytesAvailable() const { return mBytes.size() - mPosition; }

    int32_t readInt() { return static_cast<int32_t>(readBigEndian(4, "a 32-bit integer")); }
    uint32_t readUnsignedInt() {
        return static_cast<uint32_t>(readBigEndian(4, "an unsigned 32-bit integer"));
    }
    int16_t readShort() { return static_cast<int16_t>(readBigEndian(2, "a 16-bit integer")); }
    uint16_t readUnsignedShort() {
        return static_cast<uint16_t>(readBigEndian(2, "an unsigned 16-bit integer"));
    }
    uint8_t readUnsignedByte() { return static_cast<uint8_t>(readBigEndian(1, "a byte")); }
    int8_t readByte() { return static_cast<int8_t>(readBigEndian(1, "a byte")); }
    float readFloat();
    double readDouble();
    // One byte; any value but 0 is true.
    bool readBoolean() { return readBigEndian(1, "a boolean") != 0; }
    // An unsigned 16-bit byte count followed by that many bytes of UTF-8.
    std::string readUTF();
    // UTF-8 text of the given byte length.
    std::string readUTFBytes(size_t length);
    std::span<const uint8_t> readBytes(size_t length);

private:
    uint64_t readBigEndian(size_t count, const char* what);
    void require(size_t count, const char* what) const;

    std::span<const uint8_t> mBytes;
    size_t mPosition = 0;
};

// Big-endian writer, for tools and tests.
class ByteWriter {
public:
    void writeInt(int32_t v) { writeBigEndian(static_cast<uint32_t>(v), 4); }
    void writeUnsignedInt(uint32_t v) { writeBigEndian(v, 4); }
    void writeShort(int16_t v) { writeBigEndian(static_cast<uint16_t>(v), 2); }
    void writeUnsignedShort(uint16_t v) { writeBigEndian(v, 2); }
    void writeByte(uint8_t v) { mBytes.push_back(v); }
    void writeFloat(float v);
    void writeDouble(double v);
    void writeBoolean(bool v) { mBytes.push_back(v ? 1 : 0); }
    // Throws an Error when the text is longer than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& bytes() const { return mBytes; }
    std::vector<uint8_t> take() { return std::move(mBytes); }

private:
    void writeBigEndian(uint64_t value, size_t count);

    std::vector<uint8_t> mBytes;
};

} // namespace platform
