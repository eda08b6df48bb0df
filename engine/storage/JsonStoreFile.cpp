#include "engine/storage/JsonStoreFile.h"

#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

std::optional<nlohmann::json> JsonStoreFile::Read(const std::filesystem::path& path) {
    std::optional<std::string> bytes = AtomicFile::ReadFile(path);
    if (!bytes) {
        std::error_code ec;
        // Absent is the normal first run; present but unreadable is kept aside so that the
        // next save cannot replace data that might still be recovered.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
            Reject(path, "the file cannot be read");
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Reject(path, "not valid JSON (damaged or truncated)");
        return std::nullopt;
    }
    return document;
}

void JsonStoreFile::Reject(const std::filesystem::path& path, std::string_view reason) {
    Log::Warning("Damaged store file '" + path.string() + "': " + std::string(reason) +
                 "; reading it as empty");
    AtomicFile::QuarantineDamagedFile(path);
}

bool JsonStoreFile::Write(const std::filesystem::path& path, const nlohmann::json& document) {
    // Invalid UTF-8 in a text value becomes U+FFFD rather than failing every later save.
    const std::string bytes = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return AtomicFile::WriteFileAtomic(path, bytes);
}

std::optional<int> JsonStoreFile::ToInt(const nlohmann::json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < kMin || i > kMax) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace engine
