// engine/storage/JsonStoreFile.h
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// The disk side shared by the stores: one JSON document per file, written atomically;
/// a file that cannot be used is moved aside rather than lost or overwritten.
class JsonStoreFile {
public:
    struct ReadResult {
        /// The parsed document; nothing when the file is absent or could not be used.
        std::optional<nlohmann::json> document;
        /// The file is there but the system refused to read it (logged). It was left in
        /// place, and the store must not replace it with what it holds in memory.
        bool unreadable = false;
    };

    /// Reads the file. A file that is damaged (not JSON, not a regular file, too large) has
    /// been moved aside and logged; an unreadable one is logged and left where it is.
    static ReadResult Read(const std::filesystem::path& path);

    /// For a document that parsed but does not have the store's shape: logs why and moves
    /// the file aside, so the store can start empty without overwriting it.
    static void Reject(const std::filesystem::path& path, std::string_view reason);

    /// Writes the document atomically; false (logged) when the write failed.
    static bool Write(const std::filesystem::path& path, const nlohmann::json& document);

    /// A JSON integer that fits a 32-bit int; nothing for any other value.
    static std::optional<int> ToInt(const nlohmann::json& value);
};

}  // namespace engine
