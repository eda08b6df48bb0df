// The win-streak screens on the shipped templates: the ladder opened by the button and for a
// fresh box (also closed midway), the lobby button's animations and the reward panel.
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/DataTables.h"
#include "game/data/LevelSetting.h"
#include "game/data/WinStreak.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIWinStreak.h"
#include "game/meta/UIWinStreakButton.h"
#include "game/meta/UIWinStreak_CloudAnimation.h"
#include "game/meta/UIWinStreak_LadderViewItem.h"
#include "game/meta/UI_WinStreak_Reward.h"
#include "tests/game/meta/ScreensWorld.h"

namespace game::uitest {
namespace {

class WinStreakScreensTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &WinStreakScreensTest::OnUICmd});
    }
    // The observer is named by the same object and method as in SetUp. It must be removed before
    // the fixture goes, because the registration holds a plain pointer to it.
    void TearDown() override {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &WinStreakScreensTest::OnUICmd});
        ScreensWorld::TearDown();
    }
    // Other UI commands arrive here too, so only the box request is kept. Its number is the rung,
    // counted from 0.
    void OnUICmd(NotifyEvent& e) {
        if (e.Cmd == "ShowBoxReward") rewards.push_back(e.ParamsInt);
    }
    /// A ladder of six rungs with a box on rung 2 only.
    void FixtureLadder() {
        // The box holds 150 of item 6; the other five rungs keep an empty boxId and so have no
        // box.
        data::WinStreak none, box;
        box.prop_id = {6};
        box.prop_count = {150};
        box.boxId = "BlueBox";
        box.skin = "blue";
        data::DataTables::GetInstance()->Add(std::vector<data::WinStreak>{none, none, box, none, none, none});
        // The nodes boot again with the new table in place. This also replaces the streak pointer,
        // so StreakNumber and BoxStatus have to be set after this call.
        Kill();
    }
    // Empty data opens the window as the button does; the streak node as data opens it for a fresh
    // box. The result is null if no such window is in the list after the given frames.
    UIWinStreak* Open(std::any data, int frames = 25) {
        UIManager::instance->OpenUI<UIWinStreak>(std::move(data));
        Frames(frames);
        for (const auto& w : UIManager::instance->uiList)
            if (auto* t = dynamic_cast<UIWinStreak*>(w.get())) return t;
        return nullptr;
    }
    // The arrow's place in the same coordinates that ArrowPlace returns, so the two can be
    // compared directly.
    static engine::Vector2 ArrowAt(UIWinStreak* w) {
        return dynamic_cast<engine::RectTransform*>(w->LadderView->ArrowRoot->transform())->anchoredPosition();
    }
    // Only looks whether the window is still in the list. Open() is this check, while Open({})
    // opens a window with empty data.
    bool Open() const {
        for (const auto& w : UIManager::instance->uiList)
            if (dynamic_cast<UIWinStreak*>(w.get())) return true;
        return false;
    }
    std::vector<int> rewards;
};

TEST_F(WinStreakScreensTest, OpenedByTheButtonAtZeroTheArrowHidesAndNoRungIsComplete) {
    streak->StreakNumber = 0;
    UIWinStreak* w = Open({});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isOpenBox);
    EXPECT_FLOAT_EQ(w->LadderView->ArrowRoot->alpha(), 0);
    int bound = 0;
    // GetItem gives null for a rung that has no item at the moment, so those are skipped. The
    // count afterwards makes sure that the loop has really checked some rungs.
    for (int rung = 0; rung < w->LadderView->Count; ++rung)
        if (UIWinStreak_LadderViewItem* item = w->LadderView->GetItem(rung)) {
            ++bound;
            EXPECT_EQ(item->LevelBg->color(), engine::Color::White()) << rung;
            // Rungs count from 0 but show their number from 1, so rung 0 reads 1.
            EXPECT_EQ(item->Level->number(), rung + 1);
            EXPECT_FLOAT_EQ(item->Level->outlineWidth(), 0);
            EXPECT_EQ(item->HasBox(), !streak->Steps()[static_cast<size_t>(rung)].boxId.empty()) << rung;
        }
    EXPECT_GT(bound, 2);
    Seconds(1);
    EXPECT_TRUE(Open());  // no opening: the window stays
    EXPECT_TRUE(rewards.empty());
}

TEST_F(WinStreakScreensTest, OpenedForABoxTheRungShowsItsBoxAndTheArrowClimbs) {
    FixtureLadder();
    // Three wins reach rung 2, the one with the box. The window is looked at after 20 frames,
    // while it still shows the state before the third win.
    streak->StreakNumber = 3;
    streak->BoxStatus[2] = 1;  // the node opened it with the win
    UIWinStreak* w = Open(streak, 20);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isOpenBox);
    UIWinStreak_LadderView* ladder = w->LadderView.get();
    // One less than StreakNumber: the arrow starts where the second win left it and climbs during
    // the opening.
    EXPECT_EQ(ladder->ArrowId, 2);
    UIWinStreak_LadderViewItem* box = ladder->GetItem(2);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->HasBox());
    EXPECT_EQ(box->Box->sprite()->name, "BlueBox");  // closed, not the claimed mark
    // An arrow with id n stands at place n - 1: id 2 is at place 1 here, and id 3 will be at place
    // 2 after the climb.
    EXPECT_EQ(ArrowAt(w), ladder->ArrowPlace(1));
    EXPECT_EQ(ladder->GetItem(1)->LevelBg->color(), UIWinStreak_LadderViewItem::kCompleteBg);
    EXPECT_EQ(box->LevelBg->color(), engine::Color::White());
    Seconds(0.8f);  // the wait, then the rung turning complete while the arrow climbs
    ASSERT_TRUE(Open());
    EXPECT_EQ(ladder->ArrowId, 3);
    // The colour and the arrow are animated, so both are compared with some room: 0.02 in the
    // green channel, and a tenth of the distance between two rungs for the height.
    EXPECT_NEAR(box->LevelBg->color().g, UIWinStreak_LadderViewItem::kCompleteBg.g, 0.02f);
    EXPECT_NEAR(ArrowAt(w).y, ladder->ArrowPlace(2).y, 0.1f * std::abs(ladder->ArrowPlace(2).y - ladder->ArrowPlace(1).y));
    // The window closes by itself at the end and asks for the box by its rung, 2, not by the
    // streak number, 3.
    Seconds(1.5f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(rewards, std::vector<int>{2});
}

TEST_F(WinStreakScreensTest, ClosedDuringTheOpeningItAsksForTheBoxOnceAndClosesOnce) {
    FixtureLadder();
    streak->StreakNumber = 3;
    streak->BoxStatus[2] = 1;
    UIWinStreak* w = Open(streak, 20);
    ASSERT_TRUE(w);
    Seconds(0.5f);  // inside the opening
    // Counted just before closing, so that one window less means this one left the list at once,
    // without waiting for the opening to end.
    const size_t before = UIManager::instance->uiList.size();
    w->Close();
    EXPECT_EQ(UIManager::instance->uiList.size(), before - 1);
    streak->StreakNumber = 0;  // a later change does not move the box shown
    // Far longer than the opening takes. A step of it that was still waiting would run in this
    // time and ask for the box again.
    Seconds(3);
    EXPECT_FALSE(Open());
    EXPECT_EQ(rewards, std::vector<int>{2});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "UIWinStreak"));
}

TEST_F(WinStreakScreensTest, TheLobbyButtonLoopsTheLivelyAnimationOnlyOnceUnlocked) {
    auto* button = SpawnAs<UIWinStreakButton>("UI/Widget/UIWinStreakButton");
    ASSERT_TRUE(button);
    Frames(2);
    EXPECT_FALSE(button->isLock->isActive());
    // Read from the shipped config, so the test follows when the unlock level is changed there.
    const int unlock = data::DataTables::GetInstance()->Get<data::GameConfig>()->unlock_winStreak_level;
    struct Case {
        int level;
        const char* animation;
        bool toggle;
    };
    // The level goes up past the unlock and back to 0, so Refresh must switch the animation in
    // both directions. isLock is expected to be active when the streak is unlocked, the reverse of
    // what its name suggests.
    const Case cases[] = {{0, "StreakMainMenuPassive", false}, {unlock + 1, "StreakMainMenu", true}, {0, "StreakMainMenuPassive", false}};
    for (const Case& c : cases) {
        LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, c.level, false);
        streak->StreakNumber = 2;
        button->Refresh();
        EXPECT_EQ(button->Animation->CurrentAnimation(0), c.animation) << c.level;
        EXPECT_EQ(button->isLock->isActive(), c.toggle) << c.level;
        EXPECT_EQ(button->WinStreakNum->number(), 2);
        Seconds(2);  // looping: still playing
        EXPECT_EQ(button->Animation->CurrentAnimation(0), c.animation) << c.level;
    }
}

TEST_F(WinStreakScreensTest, TheRewardPanelTakesTapsOnlyAfterItsOpening) {
    auto* panel = SpawnAs<UI_WinStreak_Reward>("UI/Widget/UI_WinStreak_Reward");
    ASSERT_TRUE(panel);
    Frames(2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());  // hidden until asked
    PellNotifyMsgHelper::Send_OnUICmd_Int("ShowBoxReward", 7);  // the shipped gold chest: three items
    Frames(1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    int shown = 0;
    // Each active slot adds 1, and the sum must equal the number of items on rung 7.
    for (const auto& slot : panel->PropItemInfos) shown += slot->gameObject()->activeSelf();
    EXPECT_EQ(shown, static_cast<int>(streak->Steps()[7].prop_id.size()));
    EXPECT_EQ(panel->BoxAni->skin(), "gold");
    // One frame has already run since the request, so 1/60 s is taken off to land on 2.0 s, just
    // short of the end of the opening.
    Seconds(2.0f - 1.0f / 60);  // 2.0 s after the show
    panel->Close();
    Frames(20);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "a tap during the opening is ignored";
    Frames(10);  // past 2.07 s plus the frame's step
    EXPECT_TRUE(panel->CanTouch);
    // The same call that was ignored before now hides the panel, since CanTouch is set.
    panel->Close();
    Seconds(0.4f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(WinStreakScreensTest, MoreItemsThanSlotsAreLeftOutAndFewCloudsCapTheTracks) {
    auto* panel = SpawnAs<UI_WinStreak_Reward>("UI/Widget/UI_WinStreak_Reward");
    Frames(2);
    // Five items for a panel of three slots, passed straight to SetInfo without the notification.
    data::WinStreak big;
    big.prop_id = {6, 11, 12, 13, 6};
    big.prop_count = {1, 1, 1, 1, 1};
    panel->SetInfo(big);  // logs the two left out
    ASSERT_EQ(panel->PropItemInfos.size(), 3u);
    for (const auto& slot : panel->PropItemInfos) EXPECT_TRUE(slot->gameObject()->activeSelf());

    // A cloud layer 2100 high wants ten tracks; it has two images.
    auto* layer = engine::GameObject::Create("Clouds", canvas->transform());
    layer->AddComponent<engine::RectTransform>()->set_sizeDelta({1000, 2100});
    for (int i = 0; i < 2; ++i) {
        auto* cloud = engine::GameObject::Create("Cloud", layer->transform());
        cloud->AddComponent<engine::RectTransform>();
        cloud->AddComponent<engine::Image>();
    }
    // Added last, so that the layer already has its height and both images when the component
    // first runs.
    auto* clouds = layer->AddComponent<UIWinStreak_CloudAnimation>();
    clouds->CloudSprites = {nullptr};
    Frames(2);
    // The smaller of the two numbers counts: ten tracks wanted, two images there, so two tracks.
    EXPECT_EQ(clouds->Tracks(), 2);
    Seconds(25);  // every track flew at least once and took its image back
    // Two is the number of images that exist; an image handed back twice would push the pool above
    // it.
    EXPECT_LE(clouds->Pools.Left(), 2);
}

}  // namespace
}  // namespace game::uitest
