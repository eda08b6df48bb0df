// engine/storage/FileCalls.h
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>

namespace engine {

/// The system calls through which the file layer touches the disk, gathered in one table so
/// that a test can watch their order and make any of them fail the way the system does
/// (EACCES, ENOSPC, EIO), which running as root or on a roomy disk cannot show. Each call
/// returns what the system call returns and sets errno the same way.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* buffer, size_t size)> read;
    std::function<ssize_t(int fd, void* buffer, size_t size, off_t offset)> pread;
    std::function<ssize_t(int fd, const void* buffer, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd, struct stat* info)> fstat;
    std::function<int(int fd, off_t size)> ftruncate;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int fd)> close;

    /// The table in force: the system's, unless a FileCallsScope replaced it.
    static const FileCalls& Current();
    /// The plain system calls.
    static const FileCalls& System();
};

/// Puts a table of file calls in force for its own life (tests only; main thread only).
class FileCallsScope {
public:
    explicit FileCallsScope(FileCalls calls);
    ~FileCallsScope();
    FileCallsScope(const FileCallsScope&) = delete;
    FileCallsScope& operator=(const FileCallsScope&) = delete;

private:
    FileCalls calls_;
    const FileCalls* previous_;
};

}  // namespace engine
