// engine/storage/DataFolderLock.h
#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// An advisory lock on a data folder, held while the object lives, so that two processes
/// never write one player's progress side by side (the last writer would win and the
/// other's levels would be lost). It is a lock on the file ".lock" in the folder; the
/// system releases it when the process ends, however it ends.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock without waiting. False, with `error` saying why, when another
    /// process holds it or the lock file cannot be made.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine
