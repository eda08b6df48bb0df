// tools/excel2json/ClassCache.h
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/excel2json/Excel2JsonUtils.h"
#include "tools/excel2json/SheetConverter.h"

namespace game {

/// The converter's record of the tables it has made, in the project's
/// "Temp/Excel2Json/ClassCache.json": per table, whether it is an array of records or one
/// record, and each member's key, name, type and child class, for tools that write the
/// record types.
class ClassCache {
public:
    /// Reads the cache of a project (empty when there is none yet). Throws Excel2JsonError
    /// when the file is there but is not a JSON object.
    static ClassCache Read(const std::filesystem::path& projectFolder);

    /// Replaces the entry of one table.
    void Set(const std::string& table, bool isArray, const std::vector<SheetColumn>& columns);
    const Excel2JsonTree& tables() const { return tables_; }
    /// Writes the cache back atomically; false (logged) when it could not be written.
    bool Write() const;

private:
    std::filesystem::path path_;
    Excel2JsonTree tables_ = Excel2JsonTree::object();
};

}  // namespace game
