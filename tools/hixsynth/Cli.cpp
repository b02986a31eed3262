/*
 * Takes a command line through to a written file. parseOptions() settles the command and file
 * types before any file is opened. Sounds and songs then share a path from source text through an
 * AudioBuffer to WAV or MP3 bytes, while encode goes straight from WAV samples to Ogg. Faults
 * after parsing travel as exceptions to runCli(), which turns them into messages and exit codes.
 */
#include "hixsynth/Cli.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "hixsynth/Mp3Decoder.h"
#include "hixsynth/Mp3Encoder.h"
#include "hixsynth/ParseError.h"
#include "hixsynth/SongRenderer.h"
#include "hixsynth/SoundRenderer.h"
#include "hixsynth/SourceText.h"
#include "hixsynth/VorbisEncoder.h"
#include "hixsynth/WavWriter.h"

namespace hixsynth {

namespace {

constexpr const char* kUsage = "usage: hixsynth sound RECIPE.txt -o OUT.wav\n"
                               "       hixsynth song SONG.txt -o OUT.mp3|OUT.wav [--bitrate KBPS]\n"
                               "       hixsynth encode SOUND.wav -o OUT.ogg\n"
                               "       [-q] prints nothing but errors\n";

// The bitrate matters only for MP3; with another output it is checked but has no effect.
struct Options {
    std::string command, input, output;
    int bitrate = 128;
    bool quiet = false;
};

// The sizes are compared first because the subtraction would wrap on a string shorter than the
// suffix. Case counts, so "OUT.WAV" does not end with ".wav".
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Flags may stand anywhere; the first other word is the command and the second the input. On
// false, the problem text is set for the caller to print.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" || a == "--bitrate") {
            if (i + 1 >= args.size()) {
                problem = a + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            if (a == "-o") {
                o.output = value;
            } else {
                static const int kRates[] = {64, 96, 112, 128, 160, 192, 256, 320};
                // Zero marks "no match yet". Comparing text rather than a parsed number also
                // refuses spellings such as "128k" or "0128".
                o.bitrate = 0;
                for (int r : kRates) {
                    o.bitrate = value == std::to_string(r) ? r : o.bitrate;
                }
                if (o.bitrate == 0) {
                    problem = "bitrate is one of 64 96 112 128 160 192 256 320";
                    return false;
                }
            }
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (o.command.empty()) {
            o.command = a;
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            problem = "unexpected argument '" + a + "'";
            return false;
        }
    }
    if (o.command != "sound" && o.command != "song" && o.command != "encode") {
        problem = o.command.empty() ? "no command" : "unknown command '" + o.command + "'";
        return false;
    }
    if (o.input.empty() || o.output.empty()) {
        problem = "give a source file and -o OUTPUT";
        return false;
    }
    // Returns early because the rule below on render outputs would refuse an .ogg.
    if (o.command == "encode") {
        if (!endsWith(o.input, ".wav") || !endsWith(o.output, ".ogg")) {
            problem = "encode reads a .wav and writes an .ogg";
            return false;
        }
        return true;
    }
    bool mp3 = endsWith(o.output, ".mp3");
    // Both renders may write .wav but only a song may write .mp3, so writeMp3() is never reached
    // with a sound.
    if (!endsWith(o.output, ".wav") && !(mp3 && o.command == "song")) {
        problem = o.command == "sound" ? "a sound is written as .wav" : "a song is written as .mp3 or .wav";
        return false;
    }
    return true;
}

std::string describe(const AudioBuffer& audio) {
    char text[160];
    std::snprintf(text, sizeof text, "%.3f s, %s, peak %.1f dBFS, loudness %.1f dBFS",
                  static_cast<double>(audio.frames()) / kSampleRate,
                  audio.channels() == 1 ? "mono" : "stereo", toDecibels(audio.peak()),
                  toDecibels(audio.loudness(Level::kLoudnessWindow)));
    return text;
}

void writeMp3(const Options& o, const AudioBuffer& audio, bool loop) {
    std::vector<uint8_t> mp3 = Mp3Encoder::encode(audio.toPcm16(), audio.channels(), loop, o.bitrate);
    // MP3 coding pads the signal, so the encoded file is decoded again and its length compared
    // with the render. Even a few extra frames would be heard as a gap where a loop restarts.
    writeFileAtomically(o.output, mp3, [&](const std::string& temp) {
        DecodedAudio decoded = decodeMp3(temp);
        if (decoded.frames() != audio.frames() || decoded.channels != audio.channels()) {
            throw std::runtime_error("gapless decoding gives " + std::to_string(decoded.frames()) +
                                     " frames, not the " + std::to_string(audio.frames()) + " rendered");
        }
    });
}

// A rendered sound as the game packs it: Ogg Vorbis at the sounds' quality.
void encodeSound(const Options& o, std::ostream& out) {
    std::ifstream in(o.input, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot be read");
    }
    WavSamples wav = readWav(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    std::vector<uint8_t> ogg = VorbisEncoder::encode(wav.interleaved, wav.channels, wav.sampleRate);
    writeFileAtomically(o.output, ogg);
    if (!o.quiet) {
        // The interleaved size counts the samples of all channels: 88200 stereo samples at 44100
        // Hz make 1 s, and 16000 bytes for it are reported as 128 kbit/s.
        const double seconds = static_cast<double>(wav.interleaved.size()) / wav.channels / wav.sampleRate;
        out << o.output << ": " << ogg.size() << " bytes, "
            << static_cast<int>(ogg.size() * 8 / seconds / 1000) << " kbit/s\n";
    }
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string problem;
    if (!parseOptions(args, o, problem)) {
        err << "hixsynth: " << problem << "\n" << kUsage;
        return 2;
    }
    try {
        if (o.command == "encode") {
            encodeSound(o, out);
            return 0;
        }
        SourceText source = SourceText::fromFile(o.input);
        RenderReport report;
        bool loop = false;
        // An empty placeholder, needed because AudioBuffer has no default constructor; one of the
        // two branches replaces it.
        AudioBuffer audio(1, 0);
        if (o.command == "sound") {
            audio = SoundRenderer::render(SoundRecipe::parse(source), report);
        } else {
            Song song = Song::parse(source);
            loop = song.loop;
            audio = SongRenderer::render(song, report);
        }
        // The extension alone picks the format, as parseOptions() has let only .mp3 and .wav
        // through to here.
        if (endsWith(o.output, ".mp3")) {
            writeMp3(o, audio, loop);
        } else {
            writeFileAtomically(o.output, wavBytes(audio.toPcm16(), audio.channels(), kSampleRate));
        }
        // Warnings are printed even with -q, and they leave the exit code at 0.
        for (const std::string& w : report.warnings) {
            err << o.input << ": warning: " << w << "\n";
        }
        if (!o.quiet) {
            out << o.output << ": " << describe(audio) << (loop ? ", loops" : "") << "\n";
        }
    } catch (const ParseError& e) {
        // Printed as it stands, whereas the general handler below puts the input path in front.
        err << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Short messages such as "cannot be read" depend on this prefix to say which file is
        // meant.
        err << o.input << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace hixsynth
