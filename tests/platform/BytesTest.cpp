/*
 * Writes values of each supported kind into a byte buffer and reads them back in the same order,
 * since the stream carries no type marks. Further cases check that a read or text that does not
 * fit throws and leaves the position where it was.
 */
#include "platform/Bytes.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/Error.h"

using namespace platform;

TEST(Bytes, RoundTripsEveryTypeBigEndian) {
    ByteWriter w;
    w.writeInt(-2);
    w.writeUnsignedInt(0xDEADBEEF);
    w.writeShort(-300);
    w.writeUnsignedShort(65000);
    w.writeFloat(1.5f);
    w.writeDouble(-0.1);
    w.writeBoolean(true);
    // This form stores its length in bytes first, 6 here because the accented letter takes two.
    // The next call stores no length, so its reader must be told 2.
    w.writeUTF("h\xC3\xA9llo");
    w.writeUTFBytes("ab");

    const auto& b = w.bytes();
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[3], 0xFE);

    ByteReader r(b);
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_EQ(r.readUnsignedInt(), 0xDEADBEEF);
    EXPECT_EQ(r.readShort(), -300);
    EXPECT_EQ(r.readUnsignedShort(), 65000);
    EXPECT_EQ(r.readFloat(), 1.5f);
    EXPECT_EQ(r.readDouble(), -0.1);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.readUTF(), "h\xC3\xA9llo");
    EXPECT_EQ(r.readUTFBytes(2), "ab");
    EXPECT_EQ(r.bytesAvailable(), 0u);
}

TEST(Bytes, ReadingPastTheEndThrowsWithTheOffset) {
    const uint8_t data[] = {0, 0, 0, 1, 0xFF};
    ByteReader r(data);
    EXPECT_EQ(r.readInt(), 1);
    try {
        r.readInt();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("offset 4"), std::string::npos) << e.what();
    }
    // A failed read consumes nothing.
    EXPECT_EQ(r.position(), 4u);
    EXPECT_EQ(r.readUnsignedByte(), 0xFF);
}

TEST(Bytes, OversizedTextLengthThrowsWithoutReading) {
    const uint8_t data[] = {0xFF, 0xFF, 'a', 'b'};
    ByteReader r(data);
    // The prefix promises 65535 bytes and two follow. The position returns to 0, before the
    // prefix.
    EXPECT_THROW(r.readUTF(), Error);
    EXPECT_EQ(r.position(), 0u);
    EXPECT_THROW(r.readUTFBytes(100), Error);
    EXPECT_THROW(r.setPosition(5), Error);
}

TEST(Bytes, WriterRefusesTextOverSixtyFourKilobytes) {
    ByteWriter w;
    // The two-byte length prefix cannot express more than 65535.
    EXPECT_THROW(w.writeUTF(std::string(70000, 'x')), Error);
}
