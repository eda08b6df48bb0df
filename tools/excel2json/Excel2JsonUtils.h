// tools/excel2json/Excel2JsonUtils.h
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

/// The JSON tree the converter builds: members keep the order of the sheet's columns.
using Excel2JsonTree = nlohmann::ordered_json;

/// A cell that cannot be converted: its text does not parse as its type, or a reference
/// names a member that is not there. The message says what failed, not where.
class Excel2JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The conversion of one spreadsheet cell, given its declared type, key and text, into a JSON
/// value, and the paths of the converter's cache. The ten cell types are "int", "float",
/// "bool", "string" and "ref" and their arrays ("int[]" ...); a type text matched by none of
/// them (letter case counts) stores nothing.
class Excel2JsonUtils {
public:
    /// "<project>/Temp/Excel2Json/".
    static std::string GetClassCacheFolder(const std::filesystem::path& projectFolder);
    /// "<project>/Temp/Excel2Json/ClassCache.json".
    static std::string GetClassCachePath(const std::filesystem::path& projectFolder);

    /// True when the text has a child-class marker: "<", at least one character, ">".
    static bool isIncludeChildClass(std::string_view text);
    /// The text inside the first marker ("Reward" of "items<Reward>"); empty without one.
    static std::string GetChildClass(std::string_view text);
    /// The text with every occurrence of the first marker removed ("items" of "items<Reward>").
    static std::string GetNameExcludeChildClass(std::string_view text);

    /// Converts one cell into `target`: under the key (the child-class marker taken out) when
    /// the key is not empty, `target` then being an object; appended when it is empty, `target`
    /// then being an array. "ref" cells copy a sub-tree of `refCache`. Throws Excel2JsonError.
    static void ParseValue(Excel2JsonTree& target, std::string_view type, std::string_view key,
                           std::string_view value, const Excel2JsonTree& refCache);

    // The per-type conversions; `isArray` reads the text as the type's array form.
    static void ParseInt(Excel2JsonTree& target, std::string_view key, std::string_view value,
                         bool isArray = false);
    /// Keyed: a double; unkeyed and array items: a single-precision number.
    static void ParseFloat(Excel2JsonTree& target, std::string_view key, std::string_view value,
                           bool isArray = false);
    static void ParseBool(Excel2JsonTree& target, std::string_view key, std::string_view value,
                          bool isArray = false);
    static void ParseString(Excel2JsonTree& target, std::string_view key, std::string_view value,
                            bool isArray = false);
    static void ParseRef(Excel2JsonTree& target, std::string_view key, std::string_view value,
                         const Excel2JsonTree& refCache, bool isArray = false);

    /// The node reached from `refCache` by the path in `value`, split at "/" and "\": each part
    /// names a member of the node before it. Throws Excel2JsonError for a missing member.
    static const Excel2JsonTree& ParseRefValue(std::string_view value, const Excel2JsonTree& refCache);

    /// An information line through the game's log.
    static void Log(std::string_view text);
};

}  // namespace game
