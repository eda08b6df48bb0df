/*
 * Turns the outcome of a file read into what a store needs: a parsed document, nothing, or a mark
 * that the file must not be replaced. Damaged files and text that does not parse both go through
 * Reject, which the stores also call when a parsed document has the wrong shape. Write is the way
 * back, and ToInt checks the integers inside a document.
 */
#include "engine/storage/JsonStoreFile.h"

#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

JsonStoreFile::ReadResult JsonStoreFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    AtomicFile::ReadResult file = AtomicFile::Read(path);
    switch (file.status) {
        case AtomicFile::ReadStatus::Absent: return result;
        case AtomicFile::ReadStatus::Unreadable:
            // The data may be whole behind a permission or a passing disk fault: keep it where
            // it is, and let no save replace it.
            Log::Error("Store file '" + path.string() + "' cannot be read: " + file.problem +
                       "; it is left as it is and will not be overwritten");
            result.unreadable = true;
            return result;
        case AtomicFile::ReadStatus::Damaged: Reject(path, file.problem); return result;
        case AtomicFile::ReadStatus::Ok: break;
    }
    // With exceptions off, bad text gives a discarded value instead of a throw; an empty file ends
    // up there too.
    nlohmann::json document = nlohmann::json::parse(file.bytes, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Reject(path, "not valid JSON (damaged or truncated)");
        return result;
    }
    // The text null parses as well, so callers still have to check the document's type.
    result.document = std::move(document);
    return result;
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
    // The parser keeps non-negative integers as unsigned, and is_number_integer is true for them
    // too, so this test comes first. Read as signed, 18446744073709551615 would wrap to -1 and
    // pass the range check; here it exceeds 2147483647 and gives nothing.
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
    // Fractions end here, even 1.0, which the parser keeps as a float.
    return std::nullopt;
}

}  // namespace engine
