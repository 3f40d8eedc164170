#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the game executable as a person or CI would, in a fresh data folder of its own.
namespace E2E {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

RunResult RunGame(const std::vector<std::string>& arguments);

}  // namespace E2E
