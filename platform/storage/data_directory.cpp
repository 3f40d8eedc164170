/*
 * Picks the data folder, creates it and keeps its path in one process-wide string that the other
 * functions read, so preparing it has to come first.
 */
#include "platform/storage/data_directory.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace Engine::Storage {
namespace {

std::string& Chosen() {
    static std::string path;  // set once at start, read everywhere after
    return path;
}

std::string DefaultFolder() {
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("KelvraGames", "JellyMerge"),
                                                    &SDL_free);
    // The text is copied into the returned string before the pointer's deleter hands the buffer
    // back to SDL.
    if (pref) return pref.get();
    if (const char* home = std::getenv("HOME"))
        return std::string(home) + "/.local/share/jellymerge/";
    return "./jellymerge-data/";
}

}  // namespace

DataDirectoryResult PrepareDataDirectory(const std::string& requested) {
    namespace fs = std::filesystem;
    std::string folder = requested.empty() ? DefaultFolder() : requested;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Checks the folder itself because create_directories also returns false when it already
    // exists.
    if (!fs::is_directory(folder, ec))
        return {false,
                {},
                "cannot create the data folder " + folder +
                    (ec ? " (" + ec.message() + ")" : std::string())};
    if (folder.back() != '/') folder += '/';
    // Reached only on success, so a failed call keeps the earlier choice.
    Chosen() = folder;
    return {true, folder, {}};
}

const std::string& DataDirectory() {
    return Chosen();
}

std::string DataPath(const std::string& fileName) {
    return Chosen() + fileName;
}

}  // namespace Engine::Storage
