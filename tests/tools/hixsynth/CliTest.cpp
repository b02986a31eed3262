/*
 * Runs the hixsynth command line in process and checks what a user would see: exit code, printed
 * text and the file written. One test renders a short click and reads the WAV header field by
 * field, then measures the samples. The other feeds it faulty sources and faulty arguments, which
 * must give different exit codes, 1 and 2.
 */
#include "hixsynth/Cli.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

#include "SynthTestUtil.h"

namespace hixsynth::test {
namespace {

// Reads a little-endian number without checking bounds, so the caller must know the bytes are
// there. The bytes 44 AC 00 00 give 0xAC44, which is 44100. The top byte is made unsigned before
// the shift because, as an int, a value of 0x80 or more would not fit.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct CliRun {
    int code;
    std::string out, err;
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(CliTest, SoundBecomesAValidWav) {
    auto dir = testDir();
    writeText(dir / "click.txt", "length 0.1\nlevel peak -6\nvoice\n preset block\n note C5\n");
    CliRun r = run({"sound", (dir / "click.txt").string(), "-o", (dir / "click.wav").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("0.100 s, mono, peak -6.0 dBFS"), std::string::npos) << r.out;

    std::ifstream in(dir / "click.wav", std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 0.1 s at 44100 Hz is 4410 mono samples of two bytes, after a 44-byte header. This is an
    // ASSERT because the reads below use fixed offsets.
    ASSERT_EQ(b.size(), 44u + 4410 * 2);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own eight-byte chunk header: 8864 bytes in the file give 8856
    // here.
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1) << "PCM";
    EXPECT_EQ(le16(b, 22), 1) << "channels";
    EXPECT_EQ(le32(b, 24), 44100u);
    EXPECT_EQ(le32(b, 28), 88200u) << "byte rate";
    EXPECT_EQ(le16(b, 32), 2) << "block align";
    EXPECT_EQ(le16(b, 34), 16) << "bits";
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le32(b, 40), 4410u * 2);
    int peak = 0;
    for (size_t i = 44; i < b.size(); i += 2) {
        // le16 returns an unsigned value, so the cast restores the sign. The absolute value is
        // taken as an int, where even -32768 has a positive counterpart.
        peak = std::max(peak, std::abs(static_cast<int16_t>(le16(b, i))));
    }
    // -6 dB is a factor of 10^(-6/20), about 0.501, which puts the peak near 16416.
    EXPECT_NEAR(peak, 32767 * 0.501, 40) << "-6 dBFS";
}

TEST(CliTest, FaultsAreReportedAndLeaveNoFile) {
    auto dir = testDir();
    writeText(dir / "bad.txt", "length 1\nvoice\n wave sine\n adsr 1 2\n");
    std::string wav = (dir / "bad.wav").string();
    CliRun bad = run({"sound", (dir / "bad.txt").string(), "-o", wav});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, (dir / "bad.txt").string() + ":4: usage: adsr ATTACK DECAY SUSTAIN RELEASE\n");
    EXPECT_FALSE(std::filesystem::exists(wav));

    CliRun missing = run({"song", (dir / "none.txt").string(), "-o", wav});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.txt: cannot open file"), std::string::npos) << missing.err;

    // Wrong arguments, in turn: none at all, no output, a sound written as MP3, an unknown command
    // and a bitrate that MP3 does not offer. This test creates no a.txt, so code 2 instead of 1
    // shows that arguments are judged before the source is opened.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"sound", "a.txt"},
                                               {"sound", "a.txt", "-o", "a.mp3"},
                                               {"mix", "a.txt", "-o", "a.wav"},
                                               {"song", "a.txt", "-o", "a.mp3", "--bitrate", "100"}}) {
        CliRun usage = run(args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_NE(usage.err.find("usage: hixsynth sound"), std::string::npos);
    }
}

} // namespace
} // namespace hixsynth::test
