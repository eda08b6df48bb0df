#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    std::string text;
    text.reserve(path.native().size() + 2);
    text.append("'").append(path.native()).append("'");
    return text;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

void LogWriteError(const fs::path& path, std::string_view step, int error) {
    Log::Error("Could not write " + Quoted(path) + ": " + std::string(step) + ": " + ErrnoText(error));
}

/// Closes a descriptor once; keeps the first error so the caller can report it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Returns 0, or the errno of a failed close.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

/// Writes every byte; returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

/// Makes the folder's latest rename durable.
int SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return errno;
    if (::fsync(dir.get()) != 0) return errno;
    return dir.Close();
}

long long UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<std::string> AtomicFile::ReadFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        const int error = errno;
        // Under a parent that is not a folder the file cannot exist either.
        if (error != ENOENT && error != ENOTDIR)
            Log::Error("Could not open " + Quoted(path) + ": " + ErrnoText(error));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            Log::Error("Could not read " + Quoted(path) + ": " + ErrnoText(error));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool AtomicFile::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) {
        Log::Error("Could not write " + Quoted(path) + ": the path names no file");
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Could not write " + Quoted(path) + ": creating folder " + Quoted(folder) + ": " +
                   ec.message());
        return false;
    }

    // A unique hidden name beside the target: the rename stays within one file system, and
    // O_EXCL inside mkostemp means no other file (another store file included) is clobbered.
    std::string tempName = ".";
    tempName += path.filename().native();
    tempName += ".tmp-XXXXXX";
    std::string temp = (folder / tempName).native();
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (!file.valid()) {
        LogWriteError(path, "creating a temporary file", errno);
        return false;
    }
    auto fail = [&](std::string_view step, int error) {
        file.Close();
        ::unlink(temp.c_str());
        LogWriteError(path, step, error);
        return false;
    };

    if (int error = WriteAll(file.get(), bytes)) return fail("writing", error);
    if (::fsync(file.get()) != 0) return fail("syncing", errno);
    if (int error = file.Close()) return fail("closing", error);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replacing the old file", errno);

    // The new content is in place; without this sync a power cut could still bring back the
    // old name. Reported as a failure because the write is not known to be durable.
    if (int error = SyncFolder(folder)) {
        LogWriteError(path, "syncing folder " + Quoted(folder), error);
        return false;
    }
    return true;
}

std::optional<fs::path> AtomicFile::QuarantineDamagedFile(const fs::path& path) {
    const std::string base = path.string() + ".damaged-" + std::to_string(UnixSeconds());
    constexpr int kMaxAttempts = 1000;
    for (int n = 0; n < kMaxAttempts; ++n) {
        const fs::path aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            Log::Error("Could not move damaged file " + Quoted(path) + " aside: " + ec.message());
            return std::nullopt;
        }
        Log::Warning("Moved damaged file " + Quoted(path) + " aside to " + Quoted(aside));
        return aside;
    }
    Log::Error("Could not move damaged file " + Quoted(path) + " aside: every name is taken");
    return std::nullopt;
}

}  // namespace engine
