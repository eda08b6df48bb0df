// tests/engine/storage/FileSizeLimit.h
#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace engine::test {

/// Lowers this process's file size limit while it lives, so that a write past the limit
/// fails part way as on a full disk (root ignores permissions, not this limit).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // fail with EFBIG instead of being killed
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t savedHandler_{};
};

}  // namespace engine::test
