#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whole files in the data directory: the save file, the stored preferences, the caches. Every
// failure comes back with a message naming the file and the reason, for the log.
namespace Engine::Storage {

// Larger files are refused rather than read: the game's files are a few kilobytes, and no file
// may make it allocate without bound.
inline constexpr size_t kMaxFileBytes = 64u << 20;

// The whole content of the file, or nothing when it cannot be opened or read or is larger than
// maxBytes.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr,
                                    size_t maxBytes = kMaxFileBytes);

// Replaces the file with the contents so that, whatever happens to the process or the device in
// between, the path holds either the old or the new complete file: the contents go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target, and the
// folder is flushed so the rename itself lasts. A process killed mid-write may leave a stray
// "<name>.tmp.XXXXXX" beside the target; the target itself is always whole.
bool WriteFileAtomic(const std::string& path, std::string_view contents,
                     std::string* error = nullptr);

bool Exists(const std::string& path);

// How every WriteFileAtomic fails while set, for the tests of what the game does when its data
// folder is full or read-only (a test run as root could not make a folder read-only otherwise).
// FullDisk: part of the temporary file is written, then "No space left on device". ReadOnly: the
// temporary file cannot be created, "Read-only file system". Either way the target stays as it was.
enum class WriteFailure { None, FullDisk, ReadOnly };
void SimulateWriteFailure(WriteFailure failure);
inline void SimulateFullDisk(bool full) {
    SimulateWriteFailure(full ? WriteFailure::FullDisk : WriteFailure::None);
}

// True when the file is gone afterwards (also when there was none).
bool Delete(const std::string& path, std::string* error = nullptr);

}  // namespace Engine::Storage
