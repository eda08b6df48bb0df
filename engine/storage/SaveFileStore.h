// engine/storage/SaveFileStore.h
#pragma once
#include <concepts>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The value types a save file keeps.
template <class T>
concept SaveFileValue = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, std::string> ||
    std::same_as<T, std::vector<int>> || std::same_as<T, std::map<int, int>>;

/// Typed values under string keys in named files inside one folder. A file is read into
/// an in-memory copy once; Load and Save work on that copy, and only StoreCachedFile
/// writes it back (atomically). A file name is a plain name inside the folder: one that is
/// empty, ".", "..", absolute or holds a path separator is rejected with an error.
///
/// File format: a JSON object with a type tag per value: {"Coins": {"i": 5},
/// "Music": {"b": true}, "Name": {"s": "x"}, "Slots": {"iv": [1, 2]},
/// "Levels": {"im": [[-1, 3], [4, 0]]}} (a map as [key, value] pairs, keys ascending).
/// A damaged file is moved aside, logged and read as empty. A file the system refuses to
/// read is logged and left alone, and StoreCachedFile then refuses to replace it. A value
/// loaded as another type than it holds is logged once, and the file is kept aside (as a
/// damaged one) before the next StoreCachedFile replaces it.
class SaveFileStore {
public:
    using Value = std::variant<int, bool, std::string, std::vector<int>, std::map<int, int>>;

    /// A store kept in memory only: StoreCachedFile has no folder to write to.
    SaveFileStore() = default;
    explicit SaveFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// True when the file's in-memory copy exists.
    bool IsFileCached(std::string_view file) const;
    /// Reads the file from disk into its in-memory copy, replacing a copy held before; an
    /// absent or damaged file gives an empty copy. False only for a rejected file name.
    bool CacheFile(std::string_view file);

    /// The value under the key in the file's copy (cached first when needed); the default
    /// when the key is absent, holds another type, or the file name is rejected.
    template <SaveFileValue T>
    T Load(std::string_view key, const T& defaultValue, std::string_view file) {
        const Value* value = Find(key, file);
        if (!value) return defaultValue;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        ReportTypeMismatch(key, file, *value, Value(std::in_place_type<T>));
        return defaultValue;
    }
    /// Sets the value in the file's copy only (cached first, so the file's other keys are
    /// kept). False for a rejected file name.
    template <SaveFileValue T>
    bool Save(std::string_view key, T value, std::string_view file) {
        return Put(key, Value(std::in_place_type<T>, std::move(value)), file);
    }

    bool KeyExists(std::string_view key, std::string_view file);
    /// Removes the key from the file's copy. False for a rejected file name.
    bool DeleteKey(std::string_view key, std::string_view file);

    /// Writes the file's copy to disk atomically. False (logged as an error) for a rejected
    /// name, a file that was never cached, a file that could not be read when it was
    /// cached, or a failed write (the old file is then kept).
    /// A store without a folder has nothing to write and returns true for a cached file.
    bool StoreCachedFile(std::string_view file);

    /// The store's folder; empty for a store kept in memory only.
    const std::filesystem::path& Folder() const { return folder_; }

    /// The process-wide store. Used before OpenMain it is a store in memory only, and a
    /// warning says so once. The reference stays valid across OpenMain and CloseMain.
    static SaveFileStore& Main();
    /// Makes the process-wide store the one kept in the folder (copies held before are dropped).
    static void OpenMain(std::filesystem::path folder);
    /// Empties the process-wide store and forgets its folder; for tests.
    static void CloseMain();

private:
    using FileCopy = std::map<std::string, Value, std::less<>>;
    struct CachedFile {
        FileCopy values;
        bool unreadable = false;  ///< Caching could not read the file: it must not be replaced.
        bool keepAside = false;   ///< A value was loaded as another type: keep the old file.
        std::set<std::string, std::less<>> reported;
    };

    /// The file's copy, cached first when needed; null for a rejected file name.
    CachedFile* Cached(std::string_view file);
    FileCopy* Copy(std::string_view file);
    const Value* Find(std::string_view key, std::string_view file);
    bool Put(std::string_view key, Value value, std::string_view file);
    void ReportTypeMismatch(std::string_view key, std::string_view file, const Value& stored, const Value& asked);

    std::filesystem::path folder_;
    std::map<std::string, CachedFile, std::less<>> files_;
};

}  // namespace engine
