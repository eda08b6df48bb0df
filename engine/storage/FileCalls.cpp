/*
 * Keeps one process-wide pointer to the table of file calls in force. It starts at the plain
 * system calls; a FileCallsScope points it at its own table and puts the earlier one back when it
 * ends, so nested scopes must end in reverse order.
 */
#include "engine/storage/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Returned by reference, so that a scope can assign the pointer itself.
const FileCalls*& Active() {
    static const FileCalls* active = &FileCalls::System();
    return active;
}

}  // namespace

const FileCalls& FileCalls::System() {
    // Entries are matched to fields by position; fsync and close share a signature, so swapping
    // them would still compile.
    static const FileCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); },
        [](int fd, void* buffer, size_t size, off_t offset) { return ::pread(fd, buffer, size, offset); },
        [](int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd, struct stat* info) { return ::fstat(fd, info); },
        [](int fd, off_t size) { return ::ftruncate(fd, size); },
        [](const char* from, const char* to) { return std::rename(from, to); },
        [](int fd) { return ::close(fd); },
    };
    return calls;
}

const FileCalls& FileCalls::Current() {
    return *Active();
}

FileCallsScope::FileCallsScope(FileCalls calls) : calls_(std::move(calls)), previous_(Active()) {
    Active() = &calls_;
}

FileCallsScope::~FileCallsScope() {
    Active() = previous_;
}

}  // namespace engine
