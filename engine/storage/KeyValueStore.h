// engine/storage/KeyValueStore.h
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A persistent store of small values (int, float, text) by key. Memory and disk are
/// apart: a Set changes memory at once, the file is read once when the store is opened
/// and changes only on Save. A key holds one typed value; setting another type replaces
/// it, and reading it as another type gives the default.
///
/// File format: a JSON object of typed entries, {"Money": {"i": 10}, "Name": {"s": "x"},
/// "Volume": {"f": 0.5}}; a float that is not finite is kept as "NaN", "Infinity" or
/// "-Infinity". A damaged file is moved aside, logged and read as empty. A file the system
/// refuses to read is logged and left alone, and Save then refuses to replace it. A value
/// read as another type than it holds is logged once, and the file is kept aside (as a
/// damaged one) before the next Save replaces it.
class KeyValueStore {
public:
    /// A store kept in memory only: Save has no file to write.
    KeyValueStore() = default;
    /// Opens the store kept in the file (absent: empty); the file is written only by Save.
    explicit KeyValueStore(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    /// True when the key holds an int. Asks nothing of the value, so a key that holds another
    /// type is not reported: for values kept in more than one form.
    bool HoldsInt(std::string_view key) const;
    /// Tells the store that the value under the key is there but cannot be used (a text
    /// that does not parse): logged once per key, and the file is kept aside before the
    /// next Save replaces the value.
    void ReportUnusableValue(std::string_view key, std::string_view why) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every value to the file atomically. False (logged as an error) when the
    /// write failed or the file could not be read when opened; the file then keeps its
    /// previous content. A store without a file has nothing to write and returns true.
    bool Save() const;

    /// The store's file; empty for a store kept in memory only.
    const std::filesystem::path& File() const { return file_; }

    /// The process-wide store. Used before OpenMain it is a store in memory only, and a
    /// warning says so once. The reference stays valid across OpenMain and CloseMain.
    static KeyValueStore& Main();
    /// Makes the process-wide store the one kept in the file (values set before are dropped).
    static void OpenMain(std::filesystem::path file);
    /// Empties the process-wide store and forgets its file; for tests.
    static void CloseMain();

private:
    using Value = std::variant<int, float, std::string>;

    static const char* TypeName(const Value& value);
    template <class T>
    const T* Find(std::string_view key) const;
    void ReportTypeMismatch(const std::string& key, const char* stored, const char* asked) const;
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool unreadable_ = false;                   ///< Opening could not read the file.
    mutable bool keepAsideBeforeSave_ = false;  ///< A value was read as another type.
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
