// tests/engine/storage/FaultyFileCalls.h
#pragma once
#include <fcntl.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/FileCalls.h"

namespace engine::test {

/// Puts in force the system's file calls, recorded one line each ("write file.json.tmp",
/// "fsync <folder>"), with one kind of call made to fail with an errno, the way the system
/// fails it. Paths in the record are the names passed to open (temporary files by the
/// target's name followed by ".tmp"), so tests can check the order of what reached the disk.
class FaultyFileCalls {
public:
    /// `failCall`: "open", "read", "write", "fsync", "rename", "close", "ftruncate" or ""
    /// (none). `onPath`: only calls on a path that contains this text fail ("=path": on
    /// that path exactly). `afterBytes`:
    /// a failing write first writes this many bytes, as a disk that fills part way.
    FaultyFileCalls(std::string failCall = "", int error = 0, std::string onPath = "", size_t afterBytes = 0)
        : failCall_(std::move(failCall)), error_(error), onPath_(std::move(onPath)), afterBytes_(afterBytes),
          scope_(Make()) {}

    const std::vector<std::string>& record() const { return record_; }
    /// Index of the first record line equal to `line`, or -1.
    int Find(const std::string& line) const {
        for (size_t i = 0; i < record_.size(); ++i)
            if (record_[i] == line) return static_cast<int>(i);
        return -1;
    }

private:
    static std::string Short(std::string path) {
        const size_t slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const size_t temp = name.find(".tmp-");
        if (temp != std::string::npos) name = name.substr(1, temp - 1) + ".tmp";
        return name.empty() ? path : name;
    }
    bool Fails(const std::string& call, const std::string& path) const {
        if (call != failCall_) return false;
        if (!onPath_.empty() && onPath_[0] == '=') return path == onPath_.substr(1);
        return path.find(onPath_) != std::string::npos;
    }
    std::string PathOf(int fd) const {
        auto it = paths_.find(fd);
        return it == paths_.end() ? std::string("?") : it->second;
    }

    FileCalls Make() {
        const FileCalls& sys = FileCalls::System();
        FileCalls calls = sys;
        calls.open = [this, &sys](const char* path, int flags, mode_t mode) {
            record_.push_back("open " + Short(path));
            if (Fails("open", path)) return errno = error_, -1;
            const int fd = sys.open(path, flags, mode);
            if (fd >= 0) paths_[fd] = path;
            return fd;
        };
        calls.read = [this, &sys](int fd, void* buffer, size_t size) -> ssize_t {
            if (Fails("read", PathOf(fd))) return errno = error_, -1;
            return sys.read(fd, buffer, size);
        };
        calls.write = [this, &sys](int fd, const void* buffer, size_t size) -> ssize_t {
            record_.push_back("write " + Short(PathOf(fd)));
            if (Fails("write", PathOf(fd))) {
                if (written_ < afterBytes_) {
                    const size_t part = std::min(size, afterBytes_ - written_);
                    written_ += part;
                    return sys.write(fd, buffer, part);
                }
                return errno = error_, -1;
            }
            return sys.write(fd, buffer, size);
        };
        calls.fsync = [this, &sys](int fd) {
            record_.push_back("fsync " + Short(PathOf(fd)));
            if (Fails("fsync", PathOf(fd))) return errno = error_, -1;
            return sys.fsync(fd);
        };
        calls.ftruncate = [this, &sys](int fd, off_t size) {
            record_.push_back("ftruncate " + Short(PathOf(fd)));
            if (Fails("ftruncate", PathOf(fd))) return errno = error_, -1;
            return sys.ftruncate(fd, size);
        };
        calls.rename = [this, &sys](const char* from, const char* to) {
            record_.push_back("rename " + Short(from) + " " + Short(to));
            if (Fails("rename", from)) return errno = error_, -1;
            return sys.rename(from, to);
        };
        calls.close = [this, &sys](int fd) {
            const std::string path = PathOf(fd);
            record_.push_back("close " + Short(path));
            paths_.erase(fd);
            const int result = sys.close(fd);
            if (Fails("close", path)) return errno = error_, -1;
            return result;
        };
        return calls;
    }

    std::string failCall_;
    int error_;
    std::string onPath_;
    size_t afterBytes_;
    size_t written_ = 0;
    std::vector<std::string> record_;
    std::map<int, std::string> paths_;
    FileCallsScope scope_;
};

}  // namespace engine::test
