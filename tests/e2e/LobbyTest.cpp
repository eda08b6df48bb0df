// The lobby as the home screen, booted from content: play from its button (once, and only
// with energy), its entrance and the coins, the energy pop-up's offers, and the settings
// opened from the level's HUD.
#include <gtest/gtest.h>

#include <fstream>

#include <cstdio>

#include "app/AutoplayBot.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/UITimerCountDown.h"
#include "game/meta/UIPowerPopUp.h"
#include "game/meta/UISetting.h"
#include "game/services/PellAdHelper.h"
#include "game/foundation/StoreTools.h"
#include "game/ui/MoneyBar.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// A data folder whose player stands at Normal level `id` (past the tutorial) with coins.
fs::path DataAtLevel(int id, int money = 0) {
    const fs::path data = TempFolder("data");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":")" << id << R"(,0,0,0,0,0"},"Money":{"i":)" << money
                                       << "}}";
    return data;
}

bool BoardReady() {
    game::GameController* flow = GameBoot::Controller();
    game::GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
}

int playPosts = 0;
void CountPlay(game::NotifyEvent& e) {
    if (e.Cmd == "GameCmd_Play") ++playPosts;
}

template <class T>
T* OpenWindow() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* window = dynamic_cast<T*>(w.get())) return window;
    return nullptr;
}

engine::GameObject* LobbyChild(std::string_view name) {
    engine::Transform* t = GameBoot::Lobby()->transform()->FindDeep(name);
    return t ? t->gameObject() : nullptr;
}

/// One boot at a lobby that takes clicks, with the play posts counted.
class LobbyTest : public ::testing::Test {
protected:
    void Boot(int level = 4, int money = 0) {
        AppOptions options;
        options.dataDir = DataAtLevel(level, money).string();
        game_ = std::make_unique<GameBoot>(options);
        ASSERT_TRUE(game_->Start());
        ASSERT_TRUE(game_->RunUntil(BoardReady, 60 * 20));
        lobby_ = GameBoot::Lobby();
        ASSERT_TRUE(lobby_ && lobby_->Active()) << "the level waits behind the lobby";
        ASSERT_TRUE(game_->RunUntil([&] { return lobby_->CanClickBtn; }, 120)) << "the entrance never ended";
        playPosts = 0;
        game::NotifacitionManager::AddObserver(game::NotifyType::Msg_GameCmd, &CountPlay);
    }
    void TearDown() override {
        game::NotifacitionManager::RemoveObserver(game::NotifyType::Msg_GameCmd, &CountPlay);
        if (game_) game_->Stop();
    }
    void RunSeconds(float seconds) {
        const double end = engine::Time::time + seconds;
        game_->RunUntil([&] { return engine::Time::time >= end; }, static_cast<int>(seconds * 120) + 10);
    }
    sdk::SimulatedAdNetwork& Ads() { return dynamic_cast<sdk::SimulatedAdNetwork&>(sdk::AdMediation::Current()); }

    std::unique_ptr<GameBoot> game_;
    game::MainMenu* lobby_ = nullptr;
};

TEST_F(LobbyTest, PlayWithEnergyPostsOnceAfterTheSlideAndTapsDuringASlideAreDropped) {
    Boot();
    game::GameDefine::PlayerPower = 1;
    ASSERT_TRUE(game_->TapLobby("Btn_Play"));
    EXPECT_EQ(playPosts, 0) << "the post waits for the slide out";
    EXPECT_FALSE(lobby_->CanClickBtn) << "clicks are dropped while the lobby slides";
    lobby_->OnButtonClick("Btn_Play");  // the second tap of a double tap
    RunSeconds(game::MainMenu::kSlideSeconds + 0.1f);
    EXPECT_EQ(playPosts, 1);
    EXPECT_FALSE(lobby_->Active()) << "the board shows";
    EXPECT_EQ(game::GameDefine::PlayerPower, 1) << "starting spends no energy";

    // The next entrance: a tap before it ends is dropped, not queued.
    lobby_->set_Active(true);
    lobby_->Show();
    game_->Frame();
    lobby_->OnButtonClick("Btn_Play");
    RunSeconds(1.5f);
    EXPECT_EQ(playPosts, 1);
    EXPECT_TRUE(lobby_->Active() && lobby_->CanClickBtn);
}

TEST_F(LobbyTest, WithoutEnergyPlayOpensThePopUpUnlessEnergyIsUnlimited) {
    Boot();
    game::GameHelper::UpdatePower(-game::GameDefine::MaxPower(), true);
    ASSERT_EQ(game::GameDefine::PlayerPower, 0);
    ASSERT_TRUE(game_->TapLobby("Btn_Play"));
    ASSERT_TRUE(game_->RunUntil([] { return OpenWindow<game::UIPowerPopUp>(); }, 60));
    RunSeconds(1);
    EXPECT_EQ(playPosts, 0);
    EXPECT_TRUE(lobby_->Active() && lobby_->CanClickBtn);
    ASSERT_TRUE(game_->TapButton("Bg/Btn_Close"));
    ASSERT_TRUE(game_->RunUntil([] { return !OpenWindow<game::UIPowerPopUp>(); }, 60));

    game::GlobalSetting::PlayerSetting->PowerLimitTimeStamp = static_cast<int>(game::TimeTools::TimeStampSnd() + 3600);
    ASSERT_TRUE(game_->TapLobby("Btn_Play"));
    RunSeconds(game::MainMenu::kSlideSeconds + 0.1f);
    EXPECT_EQ(playPosts, 1);
    EXPECT_FALSE(OpenWindow<game::UIPowerPopUp>());
}

// The entrance: at once after the slide without flying coins (the bar counting to the live
// coins), 1.2 s after it with them; and when "SetCoinFly" came with no coins flying, the bar
// still ends on the live coins right after the wait.
TEST_F(LobbyTest, TheEntranceWaitsForFlyingCoinsAndEndsOnTheLiveCoins) {
    Boot(4, 100);
    auto* bar = LobbyChild("MoneyBar")->GetComponent<game::MoneyBar>();
    ASSERT_TRUE(bar);
    struct Case {
        bool coinFly;
        float buttonsAfter;  ///< seconds after the slide
    };
    for (const Case c : {Case{false, 0}, Case{true, game::MainMenu::kCoinFlyWaitSeconds}}) {
        SCOPED_TRACE(c.coinFly ? "coins flying" : "no coins");
        game::GameDefine::money += 50;
        if (c.coinFly) game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, "SetCoinFly");
        lobby_->Show();
        game_->Frame();
        EXPECT_FALSE(LobbyChild("Btn_Play")->activeSelf()) << "the buttons hide while the lobby enters";
        RunSeconds(game::MainMenu::kSlideSeconds + c.buttonsAfter - 0.15f);
        EXPECT_FALSE(lobby_->CanClickBtn);
        RunSeconds(0.3f);
        EXPECT_TRUE(lobby_->CanClickBtn);
        EXPECT_FALSE(lobby_->isCoinFly);
        EXPECT_TRUE(LobbyChild("Btn_Play")->activeSelf());
        RunSeconds(1);
        EXPECT_EQ(LobbyChild("Btn_Play")->transform()->localScale().x, 1) << "scaled in";
        EXPECT_EQ(bar->money->text(), std::to_string(game::GameDefine::money)) << "the bar ends on the live coins";
    }
}

TEST_F(LobbyTest, WithAdsRemovedTheAdsButtonIsHiddenAfterEveryRefresh) {
    Boot();
    engine::GameObject* ads = LobbyChild("Btn_Ads");
    ASSERT_TRUE(ads && ads->activeSelf());
    game::GlobalSetting::PlayerSetting->isRemoveAds = true;
    for (int refresh = 0; refresh < 2; ++refresh) {
        ads->SetActive(true);
        lobby_->UpdateInfo();
        EXPECT_FALSE(ads->activeSelf());
    }
}

// The pop-up's video: paid by an ad (one point, saved, capped at the cap), answered by a
// toast with no ad (the pop-up stays), or paid by a ticket at once.
TEST_F(LobbyTest, ThePopUpsVideoGivesOnePointByAdOrTicketAndNothingWithoutAnAd) {
    Boot();
    auto& ads = Ads();
    ads.script.adSeconds = 0.2f;
    ads.script.autoClose = true;
    auto openPopUp = [&](int power) {
        game::GameHelper::UpdatePower(power - game::GameDefine::PlayerPower, true);
        game::UIManager::instance->OpenUI<game::UIPowerPopUp>();
        EXPECT_TRUE(game_->RunUntil([] { return OpenWindow<game::UIPowerPopUp>(); }, 60));
    };
    struct Case {
        const char* name;
        int power, tickets;
        bool adLoaded;
        int powerAfter, ticketsAfter;
        bool closes;
    };
    const int cap = game::GameDefine::MaxPower();
    for (const Case c : {Case{"by an ad", 0, 0, true, 1, 0, true}, Case{"at the cap", cap, 0, true, cap, 0, true},
                         Case{"by a ticket", 0, 2, false, 1, 1, true}, Case{"without an ad", 0, 0, false, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.adLoaded) ads.Reset();
        ads.script.adSeconds = 0.2f;
        ads.script.autoClose = true;
        game::GameHelper::UpdateTicket(c.tickets - game::GameDefine::PlayerTicket, true);
        if (c.adLoaded) {
            ASSERT_TRUE(game_->RunUntil([] { return game::PellAdHelper::IsRewardVideo(); }, 240));
        }
        openPopUp(c.power);
        ASSERT_TRUE(game_->TapButton("Bg/Btn_Video"));
        RunSeconds(1.5f);
        EXPECT_EQ(game::GameDefine::PlayerPower, c.powerAfter);
        EXPECT_EQ(game::StoreTools::GetInt("PlayerPower", -1), c.powerAfter) << "saved";
        EXPECT_EQ(game::GameDefine::PlayerTicket, c.ticketsAfter);
        EXPECT_EQ(OpenWindow<game::UIPowerPopUp>() == nullptr, c.closes);
        if (!c.closes) {
            ASSERT_TRUE(game_->TapButton("Bg/Btn_Close"));
            ASSERT_TRUE(game_->RunUntil([] { return !OpenWindow<game::UIPowerPopUp>(); }, 60));
        }
    }
}

// The coin offer: enough coins fill energy to the cap (saved) and close; too few open the shop
// and charge nothing.
TEST_F(LobbyTest, ThePopUpsCoinOfferFillsEnergyOrOpensTheShopChargingNothing) {
    Boot();
    const int cost = 300, cap = game::GameDefine::MaxPower();
    for (const int money : {cost, cost - 1}) {
        SCOPED_TRACE(money);
        game::GameDefine::money = money;
        game::GameHelper::UpdatePower(-cap, true);
        game::UIManager::instance->OpenUI<game::UIPowerPopUp>();
        ASSERT_TRUE(game_->RunUntil([] { return OpenWindow<game::UIPowerPopUp>(); }, 60));
        ASSERT_TRUE(game_->TapButton("Bg/Btn_Money"));
        RunSeconds(0.6f);
        const bool paid = money >= cost;
        EXPECT_EQ(game::GameDefine::money, paid ? money - cost : money);
        EXPECT_EQ(game::GameDefine::PlayerPower, paid ? cap : 0);
        EXPECT_EQ(game::StoreTools::GetInt("PlayerPower", -1), paid ? cap : 0);
        EXPECT_EQ(OpenWindow<game::UIPowerPopUp>() == nullptr, paid);
        // The shop opens where its window ships (a request without one ends on its own).
        if (!paid && fs::exists(fs::path(GRIDPARK_CONTENT_DIR) / "UI/UIShop.json")) {
            EXPECT_TRUE(game_->RunUntil([] { return game::UIManager::instance->isExist("UIShop"); }, 60));
        }
        if (!paid) {
            ASSERT_TRUE(game_->TapButton("Bg/Btn_Close"));
            RunSeconds(0.6f);
        }
    }
}

// Settings opened from the HUD hold a countdown level for as long as they stay open, and the
// countdown runs on once they close; "GameResumeTimes" is posted at the close.
TEST_F(LobbyTest, SettingsOpenedDuringATimerLevelHoldItsCountdown) {
    Boot();
    game::GameManager* board = GameBoot::Board();
    board->MoveCost = 0;  // the countdown decides this level
    board->UpdateLevelInfoOnUI();
    ASSERT_TRUE(game_->PlayFromLobby());
    // The first touch on the board starts the level and its countdown.
    engine::ScriptedInput::Get().Tap({5, 5});
    game_->RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    RunSeconds(2);
    game::UITimerCountDown* timer = board->GameUI->Text_Timer.get();
    ASSERT_TRUE(timer);
    const int before = timer->Time();
    engine::Transform* hudSetting = board->GameUI->transform()->Find("Btn_Setting");
    ASSERT_TRUE(hudSetting);
    ASSERT_TRUE(TapObject(hudSetting->gameObject(), "HUD/Btn_Setting"));
    ASSERT_TRUE(game_->RunUntil([] { return OpenWindow<game::UISetting>(); }, 60));
    const int opened = timer->Time();
    RunSeconds(30);
    EXPECT_EQ(timer->Time(), opened) << "the countdown held while the settings were open";
    ASSERT_TRUE(game_->TapButton("Bg/Btn_Close"));
    RunSeconds(3);
    EXPECT_LT(timer->Time(), opened) << "and runs on after they closed";
    EXPECT_LE(opened, before);
}

// The bot out of energy: the play button opens the pop-up, the bot taps its video and the
// simulated ad's close, then plays the level it paid for, naming each tap in its line.
TEST_F(LobbyTest, TheBotPaysForEnergyWithTheVideoAndThenPlays) {
    Boot();
    Ads().script.adSeconds = 0.5f;
    game::GameHelper::UpdatePower(-game::GameDefine::MaxPower(), true);
    std::FILE* sink = std::tmpfile();
    ASSERT_TRUE(sink);
    engine::Ref<AutoplayBot> bot = AutoplayBot::Create(1, sink);
    ASSERT_TRUE(game_->RunUntil([&] { return !bot || bot->played >= 1 || bot->failed; }, AutoplayBot::kLevelFrameBudget * 2));
    ASSERT_TRUE(bot);
    EXPECT_FALSE(bot->failed);
    std::rewind(sink);
    std::string line(4096, '\0');
    line.resize(std::fread(line.data(), 1, line.size(), sink));
    std::fclose(sink);
    EXPECT_NE(line.find("win"), std::string::npos) << line;
    EXPECT_NE(line.find("tapped Btn_Play, UIPowerPopUp/Bg/Btn_Video, SimulatedAd/Btn_Close"), std::string::npos) << line;
    EXPECT_NE(line.rfind("Btn_Play"), line.find("Btn_Play")) << "played again once energy was paid: " << line;
    EXPECT_EQ(game::GameDefine::PlayerPower, 1);
}

}  // namespace
}  // namespace gridpark::e2e
