// Damaged and hostile versions of every file the game reads, fed to the game's own readers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz/corpus.h"
#include "fuzz/mutator.h"
#include "fuzz/reader_checks.h"

#ifndef JM_FUZZ_INPUTS_PER_READER
// The default count for each reader; the build can set another, and JM_FUZZ_INPUTS overrides both
// at run time.
#define JM_FUZZ_INPUTS_PER_READER 20000
#endif

namespace {

using Fuzz::ReaderChecks;

// One row of the test's table: the member function is called on a shared ReaderChecks and returns
// a fault text, or "" when all is well.
struct Reader {
    const char* name;  // also the corpus folder
    std::string (ReaderChecks::*check)(std::string_view);
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

// An unset variable and an empty one both give the fallback.
long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtol(text, nullptr, 10);
}

// A failing input is kept as a file, so it can be fed to the reader again by hand.
std::string KeepInput(const char* reader, long index, const std::string& input) {
    // The name holds reader and index, as in jm-fuzz-save-17.bin, so a later run that fails at the
    // same input overwrites the file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("jm-fuzz-" + std::string(reader) + "-" + std::to_string(index) + ".bin");
    std::ofstream(path, std::ios::binary) << input;
    return path.string();
}

class ReaderFuzzTest : public testing::TestWithParam<Reader> {};

TEST_P(ReaderFuzzTest, EveryDamagedInputIsReadOrRefusedClearly) {
    const Reader& reader = GetParam();
    // JM_FUZZ_INPUTS and JM_FUZZ_SEED run it longer or elsewhere; the sanitizer build runs fewer.
    const long count = EnvironmentNumber("JM_FUZZ_INPUTS", JM_FUZZ_INPUTS_PER_READER);
    // Mixing in the name gives each reader its own sequence from one seed.
    const uint64_t seed = static_cast<uint64_t>(EnvironmentNumber("JM_FUZZ_SEED", 1225)) ^
                          std::hash<std::string>{}(reader.name);
    const std::vector<std::string> corpus = Fuzz::LoadCorpus(reader.name);
    // One checker serves every input of this reader, so each check has to leave the shared stores
    // fit for the next call.
    ReaderChecks checks;
    Fuzz::Mutator mutator(seed);

    // The files as they are must be read without a complaint.
    for (const auto& text : corpus) EXPECT_EQ((checks.*reader.check)(text), "");

    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    long done = 0;
    // Five failures end the run, which keeps a broken reader from filling the log and the
    // temporary folder.
    for (long i = 0; i < count && failures < 5; ++i, ++done) {
        // Goes round the corpus in turn: with three files, input 4 is a damaged copy of file 1.
        // The mutator's state moves on with each call, so input i can only be made again by
        // running from the start with the same seed.
        const std::string input = mutator.Mutate(corpus[static_cast<size_t>(i) % corpus.size()]);
        const std::string fault = (checks.*reader.check)(input);
        if (fault.empty()) continue;
        ++failures;
        ADD_FAILURE() << reader.name << " input " << i << ": " << fault << "\n  kept as "
                      << KeepInput(reader.name, i, input);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound on the time avoids a division by zero when no input was run.
    std::cout << "[ fuzz     ] " << reader.name << ": " << done << " inputs in " << seconds
              << " s (" << static_cast<long>(done / std::max(seconds, 1e-9)) << " a second)\n";
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFuzzTest,
                         testing::Values(Reader{"save", &ReaderChecks::Save},
                                         Reader{"prefs", &ReaderChecks::Prefs},
                                         Reader{"remote_config", &ReaderChecks::RemoteConfig},
                                         Reader{"input_script", &ReaderChecks::InputScript},
                                         Reader{"level_data", &ReaderChecks::LevelData},
                                         Reader{"command_line", &ReaderChecks::CommandLine}),
                         [](const testing::TestParamInfo<Reader>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which limits what a Reader may be called.
                             return std::string(info.param.name);
                         });

}  // namespace
