/*
 * Loads the undamaged sample files of one reader into memory as the starting point for the fuzz
 * tests.
 */
#include "fuzz/corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef JM_FUZZ_CORPUS_DIR
// Without a path from the build, the folder is looked up from the working directory.
#define JM_FUZZ_CORPUS_DIR "tests/fuzz/corpus"
#endif

namespace Fuzz {

std::vector<std::string> LoadCorpus(const std::string& reader) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(JM_FUZZ_CORPUS_DIR) / reader;
    std::vector<fs::path> files;
    // With an error code a missing folder yields no entries instead of throwing, and ends in the
    // same message as an empty one.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (files.empty()) throw std::runtime_error("no fuzz corpus in " + folder.string());
    // Directory order is unspecified; the fuzz test picks texts by index, so a seed repeats its
    // inputs only if the order is fixed.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto& file : files) {
        // Binary mode keeps the bytes as they are, line ends included.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

}  // namespace Fuzz
