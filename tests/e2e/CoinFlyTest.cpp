// The game booted with its window-less OpenGL context: the bot wins levels until one past
// the tutorial, the coin bar stands on the game scene's UI where the lobby will hold it,
// and the win's coins fly into it as the win window's close sends them. Then the energy
// bar at the cap and while unlimited, and a reward slot, each checked in the pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/AutoplayBot.h"
#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/CacheManager.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/MoneyBar.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

/// A widget template placed on the game scene's UI canvas, anchored to its top-left corner.
template <class T>
T* PlaceOnGameUi(const char* path, engine::Vector2 fromTopLeft) {
    auto* canvas = GameBoot::Find<engine::Canvas>("GameUI");
    EXPECT_TRUE(canvas);
    auto tmpl = engine::Resources::Load<engine::Template>(path);
    EXPECT_TRUE(tmpl) << path;
    if (!canvas || !tmpl) return nullptr;
    engine::GameObject* go = tmpl->Instantiate(canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->set_anchorMin({0, 1});
    rt->set_anchorMax({0, 1});
    rt->set_pivot({0, 1});
    rt->set_anchoredPosition({fromTopLeft.x, -fromTopLeft.y});
    return go->GetComponent<T>();
}

/// A rect transform's box on the screen: x0, y0, x1, y1.
std::array<int, 4> ScreenBox(const engine::Component* c) {
    engine::Vector3 corners[4];
    dynamic_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x) + 1,
            static_cast<int>(corners[2].y) + 1};
}

TEST(CoinFlyTest, TheWinsCoinsFlyIntoTheBarAndTheBarsShowTheirSigns) {
    const fs::path data = TempFolder("data");
    const char* keep = std::getenv("GRIDPARK_E2E_SHOTS");  // a folder to keep the screenshots in
    const fs::path shots = keep ? fs::path(keep) : fs::path();
    auto shot = [&](const char* name) { return shots.empty() ? fs::path() : shots / name; };
    AppOptions options;
    options.dataDir = data.string();
    options.screenshot = (data / "last.png").string();  // the offscreen GL path
    options.width = 540;
    options.height = 960;
    if (const char* size = std::getenv("GRIDPARK_E2E_SIZE"))  // another phone size, to look at
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    GameBoot game(options);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));

    // Levels 0 to 2 are the tutorial: the run starts on the fourth, whose win is past it
    // (the bot answering four win windows would take most of this test's time).
    game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, 2, true);
    game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, 3, true);
    game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, "GameReset");
    ASSERT_TRUE(game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));
    std::FILE* sink = std::fopen("/dev/null", "w");
    engine::Ref<AutoplayBot> bot = AutoplayBot::Create(1, sink);
    ASSERT_TRUE(game.RunUntil([&] { return !bot || bot->played >= 1 || bot->failed; }, AutoplayBot::kLevelFrameBudget));
    ASSERT_TRUE(bot && !bot->failed);
    engine::Application::quitRequested = false;
    std::fclose(sink);
    EXPECT_EQ(game::LevelSetting::GetInstance()->GetLevelId(game::LevelType::Normal), 4);
    const int reward = game::CacheManager::Default()->GetInt("LevelReward");
    ASSERT_GT(reward, 0);

    // The lobby shows these bars without the level's HUD (whose buttons would tint the
    // bars' see-through backs), so the HUD goes first.
    if (game::GameManager* board = GameBoot::Board(); board && board->GameUI) board->GameUI->set_Active(false);
    // The lobby holds bars of its own at these places: it steps aside for the bars drawn here.
    if (game::MainMenu* lobby = GameBoot::Lobby()) lobby->set_Active(false);
    // The coin bar where the lobby holds it; it shows the coins before this win.
    auto* bar = PlaceOnGameUi<game::MoneyBar>("UI/Widget/MoneyBar", {24, 70});
    ASSERT_TRUE(bar);
    game::MoneyBar::Set(game::GameDefine::money - reward, false);
    game.Frame();
    game.Frame();
    const Shot before = Shot::Take(shot("coins-before.png"));

    // The win window's close: the level's coins from the middle of the screen.
    const engine::Vector3 start{static_cast<float>(engine::Screen::width) / 2,
                                static_cast<float>(engine::Screen::height) / 2, 0};
    game::MoneyBar::FlyMoney(reward, start);
    for (int i = 0; i < 60; ++i) game.Frame();  // 1 s: the coins stream to the bar
    const Shot flying = Shot::Take(shot("coins-mid-flight.png"));
    // Between the start (its burst included) and the bar's bottom edge.
    const auto box = ScreenBox(bar);
    const int burst = static_cast<int>(90 * game::UIManager::instance->scaleFactor);
    const int between = flying.NewGold(before, 0, static_cast<int>(start.y) + burst, engine::Screen::width, box[1]);
    EXPECT_GT(between, 100) << "coin pixels between the start and the bar";

    for (int i = 0; i < 180; ++i) game.Frame();
    const Shot after = Shot::Take(shot("coins-after.png"));
    const int saved = game::StoreTools::GetInt("Money", -1);
    EXPECT_EQ(saved, game::GameDefine::money);
    EXPECT_EQ(bar->money->text(), game::GameHelper::NumberFormatByFlag(static_cast<float>(saved), "0.##"))
        << "the bar counted up to the saved coins";
    EXPECT_EQ(after.NewGold(before, 0, static_cast<int>(start.y) - burst, engine::Screen::width, box[1]), 0)
        << "every coin landed";
    EXPECT_EQ(game::UIEffectManager::I->effectPool.UsingCount(game::MoneyBar::kCoinFlyPath), 0) << "and the burst ended";

    // The energy bar at the cap: "Full" in its timer text.
    auto* energy = PlaceOnGameUi<game::EnergyBar>("UI/Widget/EnergyBar", {24, 190});
    ASSERT_TRUE(energy);
    game.Frame();
    game.Frame();
    const Shot full = Shot::Take(shot("energy-full.png"));
    EXPECT_EQ(energy->Text_Time->text(), "Full");
    const auto timeBox = ScreenBox(energy->Text_Time.get());
    EXPECT_GT(full.Count(timeBox[0], timeBox[1], timeBox[2], timeBox[3], 0xFF, 0xE3, 0x8A, 40), 30) << "Full is drawn";

    // Unlimited energy: the infinity sprite in the counter, two hours left in the timer.
    game::SettingNode_PlayerSetting* player = game::GlobalSetting::PlayerSetting;
    ASSERT_TRUE(player);
    player->PowerLimitTimeStamp = static_cast<int>(game::TimeTools::TimeStampSnd()) + 7200;
    game::EnergyBar::Refresh(false);
    game.Frame();
    game.Frame();
    const Shot unlimited = Shot::Take(shot("energy-unlimited.png"));
    EXPECT_EQ(energy->money->text(), game::EnergyBar::kInfinity);
    const std::string left = energy->Text_Time->text();
    EXPECT_TRUE(left == "02:00:00" || left == "01:59:59") << left;
    const auto countBox = ScreenBox(energy->money.get());
    // The sign's night-blue outline and white body, where a digit would be white alone.
    EXPECT_GT(unlimited.Count(countBox[0], countBox[1], countBox[2], countBox[3], 0x2B, 0x2F, 0x48, 6), 15)
        << "the infinity sprite's outline";
    EXPECT_GT(unlimited.Count(countBox[0], countBox[1], countBox[2], countBox[3], 0xFF, 0xFF, 0xFF, 20), 15)
        << "the infinity sprite's body";
    EXPECT_EQ(full.Count(countBox[0], countBox[1], countBox[2], countBox[3], 0x2B, 0x2F, 0x48, 6), 0)
        << "the digit before it had no such outline";

    // A reward slot with its icon from "Texture/PropItem".
    auto* slot = PlaceOnGameUi<game::UIPropItemInfo>("UI/Widget/UIPropItemInfo", {40, 330});
    ASSERT_TRUE(slot);
    slot->SetPropInfo(game::PropItemID::Money, 250);
    game.Frame();
    game.Frame();
    const Shot reward_slot = Shot::Take(shot("reward-slot.png"));
    EXPECT_EQ(slot->ico->sprite()->name, "Coin1");
    const auto icoBox = ScreenBox(slot->ico.get());
    EXPECT_GT(reward_slot.NewGold(before, icoBox[0], icoBox[1], icoBox[2], icoBox[3]), 40) << "the coin icon is drawn";
    EXPECT_EQ(slot->content->text(), "250");

    game.Stop();
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
