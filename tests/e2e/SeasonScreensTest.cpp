// The road-map and win-streak windows in the whole game, opened as the lobby's "Btn_RoadMap"
// and "Btn_WinStreak" open them (the window manager, no data), claimed by the cell's own
// button and closed by their buttons; then a won box shown by the ladder and the lobby's
// reward panel, closed by its button once it takes taps. With GRIDPARK_E2E_SHOTS set, each
// screen is kept as a PNG there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/framework/UIManager.h"
#include "engine/input/ScriptedInput.h"
#include "game/meta/UIRoadMap.h"
#include "game/meta/UIRoadMap_ListViewItem.h"
#include "game/meta/UIWinStreak.h"
#include "game/meta/UI_WinStreak_Reward.h"
#include "app/TapButton.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

template <class T>
bool IsOpen() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (dynamic_cast<T*>(w.get())) return true;
    return false;
}

TEST(SeasonScreensTest, BothWindowsOpenClaimAndCloseByTheirButtonsAndAWonBoxIsShown) {
    const fs::path data = TempFolder("data");
    const char* keep = std::getenv("GRIDPARK_E2E_SHOTS");
    const fs::path shots = keep ? fs::path(keep) : fs::path();
    AppOptions options;
    options.dataDir = data.string();
    options.screenshot = (data / "last.png").string();
    options.width = 540;
    options.height = 960;
    if (const char* size = std::getenv("GRIDPARK_E2E_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    GameBoot game(options);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));
    auto shot = [&](const char* name) {
        if (!shots.empty()) game.Screenshot(shots / name);
    };

    auto* road = game::GlobalSetting::I->Get<game::SettingNode_RoadMap>();
    road->Level = 2;
    road->LevelOil = 1;
    road->Save();
    const int coins = game::GameDefine::money;
    game::UIManager::instance->OpenUI<game::UIRoadMap>();
    ASSERT_TRUE(game.RunUntil([] { return IsOpen<game::UIRoadMap>(); }, 120));
    game.RunUntil([] { return false; }, 30);
    shot("roadmap.png");
    // The first level's row as the list bound it (the row template itself waits in its pool).
    game::UIRoadMap* window = nullptr;
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* t = dynamic_cast<game::UIRoadMap*>(w.get())) window = t;
    ASSERT_TRUE(window);
    game::UIRoadMap_ListViewItem* first = nullptr;
    for (auto* row : window->View->ActiveItems)
        if (row->Id == 0) first = dynamic_cast<game::UIRoadMap_ListViewItem*>(row->BindItem());
    ASSERT_TRUE(first);
    const TapResult claim = TapObject(first->Free->BtnCollect.get(), "level 1 free claim");
    ASSERT_TRUE(claim) << claim.error;
    game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    game.RunUntil([] { return false; }, 2);
    EXPECT_GT(game::GameDefine::money + road->FreeCollectCount(), coins);
    EXPECT_EQ(road->FreeCollectCount(), 1);  // one of the two reached levels claimed
    ASSERT_TRUE(game.TapButton("Bg/BottomBtnLayout/Btn_CollectAll"));
    EXPECT_EQ(road->FreeCollectCount(), 0);
    shot("roadmap_collected.png");
    ASSERT_TRUE(game.TapButton("Bg/BottomBtnLayout/Btn_Active"));
    game.RunUntil([] { return false; }, 30);
    shot("roadmap_offer.png");
    ASSERT_TRUE(game.TapButton("Bg/GiftView/Panel/Btn_Close"));
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen<game::UIRoadMap>(); }, 60));

    // The ladder from the button, then a box won: the node opens the window with itself.
    auto* streak = game::GlobalSetting::I->Get<game::SettingNode_WinStreak>();
    streak->StreakNumber = 1;
    game::UIManager::instance->OpenUI<game::UIWinStreak>();
    ASSERT_TRUE(game.RunUntil([] { return IsOpen<game::UIWinStreak>(); }, 120));
    game.RunUntil([] { return false; }, 40);
    shot("winstreak.png");
    ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen<game::UIWinStreak>(); }, 60));

    auto* canvas = GameBoot::Find<engine::Canvas>("GameUI");
    ASSERT_TRUE(canvas);
    auto panelTemplate = engine::Resources::Load<engine::Template>("UI/Widget/UI_WinStreak_Reward");
    ASSERT_TRUE(panelTemplate);
    engine::Ref<game::UI_WinStreak_Reward> panel(
        panelTemplate->Instantiate(canvas->transform())->GetComponent<game::UI_WinStreak_Reward>());
    game.RunUntil([] { return false; }, 2);
    game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, 50, false);
    streak->StreakNumber = 4;
    streak->BoxStatus.clear();
    streak->CheckBox();  // the win's grant: the shipped rung 3 holds a pink chest
    ASSERT_TRUE(streak->ShowWinStreak());
    ASSERT_TRUE(game.RunUntil([] { return IsOpen<game::UIWinStreak>(); }, 120));
    game.RunUntil([] { return false; }, 36);
    shot("winstreak_open.png");
    ASSERT_TRUE(game.RunUntil([&] { return panel && panel->gameObject()->activeSelf(); }, 300));
    ASSERT_TRUE(game.RunUntil([&] { return panel->CanTouch; }, 300));
    shot("winstreak_reward.png");
    // The panel stands in the lobby, outside the windows: tapped through its own object.
    engine::Transform* close = panel->transform()->Find("Btn_Close");
    ASSERT_TRUE(close);
    const TapResult tap = TapObject(close->gameObject(), "reward panel close");
    ASSERT_TRUE(tap) << tap.error;
    ASSERT_TRUE(game.RunUntil([&] { return !panel->gameObject()->activeSelf(); }, 60));
}

}  // namespace
}  // namespace gridpark::e2e
