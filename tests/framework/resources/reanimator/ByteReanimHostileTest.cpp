/*
 * Feeds damaged animation data to ByteReanimDescriptor and checks the error text that comes back.
 * The tests build bytes with ByteWriter, cut, inflate or alter them, and pass them through
 * parseError(), which yields "(no error)" when parsing succeeds. Failures are expected to begin
 * with "Bad animation data", and where the message is compared in full it also names the track,
 * the frame or the count at fault.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

#include "platform/Bytes.h"
#include "platform/Error.h"

#include "framework/TestSupport.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/ReanimTestSupport.h"

using framework::ByteReanimDescriptor;
using framework::test::errorOf;
using framework::test::ShownFrame;
using framework::test::SolidImages;

namespace {

// IMAGE_A is registered because twoTracks() refers to it, so the undamaged bytes parse without an
// error. The images stay alive for the whole parse.
std::string parseError(std::vector<uint8_t> bytes) {
    SolidImages images;
    images.looks["IMAGE_A"] = {2, 2, 0xFFFFFFFF};
    return errorOf([&] { ByteReanimDescriptor(std::move(bytes)).parse(images.resolver()); });
}

// Writes just the two leading numbers, so a track count given here has no bytes behind it.
std::vector<uint8_t> header(int32_t fps, int32_t tracks) {
    platform::ByteWriter out;
    out.writeInt(fps);
    out.writeInt(tracks);
    return out.take();
}

std::vector<uint8_t> twoTracks() {
    platform::ByteWriter out;
    out.writeInt(12);
    out.writeInt(2);
    framework::test::writeTrackHeader(out, "anim_idle", 2);
    framework::test::writeShownFrame(out, {});
    framework::test::writeHiddenFrame(out);
    framework::test::writeTrackHeader(out, "part", 2);
    framework::test::writeShownFrame(out, framework::test::shownAt(3, "IMAGE_A"));
    framework::test::writeShownFrame(out, framework::test::shownAt(4));
    return out.take();
}

TEST(ByteReanimHostile, EveryTruncationIsAClearError) {
    std::vector<uint8_t> whole = twoTracks();
    // The whole input must parse first, or the failures below would prove nothing about
    // truncation.
    ASSERT_EQ(parseError(whole), "(no error)");
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::string message = parseError({whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length)});
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix without scanning the message.
        EXPECT_EQ(message.rfind("Bad animation data", 0), 0u) << message;
    }
    // The data ends with a 16-bit integer that starts two bytes before the end. Dropping the last
    // byte leaves one of the two it needs.
    EXPECT_EQ(
        parseError({whole.begin(), whole.end() - 1}),
        "Bad animation data in track 1 'part', frame 1: End of data reading an unsigned 16-bit integer at "
        "offset " +
            std::to_string(whole.size() - 2) + ": needs 2 bytes, 1 left");
}

TEST(ByteReanimHostile, CountsThatTheBytesCannotHoldAreRefusedUpFront) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The track header is the last thing written, so the claimed frames have 0 bytes to come from.
    auto withFrames = [](int32_t frames) {
        std::vector<uint8_t> bytes = header(12, 1);
        platform::ByteWriter out;
        framework::test::writeTrackHeader(out, "t", frames);
        bytes.insert(bytes.end(), out.bytes().begin(), out.bytes().end());
        return bytes;
    };
    Case cases[] = {
        {"negative tracks", header(12, -1), "Bad animation data: negative track count -1"},
        {"huge tracks", header(12, 0x7FFFFFFF),
         "Bad animation data: 2147483647 tracks cannot fit in the 0 bytes left"},
        {"negative frames", withFrames(-5), "Bad animation data in track 0 't': negative frame count -5"},
        {"huge frames", withFrames(0x40000000),
         "Bad animation data in track 0 't': 1073741824 frames cannot fit in the 0 bytes left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseError(c.bytes), c.message) << c.what;
    }
}

TEST(ByteReanimHostile, TooManyFramesInAllAreRefused) {
    // Hidden frames cost 4 bytes each in the file but far more in memory.
    platform::ByteWriter out;
    out.writeInt(12);
    out.writeInt(2);
    // With the limit of 262144 this is 131073. Each track alone stays within it and brings all its
    // bytes, so only the running total of 262146 can be refused, and that happens at track 1.
    int32_t half = framework::ReanimDefinition::MAX_TRANSFORMS / 2 + 1;
    for (int t = 0; t < 2; ++t) {
        framework::test::writeTrackHeader(out, "t", half);
        for (int32_t f = 0; f < half; ++f) {
            framework::test::writeHiddenFrame(out);
        }
    }
    EXPECT_EQ(parseError(out.take()), "Bad animation data in track 1 't': more than 262144 frames in all");
}

TEST(ByteReanimHostile, MutatedBytesGiveAnAnimationOrAnError) {
    std::vector<uint8_t> whole = twoTracks();
    // The fixed seed and the use of raw generator output, whose sequence the standard defines,
    // make a failing round repeatable.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = whole;
        int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // A draw may hit the same byte twice or write the value already there, so a round can
            // leave the data valid; both outcomes are accepted below.
            bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        }
        std::string message = parseError(bytes);
        EXPECT_TRUE(message == "(no error)" || message.rfind("Bad animation data", 0) == 0) << message;
    }
}

} // namespace
