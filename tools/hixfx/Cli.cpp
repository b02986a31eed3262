#include "hixfx/Cli.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Error.h"

#include "framework/resources/particles/ByteParticleDescriptor.h"

#include "hixfx/EffectDump.h"
#include "hixfx/EffectSource.h"
#include "hixfx/EffectWriter.h"
#include "hixfx/SourceError.h"

namespace hixfx {

namespace {

constexpr const char* kUsage =
    "usage: hixfx [compile] SOURCE -o OUTPUT [-q]   compile an effect source\n"
    "       hixfx dump FILE                         print a binary effect as source\n";
// Far above any effect or its source; a larger file is not one.
constexpr uintmax_t kMaxFileBytes = 16u << 20;

struct Options {
    std::string command = "compile";
    std::string input;
    std::string output;
    bool quiet = false;
};

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    size_t i = 0;
    if (!args.empty() && (args[0] == "compile" || args[0] == "dump")) {
        o.command = args[0];
        i = 1;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size()) {
                problem = "-o needs a file";
                return false;
            }
            o.output = args[++i];
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (o.input.empty() && (a.empty() || a[0] != '-')) {
            o.input = a;
        } else {
            problem = "unexpected argument '" + a + "'";
            return false;
        }
    }
    if (o.input.empty()) {
        problem = o.command == "dump" ? "give the effect file to print" : "give a source file";
        return false;
    }
    if (o.command == "compile" && o.output.empty()) {
        problem = "give the output file with -o";
        return false;
    }
    if (o.command == "dump" && !o.output.empty()) {
        problem = "dump prints to the standard output";
        return false;
    }
    return true;
}

// Writes through a temporary file, so that a failed run never leaves half an effect behind.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw SourceError(path, 0, "cannot write the file");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw SourceError(path, 0, "cannot write the file");
    }
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        throw SourceError(path, 0, "cannot open the file");
    }
    if (size > kMaxFileBytes) {
        throw SourceError(path, 0, "the file is larger than 16 MiB; no effect is");
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        throw SourceError(path, 0, "cannot read the file");
    }
    return bytes;
}

int compile(const Options& o, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> source = readFile(o.input);
    CompiledEffect effect =
        compileEffect(o.input, std::string_view(reinterpret_cast<const char*>(source.data()), source.size()));
    for (const std::string& warning : effect.warnings) {
        err << warning << "\n";
    }
    std::vector<uint8_t> bytes = writeEffect(*effect.definition);
    writeFile(o.output, bytes);
    if (!o.quiet) {
        size_t count = effect.definition->mEmitterDefs.size();
        out << o.input << " -> " << o.output << ": " << count << (count == 1 ? " emitter, " : " emitters, ")
            << bytes.size() << " bytes\n";
    }
    return 0;
}

int dump(const Options& o, std::ostream& out) {
    std::vector<uint8_t> bytes = readFile(o.input);
    std::shared_ptr<framework::ParticleDefinition> definition;
    try {
        definition = framework::ByteParticleDescriptor::read(bytes, {});
    } catch (const platform::Error& e) {
        throw SourceError(o.input, 0, e.what());
    }
    size_t count = definition->mEmitterDefs.size();
    out << "# " << o.input << ": " << count << (count == 1 ? " emitter" : " emitters") << "\n";
    out << dumpEffect(*definition);
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    std::string problem;
    if (!parseOptions(args, options, problem)) {
        err << "hixfx: " << problem << "\n" << kUsage;
        return 2;
    }
    try {
        return options.command == "dump" ? dump(options, out) : compile(options, out, err);
    } catch (const SourceError& e) {
        err << e.what() << "\n";
    } catch (const platform::Error& e) {
        err << options.input << ": " << e.what() << "\n";
    }
    return 1;
}

} // namespace hixfx
