/*
 * Keeps typed values in a map that is filled once from a JSON file and written back whole by Save.
 * The typed getters go through Find, which reports a value of another type; the setters go through
 * Set. Two flags guard the old file: unreadable_ makes Save refuse, and keepAsideBeforeSave_ makes
 * it copy the file aside first. One process-wide store is replaced in place by OpenMain and
 * CloseMain.
 */
#include "engine/storage/KeyValueStore.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <system_error>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonStoreFile.h"

namespace engine {
namespace {

using nlohmann::json;

// These tags are part of the file format: Load rejects a whole file over an entry whose tag it
// does not know.
constexpr const char* kIntTag = "i";
constexpr const char* kFloatTag = "f";
constexpr const char* kStringTag = "s";

// JSON has no number for NaN or the infinities, and the library would write null, which
// DecodeFloat refuses; one such value would then cost the whole file at the next Load. Finite
// floats widen to double without loss.
json EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const json& value) {
    if (value.is_number()) {
        const double d = value.get<double>();
        // A double beyond float's range, such as 1e39, must not reach the cast, whose result would
        // be undefined.
        if (std::fabs(d) > FLT_MAX) return std::nullopt;
        return static_cast<float>(d);
    }
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

const char* KeyValueStore::TypeName(const Value& value) {
    // The order must match the alternatives of Value, since index() picks the name.
    static constexpr const char* kNames[] = {"an int", "a float", "a text"};
    return kNames[value.index()];
}

// Null means absent or of another type, and the getters answer both with the default; only the
// second is reported. The pointer leads into values_, so it is good only until the entry is
// changed or removed.
template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* typed = std::get_if<T>(&it->second);
    if (!typed) ReportTypeMismatch(it->first, TypeName(it->second), TypeName(Value(T{})));
    return typed;
}

void KeyValueStore::ReportTypeMismatch(const std::string& key, const char* stored, const char* asked) const {
    // The value is well formed but not what the game keeps there: the game goes on with its
    // default, and the file is kept aside before a save replaces the value for good.
    ReportUnusableValue(key, std::string("it holds ") + stored + " where " + asked + " is kept");
}

void KeyValueStore::ReportUnusableValue(std::string_view key, std::string_view why) const {
    // emplace inserts nothing for a key already in the set, so repeated reads log once.
    if (!reported_.emplace(key).second) return;
    keepAsideBeforeSave_ = true;
    Log::Warning("Store file '" + file_.string() + "': \"" + std::string(key) + "\" cannot be used (" +
                 std::string(why) + "); the default is used, and the file is kept aside before the next save");
}

// keepAsideBeforeSave_ stays set even when the bad value is replaced here, because the file on
// disk still holds the old one.
void KeyValueStore::Set(std::string_view key, Value value) {
    // A new value may have problems of its own: they are reported afresh.
    if (auto reported = reported_.find(key); reported != reported_.end()) reported_.erase(reported);
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool KeyValueStore::HoldsInt(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
}

bool KeyValueStore::Save() const {
    if (file_.empty()) return true;
    // Only Load sets this flag, so the refusal lasts until the store is opened again.
    if (unreadable_) {
        Log::Error("Store file '" + file_.string() +
                   "' was not saved: it could not be read, and saving would replace what it holds");
        return false;
    }
    if (keepAsideBeforeSave_) {
        std::error_code ec;
        // symlink_status looks at the path itself, so even a dangling link counts as present.
        if (std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
            if (!AtomicFile::KeepCopyAside(file_)) {
                Log::Error("Store file '" + file_.string() + "' was not saved: its old content could not be kept");
                return false;
            }
        }
        // A failed copy returns before this line, so the next Save tries it again.
        keepAsideBeforeSave_ = false;
    }
    json document = json::object();
    for (const auto& [key, value] : values_) {
        json entry = json::object();
        if (const int* i = std::get_if<int>(&value))
            entry[kIntTag] = *i;
        else if (const float* f = std::get_if<float>(&value))
            entry[kFloatTag] = EncodeFloat(*f);
        else
            entry[kStringTag] = std::get<std::string>(value);
        document[key] = std::move(entry);
    }
    return JsonStoreFile::Write(file_, document);
}

void KeyValueStore::Load() {
    JsonStoreFile::ReadResult read = JsonStoreFile::Read(file_);
    unreadable_ = read.unreadable;
    std::optional<json>& document = read.document;
    if (!document) return;
    if (!document->is_object()) return JsonStoreFile::Reject(file_, "the document is not a JSON object");

    // Entries gather in a local map and reach values_ only when all are good: with two good
    // entries and a bad third, the store stays empty instead of half filled.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, entry] : document->items()) {
        std::optional<Value> value;
        // Exactly one tag is allowed: {"i": 5} passes, {"i": 5, "f": 1} does not.
        if (entry.is_object() && entry.size() == 1) {
            const auto first = entry.begin();
            const std::string& tag = first.key();
            const nlohmann::json& raw = first.value();
            if (tag == kIntTag) {
                if (auto i = JsonStoreFile::ToInt(raw)) value = *i;
            } else if (tag == kFloatTag) {
                if (auto f = DecodeFloat(raw)) value = *f;
            } else if (tag == kStringTag && raw.is_string()) {
                value = raw.get<std::string>();
            }
        }
        if (!value) return JsonStoreFile::Reject(file_, "the entry \"" + key + "\" is not a typed value");
        values.emplace(key, std::move(*value));
    }
    values_ = std::move(values);
}

namespace {

struct MainStore {
    KeyValueStore store;
    bool open = false;
};

MainStore& MainSlot() {
    static MainStore main;
    return main;
}

}  // namespace

KeyValueStore& KeyValueStore::Main() {
    MainStore& main = MainSlot();
    if (!main.open) {
        Log::Warning("KeyValueStore::Main used before OpenMain: values are kept in memory only");
        // Marking it open here keeps the warning to one.
        main.open = true;
    }
    return main.store;
}

void KeyValueStore::OpenMain(std::filesystem::path file) {
    MainStore& main = MainSlot();
    // The new store is assigned into the same object, which keeps references from Main valid; its
    // values, flags and reported keys all replace the old ones.
    main.store = KeyValueStore(std::move(file));
    main.open = true;
}

void KeyValueStore::CloseMain() {
    MainStore& main = MainSlot();
    main.store = KeyValueStore();
    main.open = false;
}

}  // namespace engine
