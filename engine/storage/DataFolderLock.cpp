/*
 * Guards a data folder by holding an flock on its .lock file through one descriptor, fd_, where -1
 * means no lock. Acquire stores the descriptor only once the lock is granted, and a move hands it
 * over and leaves -1 behind. Release leaves .lock on disk: the lock belongs to the open
 * descriptor, so a leftover file does not block the next Acquire.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // Without this test, assigning the object to itself would drop the lock.
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // A lock held before is given up first, so a failed call leaves none held.
    Release();
    const std::filesystem::path file = folder / ".lock";
    // O_NOFOLLOW|O_NONBLOCK: a link or a FIFO planted in the lock's place is refused, not followed.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " +
                std::error_code(errno, std::generic_category()).message();
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so it is kept first.
        const int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK ? "another gridpark is using the data folder " + folder.string()
                                 : "cannot lock the data folder " + folder.string() + ": " +
                                       std::error_code(e, std::generic_category()).message();
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

}  // namespace engine
