// The prop buttons, the armed prop's tip, the one-time descriptions and the reward offer.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/VxLerpTransform.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/UIPropManager.h"
#include "game/services/ServiceGameData.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

/// Tickets stand in for the rewarded ad: with one left the ad is granted at once; with none
/// (and no ad network) it never comes.
struct TicketData : NeutralServiceGameData {
    int tickets = 0;
    // The comma expression takes one ticket and yields true. With tickets at 1, the first call
    // returns true and leaves 0, the next returns false, and the count can't drop below zero.
    bool UseTicket(bool) override { return tickets > 0 ? (--tickets, true) : false; }
    void ShowToast(std::string_view) override {}
};

/// Every game command with its int and whether a sender came along.
struct CmdLog {
    // Holds copies of the event's values, so an entry can be read after the event itself is gone.
    struct Entry {
        std::string cmd;
        int value;
        bool sender;
    };
    std::vector<Entry> entries;
    // The observer is a static function and has no test instance, so it reaches the running test's
    // log through this pointer. SetUp sets it and TearDown clears it; while it is null, OnCmd
    // drops the command.
    static inline CmdLog* current = nullptr;
    static void OnCmd(NotifyEvent& e) {
        if (current) current->entries.push_back({e.Cmd, e.ParamsInt, !e.Sender.IsNull()});
    }
    int Count(std::string_view cmd) const {
        int n = 0;
        for (const auto& e : entries) n += e.cmd == cmd;
        return n;
    }
    // Walks from the newest entry back, and gives null if the command was never posted. The
    // pointer goes into the vector, so a later command may invalidate it: read it before anything
    // else is posted.
    const Entry* Last(std::string_view cmd) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->cmd == cmd) return &*it;
        return nullptr;
    }
};

// Builds a HUD with a drone button and a time button, the manager that shows the armed prop's tip,
// and a board. Player counts, tickets and the ad mark are left to each test, while every command
// posted on the bus lands in cmds.
class PropButtonsTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The service keeps a pointer to a member of this fixture, so TearDown has to install null
        // before the fixture is destroyed.
        ServiceGameData::Install(&tickets);
        CmdLog::current = &cmds;
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, EventListenerDelegate(&CmdLog::OnCmd));
        auto* touchObj = engine::GameObject::Create("Touch", canvas->transform());
        touchObj->AddComponent<engine::RectTransform>();
        touch = touchObj->AddComponent<VxTouchHelper>();
        VxTouchHelper::I = touch;

        auto* hudObj = engine::GameObject::Create("HUD", canvas->transform());
        hudObj->AddComponent<engine::RectTransform>();
        hud = hudObj->AddComponent<GameUIBase>();
        // Button parents its object to the HUD, so both calls have to come after hud is set.
        drone = Button(PropItemID::Prop_UAV);
        timeProp = Button(PropItemID::Prop_Random);
        auto* managerObj = engine::GameObject::Create("Props", hudObj->transform());
        managerObj->SetActive(false);  // wired before it wakes, as a template is
        managerObj->AddComponent<engine::RectTransform>();
        props = managerObj->AddComponent<UIPropManager>();
        props->UIPropButtons = {drone, timeProp};
        auto* tip = engine::GameObject::Create("Tip", managerObj->transform());
        tip->AddComponent<engine::RectTransform>();
        auto* ani = tip->AddComponent<VxLerpTransform>();
        ani->type = VxLerpTransformType::Scale;
        // The scale runs from zero to one, so an interpolation of 0 means the tip is hidden and 1
        // means it has full size. The tests read that number instead of the transform.
        ani->scaleData = {engine::Vector3::Zero(), engine::Vector3::One()};
        props->TipAni = ani;
        auto* text = engine::GameObject::Create("Text", tip->transform());
        text->AddComponent<engine::RectTransform>();
        props->TipText = text->AddComponent<engine::Text>();
        for (int i = 0; i < 2; ++i) {
            auto* bubble = engine::GameObject::Create("Desc", managerObj->transform());
            props->PropTipDesc.emplace_back(bubble->AddComponent<engine::RectTransform>());
        }
        managerObj->SetActive(true);
        boardObj = engine::GameObject::Create("Board");
        board = boardObj->AddComponent<GameManager>();
        // Zero makes this a timed level, in which the time prop can be used. The time prop test
        // sets it to 1 to get a level on moves.
        board->MoveCost = 0;
        props->SetBoard(board);
        Frames(2);
    }
    void TearDown() override {
        // Removal is by value: a second delegate built from the same function has to match the one
        // SetUp added.
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, EventListenerDelegate(&CmdLog::OnCmd));
        CmdLog::current = nullptr;
        ServiceGameData::Install(nullptr);
        VxTouchHelper::I.reset();
        UiWorld::TearDown();
    }
    // Makes a prop button with its count text, gray image and ad toggle. The ad mark and the owned
    // count are the two sides of the one toggle.
    UIPropButton* Button(PropItemID id) {
        auto* go = engine::GameObject::Create("Prop", hud->transform());
        go->AddComponent<engine::RectTransform>();
        auto* button = go->AddComponent<UIPropButton>();
        button->ItemID = id;
        auto* count = engine::GameObject::Create("Count", go->transform());
        count->AddComponent<engine::RectTransform>();
        button->text = count->AddComponent<VxTextNumber>();
        auto* gray = engine::GameObject::Create("Gray", go->transform());
        gray->AddComponent<engine::RectTransform>();
        button->grayImage = gray->AddComponent<engine::Image>();
        auto* ad = engine::GameObject::Create("Ad", go->transform());
        auto* toggle = ad->AddComponent<SceneObjectToggle>();
        toggle->activeObj = ad;
        toggle->otherObj = count;
        button->IsAdShow = toggle;
        return button;
    }
    // Chooses how the next OnUse is paid: off spends an owned prop, on asks for an ad, which here
    // means a ticket.
    void SetAd(UIPropButton* b, bool on) { b->IsAdShow->set_isActive(on); }

    TicketData tickets;
    CmdLog cmds;
    VxTouchHelper* touch = nullptr;
    GameUIBase* hud = nullptr;
    UIPropButton* drone = nullptr;
    UIPropButton* timeProp = nullptr;
    UIPropManager* props = nullptr;
    engine::GameObject* boardObj = nullptr;
    GameManager* board = nullptr;
};

TEST_F(PropButtonsTest, TheDroneButtonSpendsArmsAndShowsItsTip) {
    player.PlayerProp_UAV = 2;
    SetAd(drone, false);
    drone->Refresh();
    drone->OnUse();
    EXPECT_EQ(player.PlayerProp_UAV, 1);
    EXPECT_EQ(drone->text->number(), 1);
    ASSERT_TRUE(cmds.Last("UsingProp"));
    EXPECT_EQ(cmds.Last("UsingProp")->value, 11);
    // The manager now remembers the same id the command carried; -1 stands for no prop selected,
    // as after closing.
    EXPECT_EQ(props->SelectPropItemID, 11);
    EXPECT_EQ(props->TipText->text(), "Tap any ball to remove!");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(props->TipAni->Interpolation(), 1);

    // Closed: the prop goes back and the board disarms.
    props->OnBtnClose();
    // The use took the count from 2 to 1, and closing returns that one.
    EXPECT_EQ(player.PlayerProp_UAV, 2);
    EXPECT_EQ(drone->text->number(), 2);
    EXPECT_EQ(cmds.Count("CancelProp"), 1);
    EXPECT_EQ(props->SelectPropItemID, -1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(props->TipAni->Interpolation(), 0);
}

TEST_F(PropButtonsTest, WithNoneOwnedTheBuyWindowOpensAndNothingIsPosted) {
    player.PlayerProp_UAV = 0;
    SetAd(drone, false);
    drone->OnUse();
    Frames(5);
    EXPECT_EQ(cmds.Count("UsingProp"), 0);
    EXPECT_EQ(player.PlayerProp_UAV, 0);
    EXPECT_TRUE(log.Contains("UIPropBuy")) << "the purchase window was asked for";
}

TEST_F(PropButtonsTest, AnAdArmsWithoutSpendingAndClosingStillGivesOneBack) {
    player.PlayerProp_UAV = 1;
    SetAd(drone, true);
    // Exactly one ticket: the first use takes it, so the second use further down finds none.
    tickets.tickets = 1;
    drone->OnUse();
    EXPECT_EQ(player.PlayerProp_UAV, 1) << "the ad paid";
    ASSERT_EQ(cmds.Count("UsingProp"), 1);
    props->OnBtnClose();
    // The ad left the count at 1, and closing adds one just as it does after a paid use, so the
    // player ends with 2.
    EXPECT_EQ(player.PlayerProp_UAV, 2);
    EXPECT_EQ(cmds.Count("CancelProp"), 1);

    // No ad to watch: nothing happens.
    drone->OnUse();
    EXPECT_EQ(cmds.Count("UsingProp"), 1);
}

TEST_F(PropButtonsTest, TheTimePropFliesItsSecondsInATimedLevelOnly) {
    player.PlayerProp_Phase = 2;
    SetAd(timeProp, false);
    props->Refresh();
    timeProp->OnUse();
    EXPECT_EQ(player.PlayerProp_Phase, 1);
    EXPECT_EQ(props->SelectPropItemID, -1) << "no tip";
    const CmdLog::Entry* add = cmds.Last("TimeAdd");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->value, 15);
    EXPECT_TRUE(add->sender);

    // Switches the same board to a level on moves. The refresh has to follow, because the button's
    // usable flag is read right after it.
    board->MoveCost = 1;
    props->Refresh();
    EXPECT_FALSE(timeProp->usable);
    timeProp->OnUse();
    EXPECT_EQ(player.PlayerProp_Phase, 1) << "nothing spent in a level on moves";
    EXPECT_EQ(cmds.Count("TimeAdd"), 1);
    // The one UsingProp comes from the first, timed use, which posted it along with TimeAdd. The
    // refused use added neither.
    EXPECT_EQ(cmds.Count("UsingProp"), 1);
}

TEST_F(PropButtonsTest, TheButtonsRestWhileTheHudIsDisabled) {
    player.PlayerProp_UAV = 2;
    SetAd(drone, false);
    hud->isDisableButton = true;
    drone->OnUse();
    EXPECT_EQ(player.PlayerProp_UAV, 2);
    EXPECT_EQ(cmds.Count("UsingProp"), 0);
}

TEST_F(PropButtonsTest, DescriptionsShowOnTheirLevelOnlyAndATouchHidesThem) {
    // Level 5 goes first, so its zero scale can't be left over from a description shown earlier.
    // Level 4 goes last and leaves the descriptions up for the touch below.
    for (int level : {5, 4}) {
        LevelSetting::GetInstance()->type = LevelType::Normal;
        // The setting holds the last level passed, so the level being played is one higher: 3
        // stored means level 4. It is written before the command that makes the manager look at
        // it.
        LevelSetting::GetInstance()->LevelLastIds[static_cast<size_t>(LevelType::Normal)] = level - 1;
        PellNotifyMsgHelper::Send_OnUICmd("UICmd_GameUI_Show_Over");
        Seconds(0.5f);
        const float scale = props->PropTipDesc[0]->localScale().x;
        if (level == 5)
            EXPECT_FLOAT_EQ(scale, 0) << "level 5 shows nothing";
        else
            EXPECT_FLOAT_EQ(scale, 1) << "level 4 shows the descriptions";
    }
    Seconds(1.5f);
    touch->OnTouchDown.Raise(engine::Vector3{10, 10, 0});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(props->PropTipDesc[0]->localScale().x, 0) << "hidden at the first touch";
    EXPECT_FLOAT_EQ(props->PropTipDesc[1]->localScale().x, 0);
}

TEST_F(PropButtonsTest, TheOfferIgnoresASecondCallTimesOutAndGrantsTwoForAnAd) {
    auto* offerObj = engine::GameObject::Create("Offer", hud->transform());
    // Kept inactive until Timer is assigned, so the component wakes with its fields in place.
    offerObj->SetActive(false);
    auto* rect = offerObj->AddComponent<engine::RectTransform>();
    // Both anchors sit at the parent's top left corner, so the resting place is 200 to the right
    // of it and 300 below. The x of 200 is checked again once the offer has arrived.
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_anchoredPosition({200, -300});
    auto* offer = offerObj->AddComponent<UIPropReward>();
    auto* timer = engine::GameObject::Create("Timer", offerObj->transform());
    timer->AddComponent<engine::RectTransform>();
    offer->Timer = timer->AddComponent<engine::Image>();
    offerObj->SetActive(true);
    props->PropReward = offer;
    Frames(1);
    EXPECT_FALSE(offer->Shown());

    offer->Show(11, 10, {100, 100, 0});
    // If this call were taken, PropId would read 12 and TimeMax 3 instead of 11 and 10.
    offer->Show(12, 3, {100, 100, 0});  // ignored while shown
    EXPECT_EQ(offer->PropId, 11);
    EXPECT_FLOAT_EQ(offer->TimeMax, 10);
    Seconds(1.6f);
    EXPECT_EQ(offer->status, 1) << "offered";
    EXPECT_NEAR(rect->anchoredPosition().x, 200, 1e-3f);
    // Just past the 10 s limit; the half second after it leaves time for the offer to close.
    Seconds(10.1f);
    Seconds(0.5f);
    EXPECT_FALSE(offer->Shown()) << "over when its time ran out";

    player.PlayerProp_UAV = 0;
    offer->Show(11, 10, {100, 100, 0});
    Seconds(1.6f);
    tickets.tickets = 1;
    offer->OnButtonClick();
    // Both props are added at the click itself, from 0 to 2. The UpdateProp command is looked for
    // only after another 1.5 s.
    EXPECT_EQ(player.PlayerProp_UAV, 2);
    Seconds(1.5f);
    ASSERT_TRUE(cmds.Last("UpdateProp"));
    EXPECT_EQ(cmds.Last("UpdateProp")->value, 11);
    EXPECT_FALSE(offer->Shown());

    // A declined ad (none to watch) closes the offer.
    offer->Show(12, 10, {100, 100, 0});
    Seconds(1.6f);
    // The single ticket went to the previous offer, so this click gets no ad.
    offer->OnButtonClick();
    Seconds(0.5f);
    EXPECT_FALSE(offer->Shown());
    EXPECT_EQ(player.PlayerProp_Phase, 2);
}

}  // namespace
}  // namespace game::uitest
