// game/gameplay/LevelConfigData.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Asset.h"
#include "game/gameplay/LevelJsonData.h"
#include "game/data/ILevelDesignIndex.h"

namespace game {

/// One level set ("All_Level_Config"): its records addressed by list index. Every record is
/// checked when the set is read; a record that breaks the rules stays in its place (the
/// order tables address records by index) but is refused: `IsValid` is false and `Refusal`
/// names the level and the broken rules.
class LevelConfigData : public engine::Asset, public ILevelDesignIndex {
public:
    static constexpr std::string_view kAssetKind = "LevelConfigData";

    std::vector<LevelJsonData> levelData;
    std::map<int, int> idCache;  ///< Design id to list index; left empty.
    std::map<std::string, int, std::less<>> UnionKeyCache;  ///< Key to list index; left empty.

    /// Reads a set from its JSON document. `name` names the set in messages. A document
    /// without a "levelData" array gives an empty set and an error line in `errors`; a
    /// record whose members do not fit is kept as refused, like one that breaks a rule.
    static std::shared_ptr<LevelConfigData> Read(const nlohmann::json& document, std::string_view name,
                                                 std::vector<std::string>* errors = nullptr);
    /// Makes ".json" files loadable as this asset kind (engine::Resources::Load<LevelConfigData>);
    /// idempotent.
    static void RegisterLoader();

    /// The record at design index mod the set's size; null for an empty set or a negative result.
    const LevelJsonData* GetFromIndex(int index) const;
    /// The index `idCache` holds for the id, or 0.
    int DesignId2Index(int id) const override;
    const LevelJsonData* GetFromDesignId(int id) const;
    /// Null when the key is not cached.
    const LevelJsonData* GetFromUnionKey(std::string_view key) const;
    /// Leaves both maps empty.
    void InitIdCache() {}

    /// The list index of a record of this set, or -1.
    int IndexOf(const LevelJsonData* record) const;
    /// False for a record refused when the set was read (or one not of this set).
    bool IsValid(const LevelJsonData* record) const;
    /// Why the record was refused: "All_Level_Config level 12 (levelData[12]) is refused: ...";
    /// empty for a valid record.
    const std::string& Refusal(const LevelJsonData* record) const;
    int ValidCount() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string> refusals_;  ///< One per record; empty when valid.
};

}  // namespace game
