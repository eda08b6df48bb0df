// game/gameplay/LevelConfigData.cpp
#include "game/gameplay/LevelConfigData.h"

#include "engine/core/FieldCodec.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "game/framework/VxDebug.h"

namespace game {

std::shared_ptr<LevelConfigData> LevelConfigData::Read(const nlohmann::json& document, std::string_view name,
                                                       std::vector<std::string>* errors) {
    auto set = std::make_shared<LevelConfigData>();
    set->name_ = std::string(name);
    // `errors` is optional; the log gets the line either way.
    auto report = [&](const std::string& line) {
        VxDebug::Error(line);
        if (errors) errors->push_back(line);
    };
    // Stays null when the document is no object, lacks the key or holds something other than an
    // array there. It points into `document`, so nothing is copied.
    const nlohmann::json* list = nullptr;
    if (document.is_object()) {
        auto it = document.find("levelData");
        if (it != document.end() && it->is_array()) list = &*it;
    }
    if (!list) {
        report(set->name_ + ": no \"levelData\" array; the set holds no level");
        return set;
    }
    // Both lists get their full size first and share one index. A refused record therefore shifts
    // no later one, and `IsValid` can look up a record's refusal by its position.
    set->levelData.resize(list->size());
    set->refusals_.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        // Each record reads on its own so that a broken member refuses only its level.
        engine::FieldReadContext ctx(set->name_ + " levelData[" + std::to_string(i) + "]");
        engine::FieldCodec<LevelJsonData>::Read(set->levelData[i], (*list)[i], ctx);
        std::vector<std::string> problems = ctx.Errors();
        // The rules are checked only on a record whose members all read; a half-filled one would
        // be judged on values the file never gave.
        if (ctx.Ok()) set->levelData[i].Verify(problems);
        if (problems.empty()) continue;
        std::string line = set->name_ + " level " + std::to_string(i) + " (levelData[" + std::to_string(i) +
                           "]) is refused:";
        // Two problems "a" and "b" end the line as "is refused: a; b".
        for (size_t p = 0; p < problems.size(); ++p) line += (p ? "; " : " ") + problems[p];
        // A non-empty text is itself the mark of a refused record; there is no separate flag.
        set->refusals_[i] = line;
        report(line);
    }
    return set;
}

void LevelConfigData::RegisterLoader() {
    // The static's initializer runs once, on the first call, so later calls register nothing.
    static const bool registered = [] {
        engine::Resources::RegisterLoader(
            std::string(kAssetKind), {".json"}, [](const engine::AssetSource& source) -> std::shared_ptr<engine::Asset> {
                std::string text;
                if (!source.ReadAll(text)) return nullptr;
                // The `false` turns exceptions off: bad JSON comes back as a discarded value,
                // tested next.
                nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
                if (document.is_discarded()) {
                    VxDebug::Error(source.file + ": the level set is not valid JSON");
                    return nullptr;
                }
                // Keeps the part after the last slash. Without a slash `find_last_of` gives
                // `npos`, and adding 1 wraps to 0, which keeps the whole path.
                std::string name = source.path.substr(source.path.find_last_of('/') + 1);
                return Read(document, name);
            });
        return true;
    }();
    (void)registered;
}

// `%` keeps the sign of `index`. In a set of 10, 23 gives record 3 and -3 gives null, but -10
// gives record 0. A refused record is returned like any other, so callers must ask `IsValid`.
const LevelJsonData* LevelConfigData::GetFromIndex(int index) const {
    if (levelData.empty()) return nullptr;
    int i = index % static_cast<int>(levelData.size());
    if (i < 0) return nullptr;
    return &levelData[static_cast<size_t>(i)];
}

int LevelConfigData::DesignId2Index(int id) const {
    auto it = idCache.find(id);
    return it == idCache.end() ? 0 : it->second;
}

// An id the cache lacks maps to index 0 and so gives the first record; null comes back only when
// the index lies outside the list, as in an empty set.
const LevelJsonData* LevelConfigData::GetFromDesignId(int id) const {
    int index = DesignId2Index(id);
    if (index < 0 || static_cast<size_t>(index) >= levelData.size()) return nullptr;
    return &levelData[static_cast<size_t>(index)];
}

const LevelJsonData* LevelConfigData::GetFromUnionKey(std::string_view key) const {
    // The map's `std::less<>` lets a `string_view` be looked up without building a string.
    auto it = UnionKeyCache.find(key);
    if (it == UnionKeyCache.end() || it->second < 0 || static_cast<size_t>(it->second) >= levelData.size())
        return nullptr;
    return &levelData[static_cast<size_t>(it->second)];
}

// Works by address, not by content: a copy of a record gives -1. Pointers from the getters hold
// only while `levelData` is not resized.
int LevelConfigData::IndexOf(const LevelJsonData* record) const {
    if (!record || levelData.empty() || record < levelData.data() || record >= levelData.data() + levelData.size())
        return -1;
    return static_cast<int>(record - levelData.data());
}

bool LevelConfigData::IsValid(const LevelJsonData* record) const {
    int i = IndexOf(record);
    return i >= 0 && static_cast<size_t>(i) < refusals_.size() && refusals_[static_cast<size_t>(i)].empty();
}

// Returns a reference, so the fixed answers are statics that outlive the call. A null or foreign
// record gets its own text, since an empty one would read as valid.
const std::string& LevelConfigData::Refusal(const LevelJsonData* record) const {
    static const std::string none;
    static const std::string foreign = "the record is not of this level set";
    int i = IndexOf(record);
    if (i < 0) return foreign;
    return static_cast<size_t>(i) < refusals_.size() ? refusals_[static_cast<size_t>(i)] : none;
}

// Counts the empty refusals. A set read without a level list has none and gives 0, which
// `InitLoader_GlobalRes::OnLoad` treats as a failure.
int LevelConfigData::ValidCount() const {
    int n = 0;
    for (const std::string& r : refusals_) n += r.empty() ? 1 : 0;
    return n;
}

}  // namespace game
