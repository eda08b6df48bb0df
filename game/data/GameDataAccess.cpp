// game/data/GameDataAccess.cpp
#include "game/data/GameDataAccess.h"

#include "game/data/DataTables.h"
#include "game/data/PropItemIcon.h"
#include "game/framework/VxDebug.h"

namespace game {

const data::GameConfig* GameDataAccess::Config(const char* caller) {
    const data::GameConfig* config = data::DataTables::GetInstance()->Get<data::GameConfig>();
    if (!config) VxDebug::Error(std::string(caller) + ": the GameConfig table is not loaded");
    return config;
}

std::string GameDataAccess::PropItemIconTexture(PropItemID type, const char* caller) {
    const auto* row = data::DataTables::GetInstance()->GetFromArray<data::PropItemIcon>(static_cast<int>(type));
    if (!row) {
        VxDebug::Error(std::string(caller) + ": no PropItemIcon row for item type " +
                       std::to_string(static_cast<int>(type)));
        return {};
    }
    return row->texture;
}

}  // namespace game
