/*
 * Fills the reward panel of a finished city. SetUp collects the item slots among the children,
 * inactive ones included, and SetInfo writes the city name and gives each slot an item or hides
 * it.
 */
#include "game/meta/UI_CityBuildReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "game/data/BuildingInfo.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UI_CityBuildReward, "UI_CityBuildReward", "UI_CityBuildReward") {
    t.Field("Animation", &UI_CityBuildReward::Animation).Field("Text_CityName", &UI_CityBuildReward::Text_CityName);
}

void UI_CityBuildReward::Awake() { SetUp(); }

void UI_CityBuildReward::SetUp() {
    // SetUp can run from SetInfo and again from Awake; without the clear the slots would be listed
    // twice.
    itemInfo.clear();
    for (UIPropItemInfo* slot : gameObject()->GetComponentsInChildren<UIPropItemInfo>(true)) itemInfo.emplace_back(slot);
}

void UI_CityBuildReward::SetInfo(const data::BuildingInfo& row) {
    if (itemInfo.empty()) SetUp();  // filled before the panel was ever shown
    if (Text_CityName) Text_CityName->set_text(row.name);
    const size_t items = std::min(row.prop_id.size(), row.prop_count.size());
    if (items > itemInfo.size())
        VxDebug::Error(engine::Format("UI_CityBuildReward: \"{0}\" pays {1} items, {2} slots show them", row.name,
                                      static_cast<int>(items), static_cast<int>(itemInfo.size())));
    // Runs over the slots, not the items, so slots left from an earlier city are hidden: with two
    // items and four slots, 0 and 1 show, 2 and 3 do not.
    for (size_t i = 0; i < itemInfo.size(); ++i) {
        UIPropItemInfo* slot = itemInfo[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < items);
        if (i < items) slot->SetPropInfo(row.prop_id[i], row.prop_count[i]);
    }
}

}  // namespace game
