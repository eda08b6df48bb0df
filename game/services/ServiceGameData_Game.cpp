// game/services/ServiceGameData_Game.cpp
#include "game/services/ServiceGameData_Game.h"

#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/DateHelper.h"
#include "game/framework/UITostaManager.h"

namespace game {

// Answers the service layer's questions from the game's own state. Each call reads its source
// afresh and keeps no copy, so a changed counter or flag shows at the next call. Where the day
// helper, the player node, the config table or the toast manager is missing, the answer falls back
// to what the neutral base would give.
int ServiceGameData_Game::LevelProgress() const { return GameDefine::level_progress; }

int ServiceGameData_Game::DayNumber() const {
    return DateHelper::I ? static_cast<int>(DateHelper::I->GetDayNumber()) : 0;
}

std::string ServiceGameData_Game::LevelFormat(int level) const { return GameHelper::LevelFormat(level); }
std::string ServiceGameData_Game::LevelKey() const { return GameHelper::GetLevelKey(); }
int ServiceGameData_Game::Level() const { return GameHelper::GetLevel(); }

int ServiceGameData_Game::LastNormalLevelId() const {
    return LevelSetting::GetInstance()->GetLevelLastId(LevelType::Normal);
}

bool ServiceGameData_Game::IsRemoveAds() const {
    const SettingNode_PlayerSetting* player = GameDataAccess::Player();
    // Without a player node the answer is false, so ads count as not removed.
    return player && player->isRemoveAds;
}

bool ServiceGameData_Game::UseTicket(bool isSave) { return GameHelper::UseTicket(isSave); }

ServiceGameData::AdGates ServiceGameData_Game::GetAdGates() const {
    const data::GameConfig* config = GameDataAccess::Config("ServiceGameData_Game::GetAdGates");
    // The empty braces give the defaults of AdGates: 60, 8 and 5.
    if (!config) return {};
    // Filled by position, so the order here has to match the members of AdGates.
    return {config->interstitial_show_cd, config->first_interstitial_show_level, config->banner_show_level};
}

void ServiceGameData_Game::OnCustomLevelEvent(std::string_view event) { GameHelper::OnCustomLevelEvent(event); }

void ServiceGameData_Game::ShowToast(std::string_view text) {
    if (UITostaManager::instance)
        UITostaManager::instance->ShowToast(std::string(text));
    else
        NeutralServiceGameData::ShowToast(text);
}

}  // namespace game
