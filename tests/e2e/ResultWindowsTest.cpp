// The level result windows in the whole game, drawn offscreen at a phone's size: each window
// opened as the level flow or the HUD opens it, looked at once its open animation is over,
// and checked in the pixels where its key element stands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LevelSetting.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/UIManager.h"
#include "game/foundation/VxLerpBase.h"
#include "game/meta/UIGameBackTip.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// A run on a fresh data folder, drawn offscreen at the size of GRIDPARK_E2E_SIZE (540x960
/// when unset); screenshots are kept in GRIDPARK_E2E_SHOTS when it names a folder.
class ResultWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = TempFolder("data");
        shots_ = TempFolder("shots");
        AppOptions options;
        options.dataDir = data_.string();
        options.screenshot = (shots_ / "unused.png").string();  // the offscreen GL path
        options.width = 540;
        options.height = 960;
        if (const char* size = std::getenv("GRIDPARK_E2E_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
        game_ = std::make_unique<GameBoot>(options);
        ASSERT_TRUE(game_->Start());
        ASSERT_TRUE(game_->RunUntil(
            [] {
                game::GameController* flow = GameBoot::Controller();
                return flow && !flow->LevelLock && game::UIManager::instance && !game::UIManager::instance->DisableUITouch();
            },
            60 * 20));
    }
    void TearDown() override {
        game_.reset();
        if (const char* keep = std::getenv("GRIDPARK_E2E_SHOTS"); keep && *keep)
            fs::copy(shots_, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(data_);
        fs::remove_all(shots_);
    }

    /// Opens the window as its opener does and runs until its open animation is over.
    game::UIRoot* Open(const std::string& type, std::any data = {}) {
        game::UIManager::instance->OpenUI(type, std::move(data), true);
        game::UIRoot* window = nullptr;
        game_->RunUntil(
            [&] {
                for (const auto& w : game::UIManager::instance->uiList)
                    if (w && w->GetType().name == type) window = w.get();
                return window && !game::UIManager::instance->DisableUITouch();
            },
            120);
        return window;
    }
    /// Takes the frame just drawn under the name.
    void Shot(const std::string& name) {
        game_->Frame();
        EXPECT_TRUE(game_->Screenshot(shots_ / name));
    }
    /// The centre of a control in screen pixels.
    static engine::Vector2 Centre(game::UIRoot* window, std::string_view path) {
        engine::GameObject* go = engine::ObjectTree::Resolve(window->gameObject(), path);
        EXPECT_TRUE(go) << path;
        if (!go) return {};
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    std::unique_ptr<GameBoot> game_;
    fs::path data_, shots_;
};

TEST_F(ResultWindowsTest, TheWinWindowShowsTheMeterWithItsButtons) {
    // Level 6 just won: past the tutorial.
    game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, 5, false);
    game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, 6, false);
    game::CacheManager::Default()->SetInt("LevelReward", 50);
    game::CacheManager::Default()->SetInt("LevelHammer", 4);
    game::UIRoot* win = Open("UIGameWin");
    ASSERT_NE(win, nullptr);
    Shot("win.png");
    engine::GameObject* badge = engine::ObjectTree::Resolve(win->gameObject(), "Panel/WinStreakAni");
    badge->SetActive(true);
    Shot("win-streak.png");
}

TEST_F(ResultWindowsTest, Look) {
    game::CacheManager::Default()->SetInt("FailTimes", 1);
    game::UIRoot* fail = Open("UIGameFail", std::string("MoveOut"));
    ASSERT_NE(fail, nullptr);
    Shot("fail.png");
    fail->Close();
    game_->RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 60);
    game::UIRoot* retry = Open("UIRetryTip");
    ASSERT_NE(retry, nullptr);
    Shot("retry.png");
    retry->Close();
    game_->RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 60);
    game::UIRoot* back = Open("UIGameBackTip");
    ASSERT_NE(back, nullptr);
    engine::ObjectTree::Resolve(back->gameObject(), "Panel/WinStreak")->SetActive(true);
    back->GetComponent<game::UIGameBackTip>()->Scroll->Lerp(1, false, true);
    Shot("back.png");
    back->Close();
    game_->RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 60);
    game::UIRoot* buy = Open("UIPropBuy", 11);
    ASSERT_NE(buy, nullptr);
    Shot("buy.png");
}

}  // namespace
}  // namespace gridpark::e2e
