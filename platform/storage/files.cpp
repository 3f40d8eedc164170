/*
 * Reads, replaces, checks and deletes whole files through POSIX calls, turning errno into a
 * message for the caller. A write passes through a temporary file in strict order: write, flush,
 * close, rename, then flush the folder. Two scope guards own the descriptor and the temporary
 * file, so an early return closes the one and removes the other. A process-wide switch makes
 * writes fail on purpose for tests, and a crash point sits between the two halves of the data.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/storage/crash_points.h"

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

WriteFailure simulatedFailure = WriteFailure::None;

// Callers may pass null when they don't want the message.
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string Reason(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// Closes the descriptor when the scope ends, unless it was closed on purpose to see the result.
class FileDescriptor {
public:
    // Takes ownership of the descriptor; a negative value from a failed open is accepted and
    // reported by valid().
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice, perhaps after the number had been reused for
    // another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() may report a late write error, so the writer checks it.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    // Set to -1 by Close(), so the destructor does not close it again.
    int fd_;
};

// The temporary file is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    // Call this once the rename has succeeded: an empty path tells the destructor there is nothing
    // to remove.
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

// write() may take only part of the data, so the loop drops what was taken and goes on: if 4 of 10
// bytes are written, the next call gets the remaining 6. Empty contents succeed without a call. On
// false, errno still holds the reason.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int FsyncRetrying(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// A bare name such as "prefs.json" has no parent and gives ".", because opening an empty path
// would fail.
std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Makes the rename last across a power cut. Some file systems cannot flush a folder (EINVAL);
// there the rename is as durable as it gets.
bool SyncFolder(const std::string& folder, std::string* error) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        SetError(error, "cannot open the folder " + folder + " to flush it: " + Reason(errno));
        return false;
    }
    if (FsyncRetrying(dir.get()) != 0 && errno != EINVAL) {
        SetError(error, "cannot flush the folder " + folder + ": " + Reason(errno));
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::string* error, size_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        SetError(error, "cannot open " + path + ": " + Reason(errno));
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 64 * 1024> buffer;
    // Reads until end of file instead of asking for the size first, so the limit holds even if the
    // file grows meanwhile.
    for (;;) {
        ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read " + path + ": " + Reason(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        // Checked before appending, so the string never passes maxBytes; a file of exactly
        // maxBytes is accepted.
        if (contents.size() + static_cast<size_t>(got) > maxBytes) {
            SetError(error, "cannot read " + path + ": it is larger than " +
                                std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        contents.append(buffer.data(), static_cast<size_t>(got));
    }
    return contents;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
    std::string pattern = path + ".tmp.XXXXXX";
    // mkostemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (simulatedFailure == WriteFailure::ReadOnly) {
        // Setting errno lets the simulated failure use the same message path as a real one.
        errno = EROFS;
        SetError(error, "cannot create a temporary file beside " + path + ": " + Reason(errno));
        return false;
    }
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (!file.valid()) {
        SetError(error, "cannot create a temporary file beside " + path + ": " + Reason(errno));
        return false;
    }
    // Created only after mkostemp succeeded, when the name belongs to a file that this call made.
    TemporaryFile temporary(name.data());

    if (simulatedFailure == WriteFailure::FullDisk) {
        WriteAll(file.get(), contents.substr(0, contents.size() / 2));
        errno = ENOSPC;
        SetError(error, "cannot write " + temporary.path() + ": " + Reason(errno));
        return false;
    }
    // The split leaves a half-written file for the crash point below. Five bytes go out as 2 and
    // then 3; empty contents write nothing in either half and still replace the target with an
    // empty file.
    if (!WriteAll(file.get(), contents.substr(0, contents.size() / 2))) {
        SetError(error, "cannot write " + temporary.path() + ": " + Reason(errno));
        return false;
    }
    // A test can stop the game here, with half the new file on disk, and kill it.
    CrashPoints::Reached("write/" + fs::path(path).filename().string());
    if (!WriteAll(file.get(), contents.substr(contents.size() / 2))) {
        SetError(error, "cannot write " + temporary.path() + ": " + Reason(errno));
        return false;
    }
    // The data has to reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (FsyncRetrying(file.get()) != 0) {
        SetError(error, "cannot flush " + temporary.path() + " to disk: " + Reason(errno));
        return false;
    }
    if (file.Close() != 0) {
        SetError(error, "cannot close " + temporary.path() + ": " + Reason(errno));
        return false;
    }
    if (::rename(temporary.path().c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path + ": " + Reason(errno));
        return false;
    }
    temporary.Keep();
    // If this fails the result is false although the path already holds the new contents.
    return SyncFolder(FolderOf(path), error);
}

void SimulateWriteFailure(WriteFailure failure) {
    simulatedFailure = failure;
}

bool Exists(const std::string& path) {
    // Follows symbolic links and accepts folders too. A stat that fails for another reason, such
    // as a folder that may not be searched, also counts as absent.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Delete(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, "cannot delete " + path + ": " + Reason(errno));
    return false;
}

}  // namespace Engine::Storage
