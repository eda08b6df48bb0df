// tests/game/UiWorld.h
// The framework booted on the shipped content for the widget and effect tests: the window
// manager, the effect pool, the caches, the data tables, a player node, the countdown
// ticker and a scripted wall clock. Frames run at 1/60 s of game time.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTables.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/TimerCountdown.h"
#include "game/framework/CacheManager.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/UIManager.h"

namespace game::uitest {

constexpr double kNow = 1767225600;  // 2026-01-01 00:00 UTC

class UiWorld : public ::testing::Test {
protected:
    UiWorld() : scoped_(clock) {}

    void SetUp() override {
        engine::Application::contentPath = GRIDPARK_CONTENT_DIR;
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        engine::RenderContent::Install();
        store_ = std::filesystem::temp_directory_path() /
                 ("gp-ui-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        engine::KeyValueStore::OpenMain(store_);
        rt = std::make_unique<engine::Runtime>();
        ASSERT_TRUE(data::DataTables::GetInstance()->Load()) << "the shipped tables";
        GameDefine::ResetToStart();
        GameDefine::MaxPowerArray = {5, 8};
        engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
        UIManager::instance->scaleFactor = 1;  // S; tests that need another set it
        GlobalSetting::PlayerSetting = &player;
        ticker = engine::GameObject::Create("Ticker")->AddComponent<TimerCountdown>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The item atlas in the texture cache as the boot keeps it: a loaded asset.
        if (CacheGroup* textures = CacheManager::Texture())
            textures->SetObject(std::string(GameHelper::kAtlasPropItem),
                                std::static_pointer_cast<engine::Asset>(
                                    engine::Resources::Load<engine::SpriteAtlas>(GameHelper::kAtlasPropItem)));
    }
    void TearDown() override {
        GlobalSetting::PlayerSetting = nullptr;
        rt.reset();
        TimerCountdown::I = nullptr;
        engine::KeyValueStore::CloseMain();
        std::error_code ec;
        std::filesystem::remove(store_, ec);
    }

    /// A copy of a shipped template under the test canvas.
    engine::GameObject* Spawn(const std::string& path) {
        auto t = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(t) << path;
        return t ? t->Instantiate(canvas->transform()) : nullptr;
    }
    template <class T>
    T* SpawnAs(const std::string& path) {
        engine::GameObject* go = Spawn(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// Preloads `count` copies of an effect into the pool and waits for them.
    void CacheEffect(const std::string& path, int count) {
        UIEffectManager::I->CacheUIEffect(path, count);
        Frames(3);
        ASSERT_GE(UIEffectManager::I->effectPool.FreeCount(path), count) << path;
    }
    /// Frames of 1/60 s (game and real time).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(1.0f / 60, real_ += 1.0 / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    /// The key-value store's file.
    const std::filesystem::path& storeFile() const { return store_; }

    engine::CapturingLogSink log;  // first: outlives the runtime
    engine::ScriptedClock clock{kNow};
    std::unique_ptr<engine::Runtime> rt;
    SettingNode_PlayerSetting player;
    TimerCountdown* ticker = nullptr;
    engine::GameObject* canvas = nullptr;

private:
    engine::ScopedClock scoped_;
    std::filesystem::path store_;
    double real_ = 0;
};

}  // namespace game::uitest
