// engine/storage/AtomicFile.h
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes for the stores.
class AtomicFile {
public:
    /// The file's bytes; nothing when it is absent or cannot be read (the latter is logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    /// Replaces the file's content so that a crash at any moment leaves either the old or
    /// the new content: writes a temporary file in the same folder, syncs it, renames it over
    /// the target and syncs the folder. Creates missing parent folders. On failure logs an
    /// error, removes the temporary file, leaves the old file as it was and returns false;
    /// when only the last folder sync fails, the new content is in place but not known to be
    /// durable, and that is reported as a failure too. A process killed mid-write can leave
    /// its hidden temporary file (".<name>.tmp-XXXXXX") behind; the target is never touched.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    /// Moves a damaged file aside as "<name>.damaged-<unix seconds>" (with "-1", "-2", ...
    /// when that name is taken) and logs a warning naming both. Returns the new path, or
    /// nothing (logged as an error) when the file could not be moved.
    static std::optional<std::filesystem::path> QuarantineDamagedFile(const std::filesystem::path& path);
};

}  // namespace engine
