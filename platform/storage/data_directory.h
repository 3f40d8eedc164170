#pragma once

#include <string>

namespace Engine::Storage {

// The folder of the save file, the stored preferences and the local logs: the platform's per-user
// application folder unless a run names another. Created when missing.
struct DataDirectoryResult {
    bool ok = false;
    std::string path;   // with a trailing separator
    std::string error;  // why it could not be used
};

DataDirectoryResult PrepareDataDirectory(const std::string& requested);

// The folder chosen at start; empty before PrepareDataDirectory succeeded.
const std::string& DataDirectory();
// Joins a file name onto the data directory.
std::string DataPath(const std::string& fileName);

}  // namespace Engine::Storage
