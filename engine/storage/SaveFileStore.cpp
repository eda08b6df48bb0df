/*
 * Keeps an in-memory copy of each save file it has cached and turns those copies to and from
 * tagged JSON. Value lookups and changes go through Cached, which reads the file on first use, so
 * even a lookup can touch the disk. After that, changes stay in memory until StoreCachedFile
 * writes the whole copy. Each copy carries its own flags, so an unreadable file blocks only its
 * own storing.
 */
#include "engine/storage/SaveFileStore.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonStoreFile.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kIntTag = "i";
constexpr const char* kBoolTag = "b";
constexpr const char* kStringTag = "s";
constexpr const char* kIntVectorTag = "iv";
constexpr const char* kIntMapTag = "im";

/// A save file lives directly inside the store's folder; anything that could name a path
/// elsewhere is refused before it reaches the disk.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 makes the NUL part of the searched set; without it the view would end just
    // before it. A NUL inside a name would cut it short once it became a C path.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Each overload takes exactly one alternative of Value, so a bool is tagged as a bool and not as
// an int.
json Encode(const SaveFileStore::Value& value) {
    struct Encoder {
        json operator()(int v) const { return {{kIntTag, v}}; }
        json operator()(bool v) const { return {{kBoolTag, v}}; }
        json operator()(const std::string& v) const { return {{kStringTag, v}}; }
        json operator()(const std::vector<int>& v) const { return {{kIntVectorTag, v}}; }
        json operator()(const std::map<int, int>& v) const {
            // JSON object keys must be text, so a map with int keys becomes an array of pairs: {2:
            // 7} gives [[2, 7]].
            json pairs = json::array();
            for (const auto& [key, mapped] : v) pairs.push_back(json::array({key, mapped}));
            return {{kIntMapTag, std::move(pairs)}};
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<std::vector<int>> DecodeIntVector(const json& raw) {
    if (!raw.is_array()) return std::nullopt;
    std::vector<int> values;
    values.reserve(raw.size());
    for (const json& item : raw) {
        std::optional<int> i = JsonStoreFile::ToInt(item);
        // One bad item refuses the whole array: [1, 2.5] gives nothing, while [] gives an empty
        // vector.
        if (!i) return std::nullopt;
        values.push_back(*i);
    }
    return values;
}

std::optional<std::map<int, int>> DecodeIntMap(const json& raw) {
    if (!raw.is_array()) return std::nullopt;
    std::map<int, int> values;
    for (const json& pair : raw) {
        // The size is checked before pair[0] and pair[1] are read, since the library does not
        // check array indexes there.
        if (!pair.is_array() || pair.size() != 2) return std::nullopt;
        std::optional<int> key = JsonStoreFile::ToInt(pair[0]);
        std::optional<int> mapped = JsonStoreFile::ToInt(pair[1]);
        // A repeated key is never written by us, so it marks a damaged file.
        if (!key || !mapped || !values.emplace(*key, *mapped).second) return std::nullopt;
    }
    return values;
}

// Gives nothing for an unknown tag, a second tag or a value that does not fit its tag; CacheFile
// then rejects the whole file.
std::optional<SaveFileStore::Value> Decode(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto first = entry.begin();
    const std::string& tag = first.key();
    const json& raw = first.value();
    std::optional<SaveFileStore::Value> value;
    if (tag == kIntTag) {
        // in_place_type names the alternative outright, so that no conversion between int and bool
        // can choose another.
        if (auto v = JsonStoreFile::ToInt(raw)) value.emplace(std::in_place_type<int>, *v);
    } else if (tag == kBoolTag) {
        if (raw.is_boolean()) value.emplace(std::in_place_type<bool>, raw.get<bool>());
    } else if (tag == kStringTag) {
        if (raw.is_string()) value.emplace(std::in_place_type<std::string>, raw.get<std::string>());
    } else if (tag == kIntVectorTag) {
        if (auto v = DecodeIntVector(raw)) value.emplace(std::in_place_type<std::vector<int>>, std::move(*v));
    } else if (tag == kIntMapTag) {
        if (auto v = DecodeIntMap(raw)) value.emplace(std::in_place_type<std::map<int, int>>, std::move(*v));
    }
    return value;
}

}  // namespace

bool SaveFileStore::IsFileCached(std::string_view file) const {
    return files_.find(file) != files_.end();
}

// Caching a file again throws away changes not yet stored, along with the copy's flags and
// reported keys, while a rejected name leaves the copies as they were. An unreadable file still
// gets an empty copy, so the game can go on, but its flag later stops StoreCachedFile.
bool SaveFileStore::CacheFile(std::string_view file) {
    if (!IsPlainFileName(file)) {
        Log::Error("SaveFileStore: refused file name '" + std::string(file) +
                   "': a save file is a plain name inside the save folder");
        return false;
    }
    CachedFile cached;
    if (!folder_.empty()) {
        const std::filesystem::path path = folder_ / std::string(file);
        JsonStoreFile::ReadResult read = JsonStoreFile::Read(path);
        cached.unreadable = read.unreadable;
        if (std::optional<json>& document = read.document) {
            if (!document->is_object()) {
                JsonStoreFile::Reject(path, "the document is not a JSON object");
            } else {
                for (const auto& [key, entry] : document->items()) {
                    std::optional<Value> value = Decode(entry);
                    if (!value) {
                        JsonStoreFile::Reject(path, "the entry \"" + key + "\" is not a typed value");
                        // Entries decoded before the bad one go too, so the copy is empty rather
                        // than partial.
                        cached.values.clear();
                        break;
                    }
                    cached.values.emplace(key, std::move(*value));
                }
            }
        }
    }
    files_.insert_or_assign(std::string(file), std::move(cached));
    return true;
}

// The pointer stays good when other files are cached, since map nodes do not move, but caching
// this file again replaces what it points to.
SaveFileStore::CachedFile* SaveFileStore::Cached(std::string_view file) {
    auto it = files_.find(file);
    if (it == files_.end()) {
        if (!CacheFile(file)) return nullptr;
        it = files_.find(file);
    }
    return &it->second;
}

SaveFileStore::FileCopy* SaveFileStore::Copy(std::string_view file) {
    CachedFile* cached = Cached(file);
    return cached ? &cached->values : nullptr;
}

void SaveFileStore::ReportTypeMismatch(std::string_view key, std::string_view file, const Value& stored,
                                       const Value& asked) {
    static constexpr const char* kNames[] = {"an int", "a bool", "a text", "an int array", "an int map"};
    CachedFile* cached = Cached(file);
    // The set lives as long as the copy, so a second report of the same key does nothing until the
    // file is cached again.
    if (!cached || !cached->reported.emplace(key).second) return;
    // Well formed but not what the game keeps there: the game goes on with its default, and
    // the file is kept aside before a store replaces the value for good.
    cached->keepAside = true;
    Log::Warning("Save file '" + (folder_ / std::string(file)).string() + "': \"" + std::string(key) +
                 "\" holds " + kNames[stored.index()] + " where " + kNames[asked.index()] +
                 " is kept; the default is used, and the file is kept aside before the next save");
}

// Null for an absent key and for a rejected name alike, so Load gives its default for both.
const SaveFileStore::Value* SaveFileStore::Find(std::string_view key, std::string_view file) {
    FileCopy* copy = Copy(file);
    if (!copy) return nullptr;
    auto it = copy->find(key);
    return it == copy->end() ? nullptr : &it->second;
}

bool SaveFileStore::Put(std::string_view key, Value value, std::string_view file) {
    FileCopy* copy = Copy(file);
    if (!copy) return false;
    auto it = copy->find(key);
    if (it == copy->end())
        copy->emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return true;
}

bool SaveFileStore::KeyExists(std::string_view key, std::string_view file) {
    return Find(key, file) != nullptr;
}

// Removing a key that is absent also returns true; false is kept for rejected names.
bool SaveFileStore::DeleteKey(std::string_view key, std::string_view file) {
    FileCopy* copy = Copy(file);
    if (!copy) return false;
    auto it = copy->find(key);
    if (it != copy->end()) copy->erase(it);
    return true;
}

// The order of steps matters: the name and the copy are checked before the folder, so a store in
// memory only reports the same mistakes, and the old file is copied aside before Write replaces
// it.
bool SaveFileStore::StoreCachedFile(std::string_view file) {
    if (!IsPlainFileName(file)) {
        Log::Error("SaveFileStore: refused file name '" + std::string(file) +
                   "': a save file is a plain name inside the save folder");
        return false;
    }
    auto it = files_.find(file);
    // Not cached on demand, unlike in the calls that read or change values: an uncached file has
    // no changes to write.
    if (it == files_.end()) {
        Log::Error("SaveFileStore: cannot store '" + std::string(file) + "': it was never cached");
        return false;
    }
    if (folder_.empty()) return true;
    CachedFile& cached = it->second;
    const std::filesystem::path path = folder_ / std::string(file);
    if (cached.unreadable) {
        Log::Error("Save file '" + path.string() +
                   "' was not stored: it could not be read, and storing would replace what it holds");
        return false;
    }
    if (cached.keepAside) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !AtomicFile::KeepCopyAside(path)) {
            Log::Error("Save file '" + path.string() + "' was not stored: its old content could not be kept");
            return false;
        }
        // Skipped when the copy fails, so the next call tries again.
        cached.keepAside = false;
    }
    json document = json::object();
    for (const auto& [key, value] : cached.values) document[key] = Encode(value);
    return JsonStoreFile::Write(path, document);
}

namespace {

struct MainStore {
    SaveFileStore store;
    bool open = false;
};

// A static inside the function is built on first use, so it is ready even for calls made while
// other static objects are set up.
MainStore& MainSlot() {
    static MainStore main;
    return main;
}

}  // namespace

SaveFileStore& SaveFileStore::Main() {
    MainStore& main = MainSlot();
    if (!main.open) {
        Log::Warning("SaveFileStore::Main used before OpenMain: save files are kept in memory only");
        main.open = true;
    }
    return main.store;
}

void SaveFileStore::OpenMain(std::filesystem::path folder) {
    MainStore& main = MainSlot();
    // Assigned into the same object, so references from Main stay valid, but pointers into its old
    // copies do not.
    main.store = SaveFileStore(std::move(folder));
    main.open = true;
}

void SaveFileStore::CloseMain() {
    MainStore& main = MainSlot();
    main.store = SaveFileStore();
    main.open = false;
}

}  // namespace engine
