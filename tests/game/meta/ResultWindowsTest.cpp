// The level result windows on their shipped templates: each opened through the window
// manager, its buttons pressed by taps at their centres (so the touch cover and the wiring
// on the template are part of every press), and what it posts, spends and grants checked.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectTree.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/StoreTools.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIToast.h"
#include "game/framework/UITostaManager.h"
#include "game/meta/UIGameBackTip.h"
#include "game/meta/UIGameFail.h"
#include "game/meta/UIGameWin.h"
#include "game/meta/UIMoneyMuti.h"
#include "game/meta/UIPropBuy.h"
#include "game/meta/UIRetryTip.h"
#include "game/meta/UIShop_GiftViewItem.h"
#include "game/services/AdHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/VxSdkSetting.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/game/UiWorld.h"
#include "tests/game/data/SaveFileTestSupport.h"

namespace game::uitest {
namespace {

/// One command seen on the bus: its channel's name, the command and its int.
struct Posted {
    // The three fields are compared together by the defaulted equality, so an expected entry has
    // to state the right int and sender flag as well as the right command.
    std::string cmd;
    int value = 0;
    // Whether the event carried a sender object; which object it was is not kept. The coin and
    // prop flights are expected with one, the move and time additions without.
    bool sender = false;
    bool operator==(const Posted&) const = default;
};
// Lets the test framework print a recorded command in readable form when a comparison of the log
// fails, for example "FlyMoney(60, sender)".
std::ostream& operator<<(std::ostream& os, const Posted& p) {
    return os << p.cmd << "(" << p.value << (p.sender ? ", sender" : "") << ")";
}

/// The UI world with what the windows read and change: the level counters, the shop and
/// win-streak nodes in a save folder, the simulated ad network behind the ad policy, and
/// the game, UI and coin-bar commands they post.
class ResultWindowsTest : public UiWorld {
protected:
    // The order matters here: the settings singletons come up before their nodes are added, the
    // simulated network is installed before the ad helper is initialised, and the observers go in
    // last, so nothing posted by the earlier steps reaches the log.
    void SetUp() override {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        engine::ScriptedInput::Get().Clear();
        UiWorld::SetUp();
        LevelSetting::GetInstance()->Init();
        GlobalSetting::GetInstance()->Init();
        // The player node first, as the boot registers it: the shop grants to it.
        GlobalSetting::PlayerSetting = GlobalSetting::GetInstance()->Add<SettingNode_PlayerSetting>(true);
        shop = GlobalSetting::GetInstance()->Add<SettingNode_Shop>(true);
        streak = GlobalSetting::GetInstance()->Add<SettingNode_WinStreak>(true);
        // Starting purse and energy that the tests count from: 500 coins cover either keep-playing
        // price, and 3 energy leaves 2 after one departure. Tests about shortage lower them before
        // opening a window.
        GameDefine::money = 500;
        GameDefine::PlayerPower = 3;
        SetLevels(5, 6);  // past the tutorial, below the win streak's level

        sdk::AdMediation::Install(&network);
        network.script.loadDelaySeconds = 0.1f;
        // The simulated ad runs for one second, which is why the video tests wait 1.1 seconds
        // before they press its close button.
        network.script.adSeconds = 1;
        keys.platform = VxSdkSetting::kAndroid;
        keys.Maxkey = "test-key";
        keys.Max_Interstitial = "inter";
        keys.Max_RewardedAd = "reward";
        keys.Max_Banner = "banner";
        // The helper is handed the address of the fixture's own keys, so they have to outlive it;
        // TearDown destroys the helper while the fixture is still whole.
        SdkHelper::Ad = std::make_unique<AdHelper>(engine::GameObject::Create("SdkHelper"), &keys);
        SdkHelper::Ad->Init();
        SdkHelper::Ad->BeginLoad();  // as the player's consent answer does

        // Three channels feed one handler, so the log keeps the order of commands across channels.
        // TearDown must go through the same list, because each registration holds a pointer to
        // this fixture.
        for (NotifyType t : {NotifyType::Msg_GameCmd, NotifyType::Msg_OnUICmd, NotifyType::Msg_OnMoneyUICmd})
            NotifacitionManager::AddObserver(t, {this, &ResultWindowsTest::OnPost});
        // Gives the ad load requested above time to finish and lets the world settle before the
        // test body starts.
        Frames(10);
    }
    // Undoes SetUp from the outside in: the observers first, so closing the world adds nothing to
    // the log, then the ad helper before the network it was set up on, and the settings singletons
    // after the UI world.
    void TearDown() override {
        for (NotifyType t : {NotifyType::Msg_GameCmd, NotifyType::Msg_OnUICmd, NotifyType::Msg_OnMoneyUICmd})
            NotifacitionManager::RemoveObserver(t, {this, &ResultWindowsTest::OnPost});
        SdkHelper::Ad.reset();
        sdk::AdMediation::Install(nullptr);
        engine::ScriptedInput::Get().Clear();
        UiWorld::TearDown();
        // Drops the shared instances so that levels, streak and shop state do not carry over into
        // the next test. The shop and streak pointers of the fixture must not be used after this.
        GlobalSetting::I.reset();
        LevelSetting::I.reset();
    }
    // Appends in order of arrival. Several tests compare the complete log, so a command that is
    // not filtered out here makes them fail if it is posted unexpectedly.
    void OnPost(NotifyEvent& e) {
        // The bars' refreshes and the prop buttons' own commands are noise here.
        if (e.Cmd == "Refresh" || e.Cmd == "UpdateProp" || e.Cmd == "RefreshProp") return;
        posted.push_back({e.Cmd, e.ParamsInt, !e.Sender.IsNull()});
    }

    /// The last normal level entered and the next one to play.
    static void SetLevels(int last, int next) {
        // The two ids are set separately because different windows depend on them: the win
        // window's tutorial cases are keyed by the last level, while the retry prompt shows its
        // title from the next one.
        LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, last, false);
        LevelSetting::GetInstance()->SetLevelId(LevelType::Normal, next, false);
    }
    /// A streak of two wins, past the level it opens at.
    void StartStreak() {
        // Both halves are needed: the levels lift the player above the SetUp values, which lie
        // below the streak's opening level, and the number makes it a streak. The check at the end
        // catches a changed opening level, though a failure there returns from this helper only,
        // not from the calling test.
        SetLevels(12, 13);
        streak->StreakNumber = 2;
        ASSERT_TRUE(SettingNode_WinStreak::IsRunning());
    }

    /// Opens the window and runs until its open animation is over.
    template <class T>
    T* Open(std::any data = {}) {
        // The payload's exact type counts, as it travels in a std::any: the fail window is given a
        // std::string, not a bare literal, and the prop window an int.
        UIManager::instance->OpenUI(T::StaticType().name, std::move(data), true);
        // Steps one frame at a time until the window is listed and touch is enabled again, since a
        // tap made during the open animation could be swallowed. It gives up after 60 frames and
        // may then return null, so callers assert the result.
        for (int i = 0; i < 60 && (!Find<T>() || UIManager::instance->DisableUITouch()); ++i) Frames(1);
        return Find<T>();
    }
    template <class T>
    static T* Find() {
        // Looks through the manager's live list by type and returns the first match. Null means no
        // such window is listed, which the tests use as the sign that one has closed.
        for (const auto& w : UIManager::instance->uiList)
            if (auto* t = dynamic_cast<T*>(w.get())) return t;
        return nullptr;
    }
    /// Taps the centre of a control of the window, as a finger does.
    void Tap(UIRoot* window, std::string_view path) {
        // The assertions here return from Tap alone. A missing or inactive control fails the test
        // at this point, with its path in the message, before a touch is sent to the wrong place.
        ASSERT_TRUE(window);
        engine::GameObject* go = engine::ObjectTree::Resolve(window->gameObject(), path);
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give a tap at (200, 230). The world position is used directly as the screen
        // position.
        engine::ScriptedInput::Get().Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        // A tap is played back over frames, so a few must pass before its effects can be checked.
        Frames(3);
    }
    /// Runs until the window's close animation has ended.
    void Closed() { Seconds(0.5f); }
    bool Active(UIRoot* window, std::string_view path) const {
        engine::GameObject* go = engine::ObjectTree::Resolve(window->gameObject(), path);
        return go && go->activeInHierarchy();
    }
    std::vector<std::string> Cmds() const {
        std::vector<std::string> out;
        for (const auto& p : posted) out.push_back(p.cmd);
        return out;
    }
    // Matches the command, int and sender flag anywhere in the log, without regard to order. Where
    // order matters the tests compare Cmds() or the whole log.
    bool Saw(const Posted& p) const { return std::find(posted.begin(), posted.end(), p) != posted.end(); }

    data::test::SaveFolder save;
    sdk::SimulatedAdNetwork network;
    VxSdkSettingNode keys;
    SettingNode_Shop* shop = nullptr;
    SettingNode_WinStreak* streak = nullptr;
    std::vector<Posted> posted;
};

// --- The meter ---

TEST_F(ResultWindowsTest, TheMeterMultipliesByTheZoneUnderTheNeedle) {
    // The meter is used here without a scene, as plain arithmetic. A zone includes its lower
    // bound: 0.0589 is still zone 0 and 0.059 is already zone 1. The full pass, 1.0, and values
    // outside the range fall back to zone 0 with its multiplier of 2.
    UIMoneyMuti meter;
    const struct {
        float percent;
        int zone;
        float muti;
        int shown;
    } cases[] = {{0, 0, 2, 30},       {0.0589f, 0, 2, 30}, {0.059f, 1, 3, 45}, {0.377f, 3, 5, 75},
                 {0.944f, 6, 2, 30}, {1.0f, 0, 2, 30},    {1.5f, 0, 2, 30},   {-0.1f, 0, 2, 30}};
    for (const auto& c : cases) {
        meter.id = meter.ZoneOf(c.percent);
        meter.BaseMoney = 15;
        EXPECT_EQ(meter.id, c.zone) << c.percent;
        EXPECT_EQ(meter.Muti(), c.muti) << c.percent;
        EXPECT_EQ(meter.ShownMoney(), c.shown) << c.percent;
        // The video pays only what the multiplier adds. With a base of 15 and x5, 75 is shown and
        // 15 * (5 - 1) = 60 is paid.
        EXPECT_EQ(UIGameWin::VideoExtra(15, meter.Muti()), c.shown - 15) << "the base was paid already";
        meter.BaseMoney = 0;
        EXPECT_EQ(meter.ShownMoney(), 0);
        EXPECT_EQ(UIGameWin::VideoExtra(0, meter.Muti()), 0);
    }
    // Zone 3 multiplies by 5, and 5 * 1,073,741,824 is beyond the largest int, so the product has
    // to be clamped and not allowed to wrap.
    meter.BaseMoney = 1 << 30;
    meter.id = 3;
    EXPECT_EQ(meter.ShownMoney(), INT_MAX) << "kept within the int range";
}

TEST_F(ResultWindowsTest, TheNeedleSweepsAndTheLabelUnderItGrows) {
    auto* win = Open<UIGameWin>();
    ASSERT_TRUE(win);
    UIMoneyMuti* meter = win->MoneyMuti.get();
    ASSERT_TRUE(meter && meter->texts.size() == 7u);
    std::string labels;
    for (const auto& t : meter->texts) labels += t->text() + " ";
    EXPECT_EQ(labels, "x2 x3 x4 x5 x4 x3 x2 ");
    EXPECT_EQ(meter->status, UIMoneyMuti::kSweeping);

    // Every zone is crossed in a pass; the label under the needle is at its zone's size and
    // every other at rest.
    std::vector<bool> seen(7);
    // Ninety single frames are enough for the needle to visit the seven zones. Zone, font sizes
    // and amount are checked after each frame, so a label left enlarged when the needle moves on
    // is caught at once.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const int id = meter->id;
        seen[static_cast<size_t>(id)] = true;
        EXPECT_EQ(id, meter->ZoneOf(meter->animation->percent));
        for (int z = 0; z < 7; ++z) {
            if (z == id) continue;
            EXPECT_EQ(meter->texts[static_cast<size_t>(z)]->fontSize(), meter->FontBegin[static_cast<size_t>(z)]) << z;
        }
        // The expected size comes from the meter's own function at the current needle position, so
        // this checks that the label is really updated; the two fixed sizes at the end of the test
        // check the function itself.
        EXPECT_EQ(meter->texts[static_cast<size_t>(id)]->fontSize(), meter->FontSizeAt(id, meter->animation->percent));
        EXPECT_EQ(meter->MoneyText->number(), meter->ShownMoney());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 7);
    // In the middle of zone 3 the shipped curve has grown its label all the way.
    EXPECT_FLOAT_EQ(meter->FontSizeAt(3, (0.377f + 0.62f) / 2), 42);
    // Zone 3 runs from 0.377 to 0.62. At its lower bound the label still has its resting size of
    // 30, and it reaches 42 at the middle, about 0.4985.
    EXPECT_FLOAT_EQ(meter->FontSizeAt(3, 0.377f), 30);
}

// --- The win window ---

TEST_F(ResultWindowsTest, TheVideoPaysTheBaseTimesTheWholeMultiplierLessOneAndThoseCoinsFly) {
    // The win window takes its coin and hammer amounts from these cache entries, so they have to
    // be written before it opens.
    CacheManager::Default()->SetInt("LevelReward", 15);
    CacheManager::Default()->SetInt("LevelHammer", 4);
    auto* win = Open<UIGameWin>();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Money->number(), 15);
    EXPECT_EQ(win->BuildNubmer->number(), 4);
    UIMoneyMuti* meter = win->MoneyMuti.get();
    // The needle held in zone 3 (x5).
    meter->animation->Pause();
    // Pausing alone would leave the needle wherever the sweep had reached. 0.5 lies inside zone 3,
    // and the frame that follows lets the meter work out its zone and amount from the new
    // position.
    meter->animation->Lerp(0.5f, false, true);
    Frames(1);
    ASSERT_EQ(meter->id, 3);
    EXPECT_EQ(meter->MoneyText->number(), 75);

    Tap(win, "Panel/MoneyMuti/Btn_MutiReward");
    EXPECT_EQ(meter->status, UIMoneyMuti::kStopped);
    ASSERT_TRUE(network.IsShowing());
    Seconds(1.1f);
    ASSERT_TRUE(network.PressClose());
    Frames(3);
    // 500 coins plus 15 * (5 - 1) = 60. The base of 15 is not added again.
    EXPECT_EQ(GameDefine::money, 560);
    EXPECT_EQ(StoreTools::GetInt("Money", -1), 560) << "saved";
    EXPECT_EQ(Find<UIGameWin>(), nullptr) << "closed by the reward";
    Closed();
    EXPECT_TRUE(Saw({"FlyMoney", 60, true})) << "the extra coins fly";
}

TEST_F(ResultWindowsTest, WithoutALoadedAdTheVideoOnlyToastsAndTheMeterSweepsOn) {
    // Throws away the ad that SetUp had loaded, so the video button finds nothing to show.
    network.Reset();  // nothing loaded
    auto* win = Open<UIGameWin>();
    ASSERT_TRUE(win);
    Tap(win, "Panel/MoneyMuti/Btn_MutiReward");
    Frames(3);
    EXPECT_EQ(win->MoneyMuti->status, UIMoneyMuti::kSweeping);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_EQ(GameDefine::money, 500);
    EXPECT_EQ(Find<UIGameWin>(), win);
    bool toast = false;
    // The true argument includes inactive objects, so the message is found whether or not its
    // toast is visible at this moment.
    for (UIToast* t : UITostaManager::instance->gameObject()->GetComponentsInChildren<UIToast>(true))
        toast |= t->text && t->text->text() == "Ads Is Loading";
    EXPECT_TRUE(toast);
}

TEST_F(ResultWindowsTest, AVideoWithoutItsRewardLeavesTheWindowOpenWithTheMeterStopped) {
    // The network reports the ad as hidden but gives no reward. Unlike the case with no ad loaded,
    // the meter was already stopped for the showing and stays so.
    network.script.rewardOrder = sdk::SimulatedAdScript::HiddenWithoutReward;
    auto* win = Open<UIGameWin>();
    ASSERT_TRUE(win);
    Tap(win, "Panel/MoneyMuti/Btn_MutiReward");
    Seconds(1.1f);
    ASSERT_TRUE(network.PressClose());
    Frames(5);
    EXPECT_EQ(Find<UIGameWin>(), win);
    EXPECT_EQ(win->MoneyMuti->status, UIMoneyMuti::kStopped);
    EXPECT_EQ(GameDefine::money, 500);
}

TEST_F(ResultWindowsTest, ContinuingEndsTheLevelBeforeTheCoinFlyIsAnnounced) {
    CacheManager::Default()->SetInt("LevelReward", 50);
    auto* win = Open<UIGameWin>();
    Tap(win, "Panel/Btn_Normal");
    // The level is reset as soon as the button is pressed and the fly is announced second; the
    // coins themselves are posted only once the window has closed.
    EXPECT_EQ(Cmds(), (std::vector<std::string>{"GameReset", "SetCoinFly"}));
    Closed();
    EXPECT_TRUE(Saw({"FlyMoney", 50, true}));
    EXPECT_EQ(GameDefine::money, 500) << "the base was paid by the level flow";
}

TEST_F(ResultWindowsTest, TheTutorialHidesTheMeterAndHammersAndFliesCoinsOnlyFromItsEnd) {
    const struct {
        int last, next;
        bool shown, fly;
    } cases[] = {{1, 2, false, false}, {2, 3, false, true}, {3, 4, true, true}};
    // After level 1 nothing extra is shown and no coins fly. After level 2 the coins fly although
    // the meter and hammers are still hidden, so the two rules have different limits. From level 3
    // both hold.
    for (const auto& c : cases) {
        posted.clear();
        SetLevels(c.last, c.next);
        auto* win = Open<UIGameWin>();
        ASSERT_TRUE(win);
        EXPECT_EQ(Active(win, "Panel/MoneyMuti"), c.shown) << c.last;
        EXPECT_EQ(Active(win, "Panel/Rewards/Hammers"), c.shown) << c.last;
        EXPECT_TRUE(Active(win, "Panel/Btn_Normal"));
        Tap(win, "Panel/Btn_Normal");
        Closed();
        const std::vector<std::string> cmds = Cmds();
        EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "FlyMoney"), c.fly ? 1 : 0) << c.last;
    }
}

TEST_F(ResultWindowsTest, TheStreakAnimationShowsOnlyWhileAStreakRuns) {
    auto* win = Open<UIGameWin>();
    EXPECT_FALSE(win->WinStreakAni->activeSelf());
    Tap(win, "Panel/Btn_Normal");
    Closed();
    StartStreak();
    win = Open<UIGameWin>();
    EXPECT_TRUE(win->WinStreakAni->activeSelf());
}

// --- The fail window ---

TEST_F(ResultWindowsTest, KeepPlayingIsPricedByTheFailsOfTheLevelAndAddsMovesOrSeconds) {
    // The first fail costs 300 and the second 450; the fifth shows that the price stays at 450.
    // The reason picks the title, the icon and what is bought: five moves or twenty seconds.
    const struct {
        int failTimes;
        const char* reason;
        const char* title;
        int icon, cost;
        const char* cmd;
        int value;
    } cases[] = {{1, "MoveOut", "Out Of Moves!", 0, 300, "MovesAdd", 5},
                 {2, "TimeOut", "Time Out!", 1, 450, "TimeAdd", 20},
                 {5, "MoveOut", "Out Of Moves!", 0, 450, "MovesAdd", 5}};
    for (const auto& c : cases) {
        posted.clear();
        // Refilled on each pass, since the pass before spent up to 450 of the 500 and the next
        // price would no longer be covered.
        GameDefine::money = 500;
        CacheManager::Default()->SetInt("FailTimes", c.failTimes);
        auto* fail = Open<UIGameFail>(std::string(c.reason));
        ASSERT_TRUE(fail);
        EXPECT_EQ(fail->title->text(), c.title);
        EXPECT_EQ(fail->ResonIco->index, c.icon);
        // The icon is shown or hidden through its alpha, which is 1 here and 0 when a streak is at
        // risk.
        EXPECT_EQ(fail->ResonIco->color().a, 1);
        EXPECT_FALSE(fail->WinStreak->activeSelf());
        EXPECT_EQ(fail->KeepPlayingCost->number(), c.cost);
        ASSERT_TRUE(fail->GiftItem && fail->GiftItem->data);
        EXPECT_EQ(fail->GiftItem->data->name, "Second Chance") << "the shop's gift 8";
        EXPECT_TRUE(Active(fail, "Panel/GiftItem/Items/Item2"));
        EXPECT_FALSE(Active(fail, "Panel/GiftItem/Items/Item3")) << "three items";
        Tap(fail, "Panel/Btn_KeepPlaying");
        EXPECT_EQ(GameDefine::money, 500 - c.cost);
        Closed();
        // Compares the whole log, so buying more play must post exactly this one command and
        // neither end the streak nor reset the level.
        EXPECT_EQ(posted, (std::vector<Posted>{{c.cmd, c.value, false}})) << c.reason;
        EXPECT_EQ(Find<UIRetryTip>(), nullptr);
    }
}

TEST_F(ResultWindowsTest, ShortOfCoinsKeepPlayingOpensTheShopOverTheWindowAndChargesNothing) {
    // 100 coins fall short of the first-fail price of 300.
    GameDefine::money = 100;
    CacheManager::Default()->SetInt("FailTimes", 1);
    auto* fail = Open<UIGameFail>(std::string("MoveOut"));
    Tap(fail, "Panel/Btn_KeepPlaying");
    EXPECT_TRUE(UIManager::instance->isExist("UIShop")) << "asked for";
    EXPECT_EQ(GameDefine::money, 100);
    Frames(5);
    EXPECT_EQ(Find<UIGameFail>(), fail) << "stays open";
    EXPECT_TRUE(posted.empty());
}

TEST_F(ResultWindowsTest, ALossToABombGetsNoOfferOnlyGivingUp) {
    CacheManager::Default()->SetInt("FailTimes", 1);
    auto* fail = Open<UIGameFail>(std::string("Bomb"));
    ASSERT_TRUE(fail);
    EXPECT_FALSE(Active(fail, "Panel/Btn_KeepPlaying")) << "paying would give nothing";
    EXPECT_EQ(fail->title->text(), "Level Failed!") << "the template's title";
    // Called directly because the button is hidden and Tap would refuse it. The handler has to
    // reject the loss on its own, without charging or closing.
    fail->OnKeepPlaying();  // even when called
    EXPECT_EQ(GameDefine::money, 500);
    EXPECT_EQ(Find<UIGameFail>(), fail);
    Tap(fail, "Panel/Btn_Replay");
    Closed();
    ASSERT_TRUE(Open<UIRetryTip>()) << "the retry prompt follows";
}

TEST_F(ResultWindowsTest, AStreakAtRiskReplacesTheReasonAndGivingUpEndsItAtTheRetryPrompt) {
    StartStreak();
    CacheManager::Default()->SetInt("FailTimes", 1);
    auto* fail = Open<UIGameFail>(std::string("TimeOut"));
    // An endangered streak takes over the title and hides the reason's icon, so although the loss
    // was on time, "Time Out!" must not appear.
    EXPECT_EQ(fail->title->text(), UIGameFail::kStreakTitle);
    EXPECT_TRUE(fail->WinStreak->activeSelf());
    EXPECT_EQ(fail->ResonIco->color().a, 0);
    Tap(fail, "Panel/Btn_Replay");
    Closed();
    auto* retry = Open<UIRetryTip>();
    ASSERT_TRUE(retry);
    EXPECT_EQ(Cmds(), std::vector<std::string>{"WinStreak_Over"});
    EXPECT_EQ(streak->StreakNumber, 0);
}

TEST_F(ResultWindowsTest, GivingUpWithoutEnergyEndsTheStreakAndTheLevel) {
    // Without energy a replay cannot be offered, so giving up ends the streak and then resets the
    // level directly, in that order.
    GameDefine::PlayerPower = 0;
    StartStreak();
    auto* fail = Open<UIGameFail>(std::string("MoveOut"));
    Tap(fail, "Panel/Btn_Replay");
    Closed();
    EXPECT_EQ(Cmds(), (std::vector<std::string>{"WinStreak_Over", "GameReset"}));
    EXPECT_EQ(Find<UIRetryTip>(), nullptr);
    EXPECT_FALSE(UIManager::instance->isExist("UIRetryTip"));
}

// --- The retry prompt ---

TEST_F(ResultWindowsTest, TheRetryPromptNamesTheLevelAndReplaysOrEndsIt) {
    const struct {
        const char* button;
        const char* cmd;
    } cases[] = {{"Panel/Btn_Sure", "Fail_GiveUp"}, {"Panel/Btn_Close", "GameReset"}};
    for (const auto& c : cases) {
        posted.clear();
        auto* retry = Open<UIRetryTip>();
        ASSERT_TRUE(retry);
        // SetUp makes 6 the next level, and the title shows the id plus one.
        EXPECT_EQ(retry->title->text(), "Level 7") << "level 6, numbered from 1 as the HUD shows it";
        Tap(retry, c.button);
        Closed();
        // Either button ends the streak before its own command is posted. The command goes out
        // even here, where no streak was started.
        EXPECT_EQ(Cmds(), (std::vector<std::string>{"WinStreak_Over", c.cmd})) << c.button;
    }
}

// --- The leave prompt ---

TEST_F(ResultWindowsTest, LeavingWithoutAStreakTakesOnePressAndOneEnergy) {
    auto* back = Open<UIGameBackTip>();
    ASSERT_TRUE(back);
    // Pausing happens on opening, before any button is pressed. The leave command is posted only
    // after the window has closed, so it is checked further down.
    EXPECT_EQ(Cmds(), std::vector<std::string>{"GamePause"});
    Tap(back, "Panel/Btn_Leave");
    EXPECT_EQ(GameDefine::PlayerPower, 2);
    EXPECT_EQ(StoreTools::GetInt("PlayerPower", -1), 2) << "saved";
    Closed();
    EXPECT_EQ(Cmds(), (std::vector<std::string>{"GamePause", "GameCmd_GameBack"}));
}

TEST_F(ResultWindowsTest, DuringAStreakTheFirstPressSlidesTheWarningInAndOnlyThePressAfterLeaves) {
    StartStreak();
    auto* back = Open<UIGameBackTip>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Scroll->percent, 0);
    EXPECT_FALSE(back->WinStreak->activeSelf());
    Tap(back, "Panel/Btn_Leave");
    EXPECT_TRUE(back->WinStreak->activeSelf());
    // The frames run by Tap have already moved the slide, so it must be strictly between its ends
    // here. If it had finished, the next press would be a real one and the test would prove
    // nothing.
    EXPECT_GT(back->Scroll->percent, 0);
    EXPECT_LT(back->Scroll->percent, 1);
    Frames(4);  // the slide half-way: a press does nothing
    ASSERT_LT(back->Scroll->percent, 1);
    // Calls the handler directly in mid-slide, so it is the handler that must ignore the press,
    // not only the touch cover.
    back->OnLeave();
    EXPECT_EQ(Find<UIGameBackTip>(), back);
    Seconds(0.3f);
    EXPECT_EQ(back->Scroll->percent, 1);
    // The first press and the ignored one took no energy; the press after the slide takes one,
    // from 3 to 2.
    EXPECT_EQ(GameDefine::PlayerPower, 3);
    Tap(back, "Panel/Btn_Leave");
    EXPECT_EQ(GameDefine::PlayerPower, 2);
    Closed();
    EXPECT_EQ(Cmds(), (std::vector<std::string>{"GamePause", "GameCmd_GameBack"}));
}

TEST_F(ResultWindowsTest, ClosedWithoutLeavingThePausedLevelResumes) {
    // Two rounds show that each opening pauses once and each close resumes once, with nothing left
    // over from the round before.
    for (int i = 0; i < 2; ++i) {
        auto* back = Open<UIGameBackTip>();
        ASSERT_TRUE(back);
        Tap(back, "Panel/Btn_Close");
        Closed();
    }
    EXPECT_EQ(Cmds(), (std::vector<std::string>{"GamePause", "GameResume", "GamePause", "GameResume"}));
    EXPECT_EQ(GameDefine::PlayerPower, 3);
}

// --- The prop purchase ---

TEST_F(ResultWindowsTest, ADroneBoughtForCoinsIsGrantedWrittenToDiskAndFliesToItsButton) {
    GameDefine::money = 250;
    auto* buy = Open<UIPropBuy>(11);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->Price->number(), 200);
    EXPECT_EQ(buy->PropItemInfo->content->text(), "x1");
    // Read before the purchase, so the test does not depend on how many drones a new player is
    // given. The price of 200 leaves 50 of the 250 coins.
    const int drones = GlobalSetting::PlayerSetting->PlayerProp_UAV;
    Tap(buy, "Panel/Btn_Buy");
    EXPECT_EQ(GameDefine::money, 50);
    EXPECT_EQ(GlobalSetting::PlayerSetting->PlayerProp_UAV, drones + 1);
    Closed();
    EXPECT_TRUE(Saw({"RefreshProp_SpriteFly", 11, true}));

    // Killed now: the coins and the drone are on disk together.
    engine::KeyValueStore::OpenMain(storeFile());
    // From here the values are read back from the save folder, not from the running game. Both
    // halves of the purchase must be there, or a kill could keep the drone without the payment or
    // the reverse.
    save.SimulateKill();
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Money", -1), 50);
    EXPECT_EQ(data::test::ListSaveFileKeys(save.root() / "GlobalSetting.es", "SettingNode_PlayerSetting_PlayerProp_UAV"),
              "SettingNode_PlayerSetting_PlayerProp_UAV = {\"i\":" + std::to_string(drones + 1) + "}\n");
}

TEST_F(ResultWindowsTest, ShortOfCoinsAPropOpensTheShopAndAnIdWithoutAnOfferIsRefused) {
    GameDefine::money = 100;
    auto* buy = Open<UIPropBuy>(12);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->Price->number(), 150);
    Tap(buy, "Panel/Btn_Buy");
    EXPECT_TRUE(UIManager::instance->isExist("UIShop"));
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_EQ(Find<UIPropBuy>(), buy);
    buy->Close();
    Closed();
    EXPECT_TRUE(posted.empty());

    // Opened through the manager because Open waits for the window to appear, and this one is
    // expected to close by itself. No coins may be spent and nothing may be posted on the way.
    UIManager::instance->OpenUI("UIPropBuy", std::any(13), true);
    Seconds(0.6f);
    EXPECT_EQ(Find<UIPropBuy>(), nullptr) << "closed by itself";
    EXPECT_FALSE(UIManager::instance->isExist("UIPropBuy"));
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(log.Contains("UIPropBuy: prop 13 has no offer"));
}

}  // namespace
}  // namespace game::uitest
