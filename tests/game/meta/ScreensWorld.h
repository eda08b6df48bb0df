// tests/game/meta/ScreensWorld.h
// The UI world with the progress nodes as the boot registers them (player, shop, win streak,
// road map) in a save folder of the test's own, and a kill that forgets memory and boots
// the nodes again from disk.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/framework/CacheManager.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {

class ScreensWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("gp-screens-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::KeyValueStore::CloseMain();
        engine::KeyValueStore::OpenMain(folder_ / "prefs.json");
        engine::SaveFileStore::OpenMain(folder_);
        if (CacheGroup* textures = CacheManager::Texture())
            textures->SetObject(std::string(GameHelper::kAtlasBox),
                                std::static_pointer_cast<engine::Asset>(
                                    engine::Resources::Load<engine::SpriteAtlas>(GameHelper::kAtlasBox)));
        BootNodes();
    }
    void TearDown() override {
        GlobalSetting::I.reset();
        LevelSetting::I.reset();
        engine::SaveFileStore::CloseMain();
        UiWorld::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void BootNodes() {
        GameDefine::ResetToStart();
        GameHelper::ReadData();
        LevelSetting::I.reset();
        LevelSetting::GetInstance()->Init();
        GlobalSetting::I.reset();
        GlobalSetting* setting = GlobalSetting::GetInstance();
        GlobalSetting::PlayerSetting = setting->Add<SettingNode_PlayerSetting>(true);
        shop = setting->Add<SettingNode_Shop>(false);
        streak = setting->Add<SettingNode_WinStreak>(true);
        road = setting->Add<SettingNode_RoadMap>(true);
    }
    /// The app killed and started again: both stores read from disk, the nodes booted anew.
    void Kill() {
        UIManager::instance->Clear();  // the windows die with the app
        Frames(1);
        GlobalSetting::PlayerSetting = nullptr;
        GlobalSetting::I.reset();
        engine::KeyValueStore::CloseMain();
        engine::KeyValueStore::OpenMain(folder_ / "prefs.json");
        engine::SaveFileStore::OpenMain(folder_);
        BootNodes();
    }

    SettingNode_Shop* shop = nullptr;
    SettingNode_WinStreak* streak = nullptr;
    SettingNode_RoadMap* road = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace game::uitest
