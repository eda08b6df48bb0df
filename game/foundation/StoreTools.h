// game/foundation/StoreTools.h
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The game's way into the persistent key-value store, with its value encodings: longs as
/// decimal text, bools as the int 1 or 0, int arrays as comma-joined text. A Set changes the
/// store at once; Save writes it to disk. A stored text that does not parse reads as the
/// default, with a warning naming the key, so one bad value cannot fail every boot.
class StoreTools {
public:
    static void SetInt(std::string_view key, int v);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float v);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view v);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetLong(std::string_view key, int64_t v);
    /// 0 for a missing key or a text that is not a decimal.
    static int64_t GetLong(std::string_view key);

    static void SetBool(std::string_view key, bool v);
    /// True only when the stored int is exactly 1 (a stored 2 reads false).
    static bool GetBool(std::string_view key, bool defaultValue);

    static void SetIntArray(std::string_view key, std::span<const int> array);
    /// Nullopt for a missing or empty value, and for a value that does not parse.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key);
    /// Fills the caller's array in place; false (array untouched) for a missing, empty or
    /// unparsable value.
    static bool GetIntArray(std::string_view key, std::span<int> array);

    /// A time stamp: the store's int while it fits in 32 bits (the form older saves hold),
    /// decimal text beyond, so stamps keep working past 2038.
    static void SetTimeStamp(std::string_view key, int64_t v);
    /// Reads either form; the default for a missing key or unparsable text.
    static int64_t GetTimeStamp(std::string_view key, int64_t defaultValue = 0);

    static void Delete(std::string_view key);
    static void Clean();
    /// Writes the store to disk.
    static void Save();
};

}  // namespace game
