#include "platform/Png.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

using namespace platform;

namespace {

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// A small picture of a few colours and alphas, as the encoder writes it.
Bitmap sample() {
    Bitmap b(5, 3, true, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            b.setPixel32(x, y,
                         (x == 0 ? 0xFF000000u : 0x80000000u) | static_cast<uint32_t>(x * 50) << 16 |
                             static_cast<uint32_t>(y * 100));
        }
    }
    return b;
}

// The sample's file with the header's declared size replaced (and its checksum made right).
std::vector<uint8_t> withDeclaredSize(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = encodePng(sample());
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    putBigEndian(png, 29, crc32(png.data() + 12, 17));
    return png;
}

// The sample's file with an empty image-data chunk before its first one.
std::vector<uint8_t> withEmptyFirstImageChunk() {
    std::vector<uint8_t> png = encodePng(sample());
    std::vector<uint8_t> chunk = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0};
    putBigEndian(chunk, 8, crc32(chunk.data() + 4, 4));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

using Decoder = Bitmap (*)(std::span<const uint8_t>, const std::string&);

// The decoders: libspng's (the native builds') and the portable one (the web build's).
struct Decoders : ::testing::TestWithParam<Decoder> {
    std::string refusal(const std::vector<uint8_t>& bytes) {
        try {
            GetParam()(bytes, "pic.png");
        } catch (const Error& e) {
            return e.what();
        }
        return "decoded";
    }
    Bitmap decode(const std::vector<uint8_t>& bytes) { return GetParam()(bytes, "pic.png"); }
};

} // namespace

TEST_P(Decoders, EncodedPictureDecodesToTheSamePixels) {
    Bitmap original = sample();
    Bitmap back = decode(encodePng(original));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(back.getPixel32(x, y), original.getPixel32(x, y)) << x << "," << y;
        }
    }
}

// The declared size is checked against what a bitmap may hold before anything is decoded: a
// small forged file must not make the decoder produce gigabytes.
TEST_P(Decoders, DeclaredSizeBeyondTheBitmapLimitIsRefusedBeforeDecoding) {
    struct Case {
        uint32_t width, height;
    };
    for (Case c : {Case{16384, 16384}, Case{8193, 8192}, Case{32769, 1}, Case{1, 0x7FFFFFFF}, Case{0, 3}}) {
        std::string why = refusal(withDeclaredSize(c.width, c.height));
        EXPECT_NE(why.find("pic.png: picture size " + std::to_string(c.width) + " x " +
                           std::to_string(c.height) + " is out of range"),
                  std::string::npos)
            << why;
    }
    // Within the limit the header passes and the damage is found by decoding.
    std::string why = refusal(withDeclaredSize(8192, 8192));
    EXPECT_NE(why.find("pic.png: cannot decode picture"), std::string::npos) << why;
}

TEST_P(Decoders, DamagedFilesAreRefusedWithTheirLabel) {
    std::vector<uint8_t> good = encodePng(sample());
    std::vector<uint8_t> badCrc = good;
    badCrc[40] ^= 0xFF;
    std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        std::vector<uint8_t>(good.begin(), good.begin() + 8),
        std::vector<uint8_t>(good.begin(), good.begin() + 40),
        std::vector<uint8_t>(good.begin(), good.end() - 20),
        badCrc,
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(refusal(cases[i]).rfind("pic.png: ", 0), 0u) << "case " << i << ": " << refusal(cases[i]);
    }
}

// An empty first image-data chunk once made the decoder copy from a null pointer: libspng reads
// past it, the portable decoder refuses it.
TEST_P(Decoders, EmptyFirstImageDataChunkIsHandledCleanly) {
    std::string why = refusal(withEmptyFirstImageChunk());
    EXPECT_TRUE(why == "decoded" || why == "pic.png: cannot decode picture (empty first image-data chunk)")
        << why;
}

// Found by fuzzing: an image-data chunk after the first declaring some 1.5 GB in a file of 115
// bytes made the portable decoder grow its buffer to 2 GB before reading it. libspng never
// reads that far.
TEST_P(Decoders, ChunkLongerThanTheFileIsRefusedBeforeAnyBufferGrowsToIt) {
    std::vector<uint8_t> png = encodePng(sample());
    std::vector<uint8_t> chunk = {0x5D, 0, 0x9F, 0, 'I', 'D', 'A', 'T', 1, 2, 3, 4, 5, 6, 7, 8};
    png.insert(png.end() - 12, chunk.begin(), chunk.end());
    std::string why = refusal(png);
    if (GetParam() == &decodePngPortable) {
        EXPECT_EQ(why, "pic.png: cannot decode picture (chunk runs past the end)");
    } else {
        EXPECT_TRUE(why == "decoded" || why.rfind("pic.png: cannot decode picture", 0) == 0)
            << "libspng stops reading where the picture is whole: " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Png, Decoders, ::testing::Values(&decodePng, &decodePngPortable),
                         [](const auto& info) { return info.index == 0 ? "Libspng" : "Portable"; });
