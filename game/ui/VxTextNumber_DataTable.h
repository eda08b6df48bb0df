// game/ui/VxTextNumber_DataTable.h
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"

namespace game {

/// A UI text bound to a data-table field by a path ("GameConfig/reward_money"), shown
/// through `format`, optionally passed through an arithmetic `Formula` ("{0}*100") first.
/// It reads the field once, before its first frame.
class VxTextNumber_DataTable : public engine::Text {
    GP_OBJECT(VxTextNumber_DataTable, engine::Text)

public:
    std::string dataPath;
    std::string format = "{0}";
    std::string Formula;  ///< Empty for none.

    void Start() override { ParseData(); }
    void ParseData();

    /// The text of a bound value: numbers go through the formula when there is one; any
    /// other value, a formula that does not evaluate, or a missing field (null) shows as
    /// text. Shared with VxTextNumber_SettingNode.
    static std::string BoundText(const nlohmann::json* value, const std::string& valueText, const std::string& format,
                                 const std::string& formula, const std::string& where);
};

/// The same binding over the persisted setting nodes ("SettingNode_RoadMap/Level").
class VxTextNumber_SettingNode : public engine::Text {
    GP_OBJECT(VxTextNumber_SettingNode, engine::Text)

public:
    std::string dataPath;
    std::string format = "{0}";
    std::string Formula;

    void Start() override { ParseData(); }
    void ParseData();
};

}  // namespace game
