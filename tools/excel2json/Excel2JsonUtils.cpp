// tools/excel2json/Excel2JsonUtils.cpp
#include "tools/excel2json/Excel2JsonUtils.h"

#include <vector>

#include "engine/format/Parse.h"
#include "game/foundation/FrameworkTools.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

/// Where the first marker lies: its "<" and its ">" (npos when there is none). The marker is
/// the first "<" followed by at least one character and then the nearest ">".
std::pair<size_t, size_t> FindMarker(std::string_view text) {
    // The search for ">" starts two past the "<", which forces at least one character between
    // them. In "a<b>" the pair is 1 and 3. In "<>a>" the ">" at 1 is passed over and the marker
    // runs to 3, with ">a" inside.
    const size_t open = text.find('<');
    if (open == std::string_view::npos || open + 2 > text.size()) return {std::string_view::npos, 0};
    const size_t close = text.find('>', open + 2);
    if (close == std::string_view::npos) return {std::string_view::npos, 0};
    return {open, close};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// Stores a converted value under the key, or appends it when the key is empty.
void Store(Excel2JsonTree& target, std::string_view key, Excel2JsonTree value) {
    // A null target takes its shape from the first value stored: an append makes it an array, a
    // key makes it an object. After that the two cannot be mixed, and the checks report this as an
    // Excel2JsonError. Storing under a key that is already there replaces its value.
    if (key.empty()) {
        if (!target.is_null() && !target.is_array())
            throw Excel2JsonError("a cell without a key needs an array to append to");
        target.push_back(std::move(value));
        return;
    }
    if (!target.is_null() && !target.is_object())
        throw Excel2JsonError("a cell with the key " + Quoted(key) + " needs an object to store into");
    target[std::string(key)] = std::move(value);
}

int ToInt(std::string_view text) {
    int v = 0;
    if (!engine::TryParseInt(text, v)) throw Excel2JsonError(Quoted(text) + " is not a 32-bit integer");
    return v;
}

double ToDouble(std::string_view text) {
    double v = 0;
    if (!engine::TryParseDouble(text, v)) throw Excel2JsonError(Quoted(text) + " is not a number");
    return v;
}

float ToFloat(std::string_view text) {
    float v = 0;
    if (!engine::TryParseFloat(text, v))
        throw Excel2JsonError(Quoted(text) + " is not a single-precision number");
    return v;
}

bool ToBool(std::string_view text) {
    bool v = false;
    if (!engine::TryParseBool(text, v)) throw Excel2JsonError(Quoted(text) + " is not true or false");
    return v;
}

/// The items of an array cell: split at "," when it holds one, else the text alone, or none
/// when it is empty.
std::vector<std::string_view> Items(std::string_view value) {
    // The items are views into the caller's text, so that text must outlive them.
    if (value.find(',') != std::string_view::npos) return FrameworkTools::Split(value, ",");
    if (value.empty()) return {};
    return {value};
}

/// The first item `parses` refuses, for the message of an array that did not convert.
template <class Parses>
[[noreturn]] void ThrowFirstBadItem(std::string_view value, Parses parses, const char* what) {
    // The list converters report only that the list failed, so the items are tried again one by
    // one to find the culprit: for "1,x,3" read as integers the message names "x". Empty items are
    // skipped here, and when no item is singled out the throw below names the whole cell. That
    // last throw also keeps the promise never to return.
    for (std::string_view item : Items(value))
        if (!item.empty() && !parses(item))
            throw Excel2JsonError("the item " + Quoted(item) + " of " + Quoted(value) + " is not " + what);
    throw Excel2JsonError(Quoted(value) + " is not a list of " + what);
}

}  // namespace

std::string Excel2JsonUtils::GetClassCacheFolder(const std::filesystem::path& projectFolder) {
    // The empty last component makes the folder end in a separator, which GetClassCachePath relies
    // on when it appends the file name as plain text.
    return (projectFolder / "Temp" / "Excel2Json" / "").string();
}

std::string Excel2JsonUtils::GetClassCachePath(const std::filesystem::path& projectFolder) {
    return GetClassCacheFolder(projectFolder) + "ClassCache.json";
}

bool Excel2JsonUtils::isIncludeChildClass(std::string_view text) {
    return FindMarker(text).first != std::string_view::npos;
}

std::string Excel2JsonUtils::GetChildClass(std::string_view text) {
    auto [open, close] = FindMarker(text);
    if (open == std::string_view::npos) return {};
    // The brackets are left out, so "items<Item>" gives "Item".
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string Excel2JsonUtils::GetNameExcludeChildClass(std::string_view text) {
    auto [open, close] = FindMarker(text);
    if (open == std::string_view::npos) return std::string(text);
    // The exact text of the first marker is what gets removed, at each place it occurs; a
    // different marker stays. In "a<X>b<X>c<Y>" the marker is "<X>", the pieces "a", "b" and
    // "c<Y>" are kept, and the result is "abc<Y>". A marker has at least three characters, so each
    // pass moves forward.
    const std::string_view marker = text.substr(open, close - open + 1);
    std::string out;
    for (size_t at = 0;;) {
        const size_t next = text.find(marker, at);
        if (next == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, next - at));
        at = next + marker.size();
    }
}

void Excel2JsonUtils::ParseValue(Excel2JsonTree& target, std::string_view type, std::string_view key,
                                 std::string_view value, const Excel2JsonTree& refCache) {
    std::string name(key);
    // An empty key tells Store to append, so it is passed on as it is. A key that is nothing but a
    // marker, such as "<X>", becomes empty here and therefore appends as well.
    if (!key.empty() && isIncludeChildClass(key)) name = GetNameExcludeChildClass(key);
    // The type must match exactly, case and spaces included. A type outside this chain leaves the
    // target untouched.
    if (type == "int")
        ParseInt(target, name, value);
    else if (type == "float")
        ParseFloat(target, name, value);
    else if (type == "bool")
        ParseBool(target, name, value);
    else if (type == "string")
        ParseString(target, name, value);
    else if (type == "ref")
        ParseRef(target, name, value, refCache);
    else if (type == "int[]")
        ParseInt(target, name, value, true);
    else if (type == "float[]")
        ParseFloat(target, name, value, true);
    else if (type == "bool[]")
        ParseBool(target, name, value, true);
    else if (type == "string[]")
        ParseString(target, name, value, true);
    else if (type == "ref[]")
        ParseRef(target, name, value, refCache, true);
}

void Excel2JsonUtils::ParseInt(Excel2JsonTree& target, std::string_view key, std::string_view value,
                               bool isArray) {
    if (!isArray) return Store(target, key, ToInt(value));
    // The array is built completely before Store is called, so a bad item throws with the target
    // unchanged. An empty cell still stores an empty array rather than leaving the key out.
    Excel2JsonTree array = Excel2JsonTree::array();
    if (value.find(',') != std::string_view::npos) {
        auto values = FrameworkTools::stringToIntArray(value, ",");
        if (!values)
            ThrowFirstBadItem(
                value,
                [](std::string_view s) {
                    int v;
                    return engine::TryParseInt(s, v);
                },
                "a 32-bit integer");
        for (int v : *values) array.push_back(v);
    } else if (!value.empty()) {
        array.push_back(ToInt(value));
    }
    Store(target, key, std::move(array));
}

void Excel2JsonUtils::ParseFloat(Excel2JsonTree& target, std::string_view key, std::string_view value,
                                 bool isArray) {
    if (!isArray) {
        // A keyed value keeps double precision; an appended one is read as a single.
        if (key.empty()) return Store(target, key, static_cast<double>(ToFloat(value)));
        // A keyed 0.1 is therefore stored as 0.1, while an appended one becomes
        // 0.10000000149011612, the nearest single widened to a double.
        return Store(target, key, ToDouble(value));
    }
    Excel2JsonTree array = Excel2JsonTree::array();
    if (value.find(',') != std::string_view::npos) {
        std::vector<float> values;
        if (!FrameworkTools::stringToFloatArray(value, values, ","))
            ThrowFirstBadItem(
                value,
                [](std::string_view s) {
                    float v;
                    return engine::TryParseFloat(s, v);
                },
                "a single-precision number");
        // List items are read as singles whether or not there is a key, so they carry the same
        // rounding as an appended value.
        for (float v : values) array.push_back(static_cast<double>(v));
    } else if (!value.empty()) {
        array.push_back(static_cast<double>(ToFloat(value)));
    }
    Store(target, key, std::move(array));
}

void Excel2JsonUtils::ParseBool(Excel2JsonTree& target, std::string_view key, std::string_view value,
                                bool isArray) {
    if (!isArray) return Store(target, key, ToBool(value));
    Excel2JsonTree array = Excel2JsonTree::array();
    if (value.find(',') != std::string_view::npos) {
        // As with the numbers, one bad item fails the whole list, and the helper then looks for it
        // to name it in the message.
        auto values = FrameworkTools::stringToBoolArray(value, ",");
        if (!values)
            ThrowFirstBadItem(
                value,
                [](std::string_view s) {
                    bool v;
                    return engine::TryParseBool(s, v);
                },
                "true or false");
        for (bool v : *values) array.push_back(v);
    } else if (!value.empty()) {
        array.push_back(ToBool(value));
    }
    Store(target, key, std::move(array));
}

void Excel2JsonUtils::ParseString(Excel2JsonTree& target, std::string_view key, std::string_view value,
                                  bool isArray) {
    if (!isArray) return Store(target, key, std::string(value));
    Excel2JsonTree array = Excel2JsonTree::array();
    // There is no escape for a comma, so an item cannot contain one: "a,b" is two strings. The
    // single form above keeps its commas.
    for (std::string_view item : Items(value)) array.push_back(std::string(item));
    Store(target, key, std::move(array));
}

void Excel2JsonUtils::ParseRef(Excel2JsonTree& target, std::string_view key, std::string_view value,
                               const Excel2JsonTree& refCache, bool isArray) {
    // Store takes its value by copy, so the target gets its own subtree and later changes to the
    // reference document do not reach it.
    if (!isArray) return Store(target, key, ParseRefValue(value, refCache));
    Excel2JsonTree array = Excel2JsonTree::array();
    // One path that does not resolve throws before Store runs, so no partial list is left in the
    // target.
    for (std::string_view item : Items(value)) array.push_back(ParseRefValue(item, refCache));
    Store(target, key, std::move(array));
}

// Walks down from the root of refCache, one member name per part of the path. The result refers
// into refCache itself, so it holds only while that tree is alive and unchanged; ParseRef copies
// it at once.
const Excel2JsonTree& Excel2JsonUtils::ParseRefValue(std::string_view value, const Excel2JsonTree& refCache) {
    const Excel2JsonTree* node = &refCache;
    std::string walked;
    for (std::string_view part : FrameworkTools::Split(value, "/\\")) {
        // Only objects can be entered. A path that tries to go on through an array, a number or a
        // text stops here, before the lookup by name.
        if (!node->is_object()) {
            throw Excel2JsonError("the reference " + Quoted(value) + " goes past " +
                                  (walked.empty() ? std::string("the reference document") : Quoted(walked)) +
                                  ", which has no members");
        }
        auto it = node->find(std::string(part));
        if (it == node->end()) {
            throw Excel2JsonError("the reference " + Quoted(value) + " names " + Quoted(part) + ", which " +
                                  (walked.empty() ? std::string("the reference document") : Quoted(walked)) +
                                  " does not hold");
        }
        node = &*it;
        // This prefix serves only the messages. With the parts "a" and "b", a missing "b" is
        // reported as not held by "a", while a missing "a" is blamed on the reference document,
        // since the prefix is still empty.
        if (!walked.empty()) walked += '/';
        walked.append(part);
    }
    return *node;
}

void Excel2JsonUtils::Log(std::string_view text) {
    VxDebug::Info(text);
}

}  // namespace game
