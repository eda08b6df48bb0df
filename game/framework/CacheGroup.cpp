/*
 * Keeps a group's values in four typed maps plus an object map, and can mirror the four typed ones
 * to JSON files in one folder. Init settles whether files are used, sets the path and loads an
 * existing folder; Read and Dump rely on that path, so Init has to run first. Setters change
 * memory alone, and Dump carries the changes to disk.
 */
#include "game/framework/CacheGroup.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/format/Format.h"
#include "engine/storage/AtomicFile.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The maps compare with std::less<>, so the search takes the string_view as it is and a
// std::string key is built just for an insertion.
template <class V>
void Put(CacheGroup::Map<V>& map, std::string_view key, V value) {
    auto it = map.find(key);
    if (it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}

// Returns a copy, so the result stays valid when the map changes later. The fallback is converted
// to V on a miss, which turns a string_view default into a std::string.
template <class V, class D>
V Lookup(const CacheGroup::Map<V>& map, std::string_view key, D fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : V(fallback);
}

// One JSON value of a group file as the map's type; nothing when it does not fit.
std::optional<int> AsInt(const nlohmann::json& v) {
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(u);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
        return std::nullopt;
    }
    if (v.is_number_float()) {  // a whole number written with a fraction, such as 4.0
        double d = v.get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. 4.0 gives 4, while 4.5 and 1e10 are refused.
        if (std::isfinite(d) && d == std::trunc(d) && d >= INT_MIN && d <= INT_MAX)
            return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // 1e39 is a finite double but lies beyond FLT_MAX, so it is refused before the narrowing cast.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<bool> AsBool(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

std::optional<std::string> AsString(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

// Reads one group file into `map`. A missing file, an empty one or a JSON null is an
// empty map; text that is not a JSON object of values of the map's type is damaged.
template <class V, class Convert>
void ReadMap(const fs::path& file, CacheGroup::Map<V>& map, Convert convert) {
    map.clear();
    std::optional<std::string> text = engine::AtomicFile::ReadFile(file);
    if (!text) return;
    // With exceptions off, a syntax error gives a discarded value instead of throwing.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Blank text fails to parse too; returning here keeps such a file from being quarantined as
    // damaged.
    if (root.is_discarded() && text->find_first_not_of(" \t\r\n") == std::string::npos) return;
    bool damaged = !root.is_null() && !root.is_object();
    if (root.is_object()) {
        for (auto it = root.begin(); it != root.end() && !damaged; ++it) {
            std::optional<V> value = convert(it.value());
            if (value)
                map.emplace(it.key(), std::move(*value));
            else
                damaged = true;
        }
    }
    // Entries before the bad one are already in the map, so it is emptied again: {"a":1,"b":"x"}
    // read as ints yields no values rather than just "a".
    if (damaged || root.is_discarded()) {
        map.clear();
        engine::AtomicFile::QuarantineDamagedFile(file);
    }
}

template <class V>
bool WriteMap(const fs::path& file, const CacheGroup::Map<V>& map) {
    // Starting from an object rather than the default null makes an empty map come out as "{}".
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : map) root[key] = value;
    return engine::AtomicFile::WriteFileAtomic(file, root.dump(2));
}

// A group's name becomes one folder: it must not reach outside the data folder.
bool IsPlainFolderName(std::string_view name) {
    // "Default" passes; "a/b" and ".." do not. A NUL is refused because it would cut the path
    // short once passed to the system as a C string.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

CacheGroup::CacheGroup(std::string name, bool isDump) : name_(std::move(name)), isDump_(isDump) {}

void CacheGroup::SetInt(std::string_view key, int _data) {
    Put(intData_, key, _data);
}
void CacheGroup::SetBool(std::string_view key, bool _data) {
    Put(boolData_, key, _data);
}
void CacheGroup::SetFloat(std::string_view key, float _data) {
    Put(floatData_, key, _data);
}
void CacheGroup::SetString(std::string_view key, std::string_view _data) {
    Put(stringData_, key, std::string(_data));
}

void CacheGroup::SetObject(std::string_view key, engine::Object* _data) {
    ObjectValue value;
    value.engineObject = _data;
    PutObject(key, std::move(value));
}

// Replaces the whole entry, so the group lets go of a plain object stored there before. An entry
// for an engine object leaves ownedType null, which is how GetObject tells the two kinds apart.
void CacheGroup::PutObject(std::string_view key, ObjectValue value) {
    Put(objData_, key, std::move(value));
}

// An absent key counts as 0. A stored 2147483647 plus 1 becomes -2147483648.
void CacheGroup::AddInt(std::string_view key, int _data) {
    auto it = intData_.find(key);
    if (it == intData_.end()) {
        intData_.emplace(std::string(key), _data);
        return;
    }
    // Wraps like the 32-bit counters it stands for, without undefined overflow.
    it->second = static_cast<int>(static_cast<uint32_t>(it->second) + static_cast<uint32_t>(_data));
}

int CacheGroup::GetInt(std::string_view key, int _default) const {
    return Lookup(intData_, key, _default);
}
bool CacheGroup::GetBool(std::string_view key, bool _default) const {
    return Lookup(boolData_, key, _default);
}
float CacheGroup::GetFloat(std::string_view key, float _default) const {
    return Lookup(floatData_, key, _default);
}
std::string CacheGroup::GetString(std::string_view key, std::string_view _default) const {
    return Lookup(stringData_, key, _default);
}

void CacheGroup::Remove(std::string_view _key) {
    // Generic because the five maps hold different value types. The find is needed since erasing
    // by key would want a std::string, while an iterator does not.
    auto erase = [_key](auto& map) {
        if (auto it = map.find(_key); it != map.end()) map.erase(it);
    };
    erase(intData_);
    erase(boolData_);
    erase(floatData_);
    erase(stringData_);
    erase(objData_);
}

// The files stay as they are until the next Dump; a Read before that brings the old values back.
void CacheGroup::Clear() {
    CreateData();
    objData_.clear();
}

// Leaves objData_ alone, so stored objects survive Init; Clear empties that map itself.
void CacheGroup::CreateData() {
    intData_.clear();
    boolData_.clear();
    floatData_.clear();
    stringData_.clear();
}

void CacheGroup::Init() {
    CreateData();
    if (!isDump_) return;
    const fs::path& dataFolder = engine::Application::persistentDataPath;
    if (dataFolder.empty() || !IsPlainFolderName(name_)) {
        VxDebug::Error(
            "CacheGroup '" + name_ + "': cannot be backed by files (" +
            (dataFolder.empty() ? std::string("no data folder") : std::string("not a folder name")) +
            "); it stays in memory");
        // With the flag off, later calls to Read and Dump return before they use the empty path_.
        isDump_ = false;
        return;
    }
    path_ = engine::Format("{0}/{1}/", dataFolder.string(), name_);
    std::error_code ec;
    if (fs::is_directory(path_, ec)) {
        Read();
        return;
    }
    // A folder that was not there has nothing to read, so the maps stay empty.
    fs::create_directories(path_, ec);
    if (ec) VxDebug::Error("CacheGroup '" + name_ + "': cannot create " + path_ + ": " + ec.message());
}

// Each map is replaced, not merged, so changes made since the last Dump are lost.
void CacheGroup::Read() {
    if (!isDump_) return;
    const fs::path folder(path_);
    ReadMap(folder / "intData", intData_, AsInt);
    ReadMap(folder / "boolData", boolData_, AsBool);
    ReadMap(folder / "floatData", floatData_, AsFloat);
    ReadMap(folder / "stringData", stringData_, AsString);
}

bool CacheGroup::Dump() const {
    if (!isDump_) return false;
    const fs::path folder(path_);
    bool ok = WriteMap(folder / "intData", intData_);
    // The write stands left of && so that it runs even after an earlier failure. A false result
    // can therefore mean that some files are new and others old.
    ok = WriteMap(folder / "boolData", boolData_) && ok;
    ok = WriteMap(folder / "floatData", floatData_) && ok;
    ok = WriteMap(folder / "stringData", stringData_) && ok;
    return ok;
}

}  // namespace game
