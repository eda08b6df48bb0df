// engine/storage/AtomicFile.h
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads, crash-safe whole-file writes and line appends for the stores and the
/// logs kept in the data folder. Every system call goes through FileCalls.
class AtomicFile {
public:
    /// Anything larger than this is not a file we wrote: it is read as damaged.
    static constexpr std::size_t kMaxReadBytes = 8u * 1024 * 1024;

    enum class ReadStatus {
        Ok,          ///< `bytes` holds the content.
        Absent,      ///< No file there: a first run.
        Unreadable,  ///< The file is there but the system refused it (EACCES, EIO, a folder).
        Damaged,     ///< Not a regular file (a FIFO, a device) or larger than the limit.
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Absent;
        std::string bytes;
        std::string problem;  ///< Why the file was unreadable or damaged.
    };

    /// Reads a regular file whole. Never blocks on a FIFO or a device, and never reads more
    /// than `maxBytes`. Logs nothing: the caller decides what the status means.
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);

    /// The file's bytes; nothing when it is absent or cannot be used (the latter is logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    /// Replaces the file's content so that a crash at any moment leaves either the old or
    /// the new content: writes a temporary file in the same folder, syncs it, renames it over
    /// the target and syncs the folder. Creates missing parent folders. On failure logs an
    /// error, removes the temporary file, leaves the old file as it was and returns false;
    /// when only the last folder sync fails, the new content is in place but not known to be
    /// durable, and that is reported as a failure too. A process killed mid-write can leave
    /// its hidden temporary file (".<name>.tmp-XXXXXX") behind; the target is never touched.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    /// Appends one line (a newline is added) to a log file, creating it and its folder.
    /// A line cut short by a failed write is cut off again, and a line left unfinished by
    /// an earlier run is ended first, so every line in the file is whole. Once the file
    /// holds `rotateBytes` or more it is renamed to "<name>.1" (replacing the older one)
    /// and a new file is begun. False (logged) when the line could not be written.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line, std::size_t rotateBytes);

    /// Moves a damaged file aside as "<name>.damaged-<unix seconds>" (with "-1", "-2", ...
    /// when that name is taken) and logs a warning naming both. Returns the new path, or
    /// nothing (logged as an error) when the file could not be moved.
    static std::optional<std::filesystem::path> QuarantineDamagedFile(const std::filesystem::path& path);

    /// Keeps the file's present content under the damaged name as well, leaving the file
    /// where it is; used before a write replaces a file whose content could not all be
    /// understood. Returns the copy's path, or nothing (logged) when it could not be made.
    static std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path);

    /// Removes the temporary files that writes killed half-way left in the folder and in
    /// its sub-folders (a level deep). Only safe while no other process writes there.
    /// Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    /// True for a name WriteFileAtomic gives its temporary files.
    static bool IsTemporaryName(std::string_view name);
};

}  // namespace engine
