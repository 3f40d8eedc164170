/*
 * Runs the game through the shell and collects what it prints and how it ended, and gives tests a
 * randomly named folder that is deleted with its object.
 */
#include "e2e/game_binary.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>

namespace E2E {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("jellymerge-e2e-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
// Single quotes keep every argument as one word for the shell.
std::string Quote(const std::string& s) {
    // A quote inside closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out.append("'\\''");
        else
            out.push_back(c);
    }
    out.push_back('\'');
    return out;
}
}  // namespace

RunResult RunGame(const std::vector<std::string>& arguments) {
    std::string command = Quote(JM_GAME_BINARY);
    for (const auto& a : arguments) {
        command.push_back(' ');
        command.append(Quote(a));
    }
    command.append(" 2>&1");
    RunResult result;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        result.output.append(buffer.data(), n);
    // Gives up ownership first, so the deleter does not close the pipe a second time.
    int status = pclose(pipe.release());
    // A run ended by signal 9 reports 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace E2E
