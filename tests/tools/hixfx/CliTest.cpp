#include "hixfx/Cli.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int code;
    std::string out, err;
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = hixfx::runCli(args, out, err);
    return {code, out.str(), err.str()};
}

struct Folder {
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name, const std::string& text = {}) const {
        fs::path p = path / name;
        if (!text.empty()) {
            std::ofstream(p, std::ios::binary) << text;
        }
        return p.string();
    }
    fs::path path = fs::temp_directory_path() / ("hixfx-test-" + std::to_string(::getpid()));
};

} // namespace

TEST(HixfxCli, CompileThenDump) {
    Folder dir;
    std::string source = dir.file("puff.txt", "emitter Puff\n  image IMAGE_PUFF\n  SpawnRate 30\n");
    std::string effect = dir.file("puff.fx");
    CliRun compiled = run({source, "-o", effect});
    ASSERT_EQ(compiled.code, 0) << compiled.err;
    EXPECT_EQ(compiled.out, source + " -> " + effect + ": 1 emitter, " +
                                std::to_string(fs::file_size(effect)) + " bytes\n");
    EXPECT_TRUE(compiled.err.empty());
    EXPECT_EQ(run({"compile", source, "-o", effect, "-q"}).out, "");

    CliRun dumped = run({"dump", effect});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    EXPECT_EQ(dumped.out.substr(0, dumped.out.find('\n')), "# " + effect + ": 1 emitter");
    EXPECT_NE(dumped.out.find("\nemitter Puff\n  image IMAGE_PUFF\n"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\n  SpawnRate 30\n"), std::string::npos) << dumped.out;
}

TEST(HixfxCli, FaultsAndUsage) {
    Folder dir;
    std::string bad = dir.file("bad.txt", "emitter Arc\n  image IMAGE_ARC\n  type BoxPath\n");
    std::string out = dir.file("bad.fx");
    CliRun refused = run({bad, "-o", out});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, bad + ":3: emitter 'Arc': the engine does not support the BoxPath type\n");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out + ".tmp"));

    std::string warned = dir.file("warned.txt", "emitter Quiet\n");
    CliRun quiet = run({warned, "-o", out, "-q"});
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err, warned + ":1: warning: emitter 'Quiet': no image: its particles are never drawn\n");

    std::string damaged = dir.file("damaged.fx", std::string("\0\0\0\1\0\7Emit", 10));
    CliRun broken = run({"dump", damaged});
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.err.substr(0, damaged.size() + 2), damaged + ": ");
    EXPECT_NE(broken.err.find("End of data"), std::string::npos) << broken.err;

    EXPECT_EQ(run({"dump", dir.file("missing.fx")}).err, dir.file("missing.fx") + ": cannot open the file\n");
    EXPECT_EQ(run({dir.file("missing.txt"), "-o", out}).code, 1);
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {bad}, {bad, "-o"}, {"dump"}, {"dump", damaged, "-o", out}, {bad, "-o", out, "--fast"}}) {
        CliRun usage = run(args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_NE(usage.err.find("usage: hixfx"), std::string::npos);
    }
}
