/*
 * Brings up the game's saved state and services in one Logic call, after Begin has started the
 * internet check. Saved data and level state come first, then ads, sound, vibration, the setting
 * nodes and red points, and last the energy countdown. The step ends or fails within that same
 * call.
 */
#include "game/gameplay/InitLoader_GameInit.h"

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/RedPointManager.h"
#include "game/data/SettingNode_Building.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/ScreenShoter.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "game/services/InternetCheck.h"
#include "game/services/PellAdHelper.h"

namespace game {

void InitLoader_GameInit::Begin() {
    engine::Log::Info(engine::Format("Y:{0} M:{1}  D:{2}", TimeTools::Year(), TimeTools::Month(), TimeTools::Day()));
    InternetCheck::GetInstance()->Init();
}

void InitLoader_GameInit::Logic() {
    // Tested before anything else because InitPower dereferences the ticker near the end; failing
    // here leaves no half-done setup.
    if (!TimerCountdown::I) {
        Fail("there is no countdown ticker for the energy countdown");
        return;
    }
    // Must precede the vibration line below, which copies the saved switch out of GameHelper.
    GameHelper::ReadData();
    LevelSetting::GetInstance()->Init();
    // Screenshots are named after the level label of the level type being played.
    ScreenShoter::LevelLabel = &GameHelper::LevelFormat;
    PellAdHelper::Init();
    // Sound and haptics are optional: without them their switches are skipped and the boot goes
    // on, unlike a missing ticker or tuning table.
    if (SoundHelper* sound = SoundHelper::I.get()) {
        sound->MusicChange(GameDefine::isMusicOn);
        sound->SoundChange(GameDefine::isSoundOn);
    }
    // The saved vibration switch reaches the haptics controller, which starts with it on.
    if (VibrationController* haptics = VibrationController::instance.get()) haptics->vibrate = GameHelper::vibrate;
    InitGlobalSetting();
    RedPointManager::GetInstance()->Init();
    // The caps come from the tuning table, so the countdown's catch-up runs under them.
    if (!GameHelper::InitPower(*TimerCountdown::I)) {
        Fail("the energy caps could not be set: the tuning table GameConfig is missing");
        return;
    }
    End();
}

// Creates the global settings and initialises them before adding the nodes. The player node is
// also kept in the static PlayerSetting, so other code can reach it without a lookup.
void InitLoader_GameInit::InitGlobalSetting() {
    GlobalSetting* setting = GlobalSetting::Create();
    setting->Init();
    GlobalSetting::PlayerSetting = setting->Add<SettingNode_PlayerSetting>(true);
    setting->Add<SettingNode_Shop>(false);
    setting->Add<SettingNode_HeadInfo>(true);
    setting->Add<SettingNode_Building>(true);
    setting->Add<SettingNode_LuckyWheel>(true);
    setting->Add<SettingNode_WinStreak>(true);
    setting->Add<SettingNode_RoadMap>(true);
}

}  // namespace game
