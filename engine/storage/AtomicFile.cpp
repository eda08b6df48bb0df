#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/FileCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;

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
    /// Takes another descriptor; the one held must have been closed.
    void Reset(int fd) { fd_ = fd; }
    /// Returns 0, or the errno of a failed close.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = FileCalls::Current().close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

/// Writes every byte; returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
    const FileCalls& calls = FileCalls::Current();
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // no progress: never loop for ever
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

/// Makes the folder's latest rename durable.
int SyncFolder(const fs::path& folder) {
    const FileCalls& calls = FileCalls::Current();
    FileDescriptor dir(calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!dir.valid()) return errno;
    if (calls.fsync(dir.get()) != 0) return errno;
    return dir.Close();
}

long long UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

/// Creates a new, empty temporary file beside the target under a name no one holds.
int CreateTemporary(const fs::path& folder, const fs::path& target, std::string& name) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string file = ".";
        file += target.filename().native();
        file += kTempMarker;
        for (std::size_t i = 0; i < kTempSuffixLength; ++i) file += kLetters[pick(random)];
        name = (folder / file).native();
        // O_EXCL: no other file (another store's temporary included) is ever clobbered.
        const int fd = FileCalls::Current().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

/// A name beside the file for keeping its content: "<name>.damaged-<unix seconds>[-n]".
std::optional<fs::path> FreeDamagedName(const fs::path& path) {
    const std::string base = path.string() + ".damaged-" + std::to_string(UnixSeconds());
    constexpr int kMaxAttempts = 1000;
    for (int n = 0; n < kMaxAttempts; ++n) {
        const fs::path aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
    }
    return std::nullopt;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const fs::path& path, std::size_t maxBytes) {
    const FileCalls& calls = FileCalls::Current();
    ReadResult result;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    FileDescriptor file(calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!file.valid()) {
        const int error = errno;
        // Under a parent that is not a folder the file cannot exist either.
        if (error == ENOENT || error == ENOTDIR) return result;
        // A socket cannot be opened as a file: it is in the way like a FIFO.
        result.status = error == ENXIO ? ReadStatus::Damaged : ReadStatus::Unreadable;
        result.problem = ErrnoText(error);
        return result;
    }
    struct stat info {};
    if (calls.fstat(file.get(), &info) != 0) {
        result.status = ReadStatus::Unreadable;
        result.problem = ErrnoText(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.problem = "it is a folder";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Damaged;
        result.problem = "it is not a regular file";
        return result;
    }
    const auto tooLarge = [&] {
        result.status = ReadStatus::Damaged;
        result.problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
        result.bytes.clear();
        return result;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    // The size is only a hint (the file may grow while it is read): the loop keeps the cap.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = calls.read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            result.status = ReadStatus::Unreadable;
            result.problem = ErrnoText(error);
            result.bytes.clear();
            return result;
        }
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<std::string> AtomicFile::ReadFile(const fs::path& path) {
    ReadResult read = Read(path);
    switch (read.status) {
        case ReadStatus::Ok: return std::move(read.bytes);
        case ReadStatus::Absent: return std::nullopt;
        case ReadStatus::Unreadable:
        case ReadStatus::Damaged: Log::Error("Could not read " + Quoted(path) + ": " + read.problem); break;
    }
    return std::nullopt;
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

    // A hidden name beside the target, so that the rename stays within one file system.
    std::string temp;
    FileDescriptor file(CreateTemporary(folder, path, temp));
    if (!file.valid()) {
        LogWriteError(path, "creating a temporary file", errno);
        return false;
    }
    const FileCalls& calls = FileCalls::Current();
    auto fail = [&](std::string_view step, int error) {
        file.Close();
        ::unlink(temp.c_str());
        LogWriteError(path, step, error);
        return false;
    };

    if (int error = WriteAll(file.get(), bytes)) return fail("writing", error);
    // The content must be on the disk before the name points at it, or a power cut could
    // leave the new name on an empty file.
    if (calls.fsync(file.get()) != 0) return fail("syncing", errno);
    if (int error = file.Close()) return fail("closing", error);
    if (calls.rename(temp.c_str(), path.c_str()) != 0) return fail("replacing the old file", errno);

    // The new content is in place; without this sync a power cut could still bring back the
    // old name. Reported as a failure because the write is not known to be durable.
    if (int error = SyncFolder(folder)) {
        LogWriteError(path, "syncing folder " + Quoted(folder), error);
        return false;
    }
    return true;
}

bool AtomicFile::AppendLine(const fs::path& path, std::string_view line, std::size_t rotateBytes) {
    const FileCalls& calls = FileCalls::Current();
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const auto open = [&] {
        // Read and write: the last byte is read back to see whether the last line was ended.
        return calls.open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    };
    FileDescriptor file(open());
    struct stat info {};
    for (int attempt = 0;; ++attempt) {
        if (!file.valid()) {
            LogWriteError(path, "opening", errno);
            return false;
        }
        if (calls.fstat(file.get(), &info) != 0) {
            LogWriteError(path, "reading its size", errno);
            return false;
        }
        const bool regular = S_ISREG(info.st_mode);
        const bool full = regular && static_cast<std::uintmax_t>(info.st_size) >= rotateBytes;
        if (regular && !full) break;
        if (attempt > 0) {
            LogWriteError(path, "making room", EIO);
            return false;
        }
        file.Close();
        if (!regular) {
            // A FIFO or a device in the log's place would block or swallow the lines.
            if (!QuarantineDamagedFile(path)) return false;
        } else {
            const fs::path older = path.native() + ".1";
            if (calls.rename(path.c_str(), older.c_str()) != 0) {
                LogWriteError(path, "rotating to " + Quoted(older), errno);
                return false;
            }
        }
        file.Reset(open());
    }

    const off_t before = info.st_size;
    std::string record;
    record.reserve(line.size() + 2);
    if (before > 0) {
        char last = '\n';
        if (calls.pread(file.get(), &last, 1, before - 1) == 1 && last != '\n') record += '\n';
    }
    record.append(line);
    record += '\n';
    if (int error = WriteAll(file.get(), record)) {
        // Cut the half-written line off, so the next line does not continue it.
        if (calls.ftruncate(file.get(), before) != 0)
            Log::Error("Could not cut the unfinished line off " + Quoted(path) + ": " + ErrnoText(errno));
        LogWriteError(path, "appending", error);
        return false;
    }
    if (int error = file.Close()) {
        LogWriteError(path, "closing", error);
        return false;
    }
    return true;
}

std::optional<fs::path> AtomicFile::QuarantineDamagedFile(const fs::path& path) {
    std::optional<fs::path> aside = FreeDamagedName(path);
    if (!aside) {
        Log::Error("Could not move damaged file " + Quoted(path) + " aside: every name is taken");
        return std::nullopt;
    }
    if (FileCalls::Current().rename(path.c_str(), aside->c_str()) != 0) {
        Log::Error("Could not move damaged file " + Quoted(path) + " aside: " + ErrnoText(errno));
        return std::nullopt;
    }
    Log::Warning("Moved damaged file " + Quoted(path) + " aside to " + Quoted(*aside));
    return aside;
}

std::optional<fs::path> AtomicFile::KeepCopyAside(const fs::path& path) {
    std::optional<fs::path> aside = FreeDamagedName(path);
    if (!aside) {
        Log::Error("Could not keep a copy of " + Quoted(path) + ": every name is taken");
        return std::nullopt;
    }
    // A second name for the same content: the write that follows replaces the file's name,
    // not its content, so the copy costs nothing and cannot be half made.
    std::error_code ec;
    fs::create_hard_link(path, *aside, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, *aside, ec);
    }
    if (ec) {
        Log::Error("Could not keep a copy of " + Quoted(path) + ": " + ec.message());
        return std::nullopt;
    }
    Log::Warning("Kept the content of " + Quoted(path) + " as " + Quoted(*aside) + " before replacing it");
    return aside;
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    const std::size_t marker = name.rfind(kTempMarker);
    return name.size() > 1 && name.front() == '.' && marker != std::string_view::npos && marker > 1 &&
           name.size() - marker - kTempMarker.size() == kTempSuffixLength;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it.depth() >= 1) it.disable_recursion_pending();
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !IsTemporaryName(it->path().filename().native())) continue;
        if (fs::remove(it->path(), entryError)) {
            Log::Info("Removed the unfinished write " + Quoted(it->path()));
            ++removed;
        }
    }
    return removed;
}

}  // namespace engine
