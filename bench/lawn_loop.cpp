// The busiest lawn's tick and frame timed by a plain loop, so the same program runs natively and as
// WebAssembly under node (Google Benchmark does not build for the web). scripts/web-bench.sh runs both
// and prints the web build's times as multiples of the native ones.
//
//   lawn_loop [--data DIR] [--rounds N] [--round-ms MS]
//
// A warm-up round (it lets the WebAssembly engine reach its optimised code) is followed by N timed
// rounds, each of whole batches of ticks or frames until MS of timed work. The fastest round is printed,
// as one line of key=value pairs: on a shared machine it is the one least disturbed by other work.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/logic/Board.h"

#include "BusyLawn.h"

namespace {

using hixbench::BusyLawn;
using Clock = std::chrono::steady_clock;

#ifdef __EMSCRIPTEN__
constexpr const char* kSide = "web";
#else
constexpr const char* kSide = "native";
#endif

struct Options {
    std::filesystem::path dataDir = HIX_GAME_DIR;
    int rounds = 15;
    int roundMs = 100;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds per step: whole batches of BusyLawn::kTopUpEvery steps, each timed on its own with
// `between` run outside the timing, until the timed total reaches roundMs (at least one batch).
double timeRound(int roundMs, const std::function<void()>& step, const std::function<void()>& between) {
    double timed = 0;
    int64_t steps = 0;
    do {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < BusyLawn::kTopUpEvery; ++i) {
            step();
        }
        timed += msSince(start);
        steps += BusyLawn::kTopUpEvery;
        between();
    } while (timed < roundMs);
    return timed / static_cast<double>(steps);
}

double fastestRound(const Options& options, const std::function<void()>& step,
                    const std::function<void()>& between) {
    timeRound(options.roundMs, step, between);
    double fastest = timeRound(options.roundMs, step, between);
    for (int i = 1; i < options.rounds; ++i) {
        fastest = std::min(fastest, timeRound(options.roundMs, step, between));
    }
    return fastest;
}

// An FNV-1a hash of the frame, a pixel at a time. With --round-ms 0 the loop's ticks are a fixed number, so
// the last frame is the same picture on every run and every build: the tests compare the web build's hash
// with the native one's.
uint64_t pixelHash(const platform::Bitmap& frame) {
    uint64_t hash = 14695981039346656037ull;
    const uint32_t* pixels = frame.pixels();
    for (size_t i = 0; i < static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height()); ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211ull;
    }
    return hash;
}

bool parseNumber(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "lawn_loop: %s needs a value\n", argv[i]);
            return false;
        }
        const std::string_view value = argv[++i];
        int number = 0;
        if (arg == "--data") {
            options.dataDir = std::string(value);
        } else if (arg == "--rounds" && parseNumber(value, number) && number >= 1 && number <= 1000) {
            options.rounds = number;
        } else if (arg == "--round-ms" && parseNumber(value, number) && number >= 0 && number <= 60000) {
            options.roundMs = number;
        } else {
            std::fprintf(stderr,
                         "lawn_loop: bad option %s %s\nusage: lawn_loop [--data DIR] [--rounds 1..1000] "
                         "[--round-ms 0..60000]\n",
                         argv[i - 1], argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    BusyLawn lawn(options.dataDir);
    hix::Board& board = lawn.board();

    const double tickMs = fastestRound(
        options, [&board] { board.update(); }, [&lawn] { lawn.topUp(); });

    lawn.topUp();
    if (const std::string shortfall = lawn.shortfall(); !shortfall.empty()) {
        std::fprintf(stderr, "lawn_loop: the busiest lawn has %s\n", shortfall.c_str());
        return 1;
    }
    platform::Bitmap frame(540, 405, false, 0xFF000000);
    framework::Graphics2D g(frame);
    const double frameMs = fastestRound(
        options,
        [&] {
            g.reset();
            board.draw(g);
        },
        [] {});

    std::printf("lawn_loop %s tick_ms=%.4f frame_ms=%.4f rounds=%d plants=%zu zombies=%zu projectiles=%zu "
                "particles=%zu frame_hash=%016llx\n",
                kSide, tickMs, frameMs, options.rounds, lawn.livePlants(), lawn.liveZombies(),
                lawn.liveProjectiles(), lawn.liveParticles(),
                static_cast<unsigned long long>(pixelHash(frame)));
    return 0;
}
