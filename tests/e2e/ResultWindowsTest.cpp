// The level result windows in the whole game, drawn offscreen at a phone's size: each window
// opened as the level flow or the HUD opens it, answered by taps on its buttons, and checked
// in the pixels where its key element stands; the win's coins seen flying to the coin bar.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/UIManager.h"
#include "game/services/PellAdHelper.h"
#include "game/ui/MoneyBar.h"
#include "game/ui/UICoinFly.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// A box on the screen in pixels, y up from the bottom-left.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// A run on a fresh data folder past the tutorial, drawn offscreen at the size of
/// GRIDPARK_E2E_SIZE (540x960 when unset); screenshots are kept in GRIDPARK_E2E_SHOTS when it
/// names a folder.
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
        // Level 6 just won, 7 next: past the tutorial.
        game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, 5, false);
        game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, 6, false);
    }
    void TearDown() override {
        game_.reset();
        if (const char* keep = std::getenv("GRIDPARK_E2E_SHOTS"); keep && *keep)
            fs::copy(shots_, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(data_);
        fs::remove_all(shots_);
    }

    static game::UIRoot* OpenWindow(const std::string& type) {
        for (const auto& w : game::UIManager::instance->uiList)
            if (w && w->GetType().name == type) return w.get();
        return nullptr;
    }
    /// Runs until the window of the type is open and its open animation over.
    game::UIRoot* WaitOpen(const std::string& type) {
        game_->RunUntil([&] { return OpenWindow(type) && !game::UIManager::instance->DisableUITouch(); }, 120);
        return OpenWindow(type);
    }
    /// Opens the window as its opener does, then waits for it.
    game::UIRoot* Open(const std::string& type, std::any data = {}) {
        game::UIManager::instance->OpenUI(type, std::move(data), true);
        return WaitOpen(type);
    }
    /// Runs until no window is open or closing.
    void AllClosed() {
        game_->RunUntil(
            [] {
                return game::UIManager::instance->uiList.empty() &&
                       game::UIManager::instance->canvas->transform()->childCount() == 0;
            },
            120);
    }
    /// Draws a frame and keeps it under the name.
    void Shot(const std::string& name) {
        game_->Frame();
        EXPECT_TRUE(game_->Screenshot(shots_ / name));
    }
    /// A control's box on the screen.
    static Box BoxOf(game::UIRoot* window, std::string_view path) {
        engine::GameObject* go = window ? engine::ObjectTree::Resolve(window->gameObject(), path) : nullptr;
        EXPECT_TRUE(go) << path;
        if (!go) return {};
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return {static_cast<int>(c[0].x), static_cast<int>(c[0].y), static_cast<int>(c[2].x), static_cast<int>(c[2].y)};
    }
    /// Pixels of the last frame inside the box within `tolerance` of the colour.
    static int Count(Box b, std::uint32_t rgb, int tolerance = 24) {
        const int r = static_cast<int>(rgb >> 16 & 0xFF), g = static_cast<int>(rgb >> 8 & 0xFF), bl = static_cast<int>(rgb & 0xFF);
        int n = 0;
        for (int y = std::max(b.y0, 0); y < std::min(b.y1, engine::Screen::height); ++y)
            for (int x = std::max(b.x0, 0); x < std::min(b.x1, engine::Screen::width); ++x) {
                const auto p = GameBoot::Pixel(x, y);
                n += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - bl) <= tolerance;
            }
        return n;
    }
    static int Area(Box b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

    std::unique_ptr<GameBoot> game_;
    fs::path data_, shots_;
};

TEST_F(ResultWindowsTest, TheWinShowsTheMeterWithItsButtonsAndItsCoinsFlyToTheBarAtFullSize) {
    // The coin bar where the lobby holds it, under the windows.
    auto* canvas = GameBoot::Find<engine::Canvas>("GameUI");
    ASSERT_TRUE(canvas);
    engine::GameObject* barObject = engine::Resources::Load<engine::Template>("UI/Widget/MoneyBar")->Instantiate(canvas->transform());
    auto* barRect = dynamic_cast<engine::RectTransform*>(barObject->transform());
    barRect->Set({0, 1}, {0, 1}, {200, -160}, {330, 96}, {0.5f, 0.5f});
    auto* bar = barObject->GetComponent<game::MoneyBar>();

    game::CacheManager::Default()->SetInt("LevelReward", 50);
    game::CacheManager::Default()->SetInt("LevelHammer", 4);
    game_->Frame();
    game::UIRoot* win = Open("UIGameWin");
    ASSERT_NE(win, nullptr);
    Shot("win.png");
    // The meter's face (its gold x5 zone at the top), the video button with the amount, and
    // the plain continue.
    const Box face = BoxOf(win, "Panel/MoneyMuti/Gauge/Face");
    EXPECT_GT(Count({face.x0 + (face.x1 - face.x0) / 3, face.y0, face.x1 - (face.x1 - face.x0) / 3, face.y1}, 0xFFD45A, 40),
              Area(face) / 30)
        << "the x5 zone";
    const Box video = BoxOf(win, "Panel/MoneyMuti/Btn_MutiReward");
    EXPECT_GT(Count(video, 0x00875F, 12), Area(video) / 2) << "the video button";
    EXPECT_GT(Count(BoxOf(win, "Panel/MoneyMuti/Btn_MutiReward/MoneyText"), 0xFFFFFF, 40), 20) << "its amount";
    const Box next = BoxOf(win, "Panel/Btn_Normal");
    EXPECT_GT(Count(next, 0x6B7A99, 12), Area(next) / 2) << "the continue";

    game::PellAdHelper::AdTime = game::PellAdHelper::Now();  // an interstitial's cool-down runs: none covers the flight
    ASSERT_TRUE(game_->TapButton("Panel/Btn_Normal"));
    // Mid-flight: every coin is drawn at the icon size of the layout, 96 of 1080 units.
    game::UICoinFly* fly = nullptr;
    game_->RunUntil(
        [&] {
            for (auto& n : game::UIEffectManager::I->effectPool.usingData[game::MoneyBar::kCoinFlyPath])
                if (n && n->isLive) fly = dynamic_cast<game::UICoinFly*>(n.get());
            return fly != nullptr;
        },
        60);
    ASSERT_TRUE(fly) << "the coins fly";
    for (int i = 0; i < 24; ++i) game_->Frame();
    Shot("win-coins-flying.png");
    const float unit = static_cast<float>(engine::Screen::width) / 1080;
    for (const auto& trail : fly->trails) {
        engine::GameObject* icon = engine::ObjectTree::Resolve(trail->gameObject(), "Icon");
        ASSERT_TRUE(icon);
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(icon->transform())->GetWorldCorners(c);
        EXPECT_GE(c[2].x - c[0].x, 96 * unit - 1) << "a coin on the screen, in pixels";
    }
    game_->RunUntil([&] { return !fly->isLive; }, 240);
    for (int i = 0; i < 40; ++i) game_->Frame();
    EXPECT_EQ(bar->money->text(), game::GameHelper::NumberFormatByFlag(static_cast<float>(game::GameDefine::money), "0.##"))
        << "the bar counted up to the coins";
}

TEST_F(ResultWindowsTest, FailRetryLeaveAndPropWindowsShowTheirKeyElements) {
    // The fail window: the keep-playing button with its cost.
    game::CacheManager::Default()->SetInt("FailTimes", 1);
    game::UIRoot* fail = Open("UIGameFail", std::string("MoveOut"));
    ASSERT_NE(fail, nullptr);
    Shot("fail.png");
    const Box keep = BoxOf(fail, "Panel/Btn_KeepPlaying");
    EXPECT_GT(Count(keep, 0x00875F, 12), Area(keep) / 3);
    EXPECT_GT(Count(BoxOf(fail, "Panel/Btn_KeepPlaying/KeepPlayingCost"), 0xFFFFFF, 40), 20) << "300 drawn";
    EXPECT_GT(Count(BoxOf(fail, "Panel/Title"), 0xC7531A, 40), 20) << "Out Of Moves! drawn";

    // Giving up: the retry prompt names the level.
    ASSERT_TRUE(game_->TapButton("Panel/Btn_Replay"));
    game::UIRoot* retry = WaitOpen("UIRetryTip");
    ASSERT_NE(retry, nullptr);
    Shot("retry.png");
    EXPECT_GT(Count(BoxOf(retry, "Panel/Title"), 0x2B2F48, 40), 40) << "Level 7 drawn";
    ASSERT_TRUE(game_->TapButton("Panel/Btn_Close"));
    AllClosed();

    // The leave prompt during a streak: the first press slides the warning in.
    game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, 12, false);
    game::GlobalSetting::GetInstance()->Get<game::SettingNode_WinStreak>()->StreakNumber = 2;
    game::UIRoot* back = Open("UIGameBackTip");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(game_->TapButton("Panel/Btn_Leave"));
    for (int i = 0; i < 30; ++i) game_->Frame();
    Shot("back-warning.png");
    const Box warning = BoxOf(back, "Panel/WinStreak");
    EXPECT_GT(Count(warning, 0xD55E00, 16), Area(warning) / 2) << "the warning stands in the panel";
    ASSERT_TRUE(game_->TapButton("Panel/Btn_Close"));
    AllClosed();

    // The prop purchase: the drone's slot and its price.
    game::UIRoot* buy = Open("UIPropBuy", 11);
    ASSERT_NE(buy, nullptr);
    Shot("prop-buy.png");
    EXPECT_GT(Count(BoxOf(buy, "Panel/PropItemInfo/Ico"), 0x56B4E9, 50), 20) << "the drone";
    EXPECT_GT(Count(BoxOf(buy, "Panel/Btn_Buy/Price"), 0x2B2F48, 40), 20) << "200 drawn";
}

}  // namespace
}  // namespace gridpark::e2e
