// tools/excel2json/ClassCache.cpp
#include "tools/excel2json/ClassCache.h"

#include "engine/storage/AtomicFile.h"

namespace game {

// Loads, updates and saves a JSON file that holds one entry per table. Read starts from an empty
// object when the file is absent, but throws on any other read failure or a root that is not an
// object, so an unreadable file does not pass for an empty cache. Set changes memory only; nothing
// reaches the disk until Write, which uses the path Read stored.
ClassCache ClassCache::Read(const std::filesystem::path& projectFolder) {
    ClassCache cache;
    cache.path_ = Excel2JsonUtils::GetClassCachePath(projectFolder);
    auto read = engine::AtomicFile::Read(cache.path_);
    if (read.status == engine::AtomicFile::ReadStatus::Absent) return cache;
    if (read.status != engine::AtomicFile::ReadStatus::Ok)
        throw Excel2JsonError(cache.path_.string() + ": cannot read the class cache: " + read.problem);
    // The last argument turns parse exceptions off, so malformed text gives a discarded value,
    // which the object check below rejects.
    Excel2JsonTree tree = Excel2JsonTree::parse(read.bytes, nullptr, false);
    if (!tree.is_object())
        throw Excel2JsonError(cache.path_.string() +
                              ": the class cache is not a JSON object; move it away to begin a new one");
    cache.tables_ = std::move(tree);
    return cache;
}

void ClassCache::Set(const std::string& table, bool isArray, const std::vector<SheetColumn>& columns) {
    Excel2JsonTree fields = Excel2JsonTree::array();
    for (const SheetColumn& c : columns) {
        if (!c.known) continue;
        Excel2JsonTree field = {{"key", c.key}, {"name", c.name}, {"type", c.type}};
        if (!c.childClass.empty()) field["childClass"] = c.childClass;
        fields.push_back(std::move(field));
    }
    // The whole entry is assigned, so members of columns since removed do not linger.
    tables_[table] = {{"isArray", isArray}, {"fields", std::move(fields)}};
}

bool ClassCache::Write() const {
    return engine::AtomicFile::WriteFileAtomic(path_, tables_.dump(2) + "\n");
}

}  // namespace game
