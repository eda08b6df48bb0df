// game/data/GameDataAccess.cpp
#include "game/data/GameDataAccess.h"

#include "engine/storage/SaveFileStore.h"
#include "game/data/DataTables.h"
#include "game/data/GlobalSetting.h"
#include "game/data/PropItemIcon.h"
#include "game/framework/VxDebug.h"

namespace game {

// Gives the player-state rules one place to reach table records and setting nodes, with table
// misses logged under the caller's name. Config and PropItemIconTexture ask the DataTables
// singleton, Player hands out the registry's pointer as it stands, and IsGoldenActive chooses
// between the registry and the save file.
const data::GameConfig* GameDataAccess::Config(const char* caller) {
    const data::GameConfig* config = data::DataTables::GetInstance()->Get<data::GameConfig>();
    if (!config) VxDebug::Error(std::string(caller) + ": the GameConfig table is not loaded");
    return config;
}

std::string GameDataAccess::PropItemIconTexture(PropItemID type, const char* caller) {
    // The enum's number is used as the row position, so the table's row order must follow
    // PropItemID.
    const auto* row = data::DataTables::GetInstance()->GetFromArray<data::PropItemIcon>(static_cast<int>(type));
    if (!row) {
        VxDebug::Error(std::string(caller) + ": no PropItemIcon row for item type " +
                       std::to_string(static_cast<int>(type)));
        return {};
    }
    return row->texture;
}

SettingNode_PlayerSetting* GameDataAccess::Player() { return GlobalSetting::PlayerSetting; }

bool GameDataAccess::IsGoldenActive() {
    static constexpr std::string_view kRoadMap = "SettingNode_RoadMap";
    // The lookup gives text, so only the exact spelling "True" counts as owned.
    if (GlobalSetting::I && GlobalSetting::I->Find(kRoadMap))
        return GlobalSetting::I->GetFieldByPath("SettingNode_RoadMap/isGoldenActive") == "True";
    // Before the road-map node is registered its stored flag is the truth.
    return engine::SaveFileStore::Main().Load<bool>(std::string(kRoadMap) + "_isGoldenActive", false,
                                                     std::string(GlobalSetting::kSharedFile) + ".es");
}

}  // namespace game
