// game/foundation/StoreTools.cpp
#include "game/foundation/StoreTools.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/storage/KeyValueStore.h"
#include "game/foundation/FrameworkTools.h"

namespace game {
namespace {

// Typed reads and writes over the engine's one main key-value store, which holds all the state;
// nothing is cached here. Ints, floats and strings pass straight through, while the other types
// are turned into an int or a text on the way in and back on the way out. A text that fails to
// parse goes through WarnUnparsable, and the caller gets a fallback instead of an error. A key has
// to be read with the getter that matches its setter, since the setter alone decides the stored
// form.
engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Main();
}

// The message takes its arguments in the reverse of the parameter order: text 12x with the kind "a
// long" reads "12x" is not a long.
void WarnUnparsable(std::string_view key, std::string_view kind, std::string_view text) {
    Store().ReportUnusableValue(key, engine::Format("\"{0}\" is not {1}", text, kind));
}

}  // namespace

void StoreTools::SetInt(std::string_view key, int v) {
    Store().SetInt(key, v);
}
int StoreTools::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void StoreTools::SetFloat(std::string_view key, float v) {
    Store().SetFloat(key, v);
}
float StoreTools::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void StoreTools::SetString(std::string_view key, std::string_view v) {
    Store().SetString(key, v);
}
std::string StoreTools::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void StoreTools::SetLong(std::string_view key, int64_t v) {
    // The int setter cannot hold a value such as 3000000000, while decimal text covers the full
    // 64-bit range.
    Store().SetString(key, std::to_string(v));
}

int64_t StoreTools::GetLong(std::string_view key) {
    // The "0" fallback parses cleanly, so a missing key gives 0 without a warning. A caller cannot
    // tell it from a stored 0.
    std::string text = Store().GetString(key, "0");
    int64_t v = 0;
    if (!engine::TryParseInt64(text, v)) {
        WarnUnparsable(key, "a long", text);
        return 0;
    }
    return v;
}

void StoreTools::SetBool(std::string_view key, bool v) {
    Store().SetInt(key, v ? 1 : 0);
}

bool StoreTools::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same 1 or 0 encoding as a stored value, so one comparison serves both
    // cases.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StoreTools::SetIntArray(std::string_view key, std::span<const int> array) {
    Store().SetString(key, FrameworkTools::IntArrayToString(array));
}

std::optional<std::vector<int>> StoreTools::GetIntArray(std::string_view key) {
    std::string text = Store().GetString(key, "");
    if (text.empty()) {
        // The game never stores an empty array: an empty text under the key is damage.
        if (Store().HasKey(key)) WarnUnparsable(key, "an int array", text);
        return std::nullopt;
    }
    auto values = FrameworkTools::stringToIntArray(text, ",");
    // The failure is only reported here; the nullopt from the parser is then passed on as it is.
    if (!values) WarnUnparsable(key, "an int array", text);
    return values;
}

bool StoreTools::GetIntArray(std::string_view key, std::span<int> array) {
    std::string text = Store().GetString(key, "");
    if (text.empty()) {
        // A key that was never written is a normal case and stays quiet; only a present but empty
        // text is reported.
        if (Store().HasKey(key)) WarnUnparsable(key, "an int array", text);
        return false;
    }
    if (!FrameworkTools::stringToIntArray(text, array, ",")) {
        WarnUnparsable(key, "an int array", text);
        return false;
    }
    return true;
}

void StoreTools::SetTimeStamp(std::string_view key, int64_t v) {
    // The range check runs in 64 bits before the cast, so nothing is cut off: 2147483647 is stored
    // as an int, 2147483648 as text.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        Store().SetInt(key, static_cast<int>(v));
    else
        Store().SetString(key, std::to_string(v));
}

int64_t StoreTools::GetTimeStamp(std::string_view key, int64_t defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    // Kept as an int while it fits and as text after (SetTimeStamp): read in the form it has,
    // for a read in the other form would count as a value of the wrong type.
    if (Store().HoldsInt(key)) return Store().GetInt(key);
    const std::string text = Store().GetString(key, "");
    int64_t v = 0;
    if (!engine::TryParseInt64(text, v)) {
        // Unlike GetLong, which falls back to a fixed 0, a bad text here gives the caller's own
        // default.
        WarnUnparsable(key, "a time stamp", text);
        return defaultValue;
    }
    return v;
}

void StoreTools::Delete(std::string_view key) {
    Store().DeleteKey(key);
}
void StoreTools::Clean() {
    Store().DeleteAll();
}
void StoreTools::Save() {
    Store().Save();
}

}  // namespace game
