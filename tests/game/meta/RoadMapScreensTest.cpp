// The road-map season screens on the shipped templates: the ladder's cells, the header, the
// claims (kept over a kill), the coin chest, the pass offer and the lobby button's fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ui/Graphic.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIIAPLoading.h"
#include "game/meta/UIRoadMap.h"
#include "game/meta/UIRoadMapButton.h"
#include "game/meta/UIRoadMap_ListViewItem.h"
#include "tests/game/meta/ScreensWorld.h"

namespace game::uitest {
namespace {

using Status = UIRoadMap_ListViewItem_Child::Status;

// Adds to the shared screen world what the ladder tests need: opening the window, finding a row
// and setting the progress. The road object they change comes from the base class.
class RoadMapScreensTest : public ScreensWorld {
protected:
    UIRoadMap* Open() {
        UIManager::instance->OpenUI<UIRoadMap>();
        Frames(40);  // loaded, opened, the open animation over
        UIRoadMap* window = nullptr;
        // There is no early exit, so the last match in the manager's list is returned. A missing
        // window is recorded as a failure and gives null.
        for (const auto& w : UIManager::instance->uiList)
            if (auto* t = dynamic_cast<UIRoadMap*>(w.get())) window = t;
        EXPECT_TRUE(window);
        return window;
    }
    /// The bound row view of level i; null when it has none.
    static UIRoadMap_ListViewItem* Row(UIRoadMap* w, int i) {
        // Searches just the rows the list view currently has active, so a level scrolled out of
        // view gives null. Ids count from 0 while the number on the row counts from 1.
        for (auto* row : w->View->ActiveItems)
            if (row->Id == i) return dynamic_cast<UIRoadMap_ListViewItem*>(row->BindItem());
        return nullptr;
    }
    static float Alpha(const engine::Ref<engine::Image>& g) { return g->color().a; }
    static float Alpha(const engine::Ref<engine::Text>& g) { return g->color().a; }
    // Dereferences the row unchecked, so i must lie between 0 and Max() - 1.
    const data::RoadMap& Level(int i) const { return *road->Row(i); }
    // The level is the count of levels reached: Reach(3) makes rows 0, 1 and 2 claimable and
    // leaves row 3 in progress with no oil. The claim flags are not touched, so tests that depend
    // on them fill them in after this call.
    void Reach(int level, bool pass) {
        road->Level = level;
        road->LevelOil = 0;
        road->isGoldenActive = pass;
        road->Save();
    }
};

TEST_F(RoadMapScreensTest, CellsShowLockReadyAndCollectedWithThePassGatingGolden) {
    struct Case {
        bool reached, pass, claimed;
        Status free, golden;
    };
    // The order of the rules shows in the fifth row: a golden reward marked as claimed still reads
    // as locked without the pass, so the pass is tested before the claim mark. An unreached level
    // is locked with or without it.
    const Case cases[] = {
        {false, false, false, Status::Lock, Status::Lock},
        {false, true, false, Status::Lock, Status::Lock},
        {true, false, false, Status::Unlock, Status::Lock},
        {true, true, false, Status::Unlock, Status::Unlock},
        {true, false, true, Status::Collected, Status::Lock},
        {true, true, true, Status::Collected, Status::Collected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reached " << c.reached << " pass " << c.pass << " claimed " << c.claimed);
        // The cell under test is row 2, the third level: a count of 3 just reaches it, a count of
        // 1 leaves it out.
        Reach(c.reached ? 3 : 1, c.pass);
        road->GetStatus_Free.assign(road->Max(), 0);
        road->GetStatus_Golden.assign(road->Max(), 0);
        road->GetStatus_Free[2] = road->GetStatus_Golden[2] = c.claimed ? 1 : 0;
        UIRoadMap* w = Open();
        UIRoadMap_ListViewItem* row = Row(w, 2);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Free->status(), static_cast<int>(c.free));
        EXPECT_EQ(row->Golden->status(), static_cast<int>(c.golden));
        EXPECT_EQ(row->NumberText->text(), "3");
        // The alphas of the look table, with the graphics left active.
        for (const UIRoadMap_ListViewItem_Child* cell : {row->Free.get(), row->Golden.get()}) {
            const auto s = static_cast<Status>(cell->status());
            EXPECT_EQ(cell->BtnCollect->activeSelf(), s == Status::Unlock);
            EXPECT_FLOAT_EQ(Alpha(cell->IcoGet), s == Status::Collected ? 1 : 0);
            EXPECT_FLOAT_EQ(Alpha(cell->PropText), s == Status::Collected ? 0 : 1);
            EXPECT_FLOAT_EQ(Alpha(cell->IcoLock), s == Status::Lock ? 1 : 0);
            EXPECT_FLOAT_EQ(Alpha(cell->Bg), s == Status::Collected ? 0.7f : 1);
            EXPECT_FLOAT_EQ(Alpha(cell->Prop), s == Status::Collected ? 0.7f : 1);
            // The collected mark is hidden by its alpha alone; its object stays active in all
            // three states.
            EXPECT_TRUE(cell->IcoGet->gameObject()->activeSelf());
        }
        // An unknown status changes nothing.
        row->Free->SetStatus(7);
        EXPECT_EQ(row->Free->status(), static_cast<int>(c.free));
        // The window is closed and given time to go before the next case, so that Open builds its
        // cells from the new state.
        w->Close();
        Frames(30);
    }
}

TEST_F(RoadMapScreensTest, HeaderShowsTheLevelInProgressAndTheEndOfTheLadder) {
    road->Level = 3;
    road->LevelOil = 1;
    road->Save();
    UIRoadMap* w = Open();
    // Three levels are reached, so the header shows the fourth, and its target comes from row 3,
    // the same level counted from 0.
    EXPECT_EQ(w->Level->number(), 4);
    EXPECT_EQ(w->OilDesc->text(), "1/" + std::to_string(Level(3).count));
    EXPECT_FLOAT_EQ(w->OilFill->fillAmount(), 1.0f / Level(3).count);
    w->Close();
    Frames(30);

    // With the whole ladder reached there is no next row to read. The header must stay on the last
    // level, not Max() + 1, and show that level's bar as full.
    road->Level = road->Max();
    road->LevelOil = 0;
    w = Open();
    const int last = Level(road->Max() - 1).count;
    EXPECT_EQ(w->Level->number(), road->Max());
    EXPECT_EQ(w->OilDesc->text(), std::to_string(last) + "/" + std::to_string(last));
    EXPECT_FLOAT_EQ(w->OilFill->fillAmount(), 1);
}

// The track runs down the middle of the ladder through the level points: filled down to the
// point of the last level reached, its background down to the last level's point.
TEST_F(RoadMapScreensTest, TheTrackFillsDownToThePointOfTheLastLevelReached) {
    Reach(3, false);
    UIRoadMap* w = Open();
    UIRoadMap_ListViewItem* reached = Row(w, 2);
    ASSERT_TRUE(reached);
    // Takes the smallest and largest coordinate of the four corners, so the result does not depend
    // on their order. It returns left, bottom, right, top, and index 1 is therefore the lower
    // edge.
    auto span = [](engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        float y0 = c[0].y, y1 = c[0].y, x0 = c[0].x, x1 = c[0].x;
        for (const auto& p : c) {
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    const auto fill = span(w->View->Fill.get());
    const auto point = span(dynamic_cast<engine::RectTransform*>(reached->IcoPoint->transform()));
    const float pointY = (point[1] + point[3]) / 2, pointX = (point[0] + point[2]) / 2;
    // Level 3 reached means row 2 is the last one filled, so the lower edge of the fill must meet
    // that row's point to within 2 units.
    EXPECT_NEAR(fill[1], pointY, 2) << "the fill ends at the reached level's point";
    EXPECT_GT(fill[3], pointY + 300) << "and comes down from above";
    EXPECT_NEAR((fill[0] + fill[2]) / 2, pointX, 2) << "through the points";
    EXPECT_LT(fill[2] - fill[0], 60);
    const auto split = span(w->View->SplitBg.get());
    EXPECT_NEAR(split[1], pointY, 2);
    const auto bg = span(w->View->FillBg.get());
    // The background must reach at least 500 units below the point, which a bar cut off at the
    // reached level would not.
    EXPECT_LT(bg[1], pointY - 2 * 250) << "the background runs on below";
}

TEST_F(RoadMapScreensTest, CollectAllWithoutThePassPaysFreeRewardsOnlyAndSavesBeforeTheDump) {
    Reach(3, false);
    road->GetStatus_Free.assign(road->Max(), 0);
    road->GetStatus_Free[1] = 1;  // already claimed: not paid again
    const int coins = GameDefine::money;
    int expected = 0;
    // Only rows 0 and 2 count: row 1 is already claimed and row 3 is not reached. The id and count
    // lists run in parallel, and the entries with id 6 are the ones summed as coins.
    for (int i : {0, 2})
        for (size_t k = 0; k < Level(i).free_id.size(); ++k)
            if (Level(i).free_id[k] == 6) expected += Level(i).free_count[k];
    UIRoadMap* w = Open();
    EXPECT_EQ(w->BottomBtnLayout->Id, UIRoadMap::kCollect);
    w->OnButtonCollectAll();
    EXPECT_EQ(GameDefine::money - coins, expected);
    EXPECT_EQ(road->GetStatus_Free[0], 1);
    EXPECT_EQ(road->GetStatus_Free[2], 1);
    EXPECT_EQ(road->FreeStatus(3), 0);  // not reached
    for (int i = 0; i < road->Max(); ++i) EXPECT_EQ(road->GoldenStatus(i), 0) << i;
    // With nothing left to claim, the bottom button must change in the same call, without the
    // window being reopened.
    EXPECT_EQ(w->BottomBtnLayout->Id, UIRoadMap::kNothing);
    EXPECT_EQ(Row(w, 0)->Free->status(), static_cast<int>(Status::Collected));

    Kill();  // the flags and the coins reached the disk together
    EXPECT_EQ(road->FreeStatus(0), 1);
    EXPECT_EQ(road->FreeStatus(2), 1);
    EXPECT_EQ(GameDefine::money - coins, expected);
}

TEST_F(RoadMapScreensTest, AClaimedCellIsKeptOverAKillAndNeverPaysAgain) {
    Reach(1, true);
    road->GetStatus_Free.assign(road->Max(), 0);
    road->GetStatus_Golden.assign(road->Max(), 0);
    const int coins = GameDefine::money;
    UIRoadMap* w = Open();
    UIRoadMap_ListViewItem* row = Row(w, 0);
    ASSERT_TRUE(row);
    row->OnFreeGet();
    row->OnGoldenGet();
    // The amount is measured, not worked out from the tables. The later checks compare with it, so
    // a second payment from either cell would show up.
    const int paid = GameDefine::money - coins;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(row->Free->status(), static_cast<int>(Status::Collected));
    EXPECT_EQ(row->Golden->status(), static_cast<int>(Status::Collected));
    row->OnFreeGet();  // a stale second tap
    EXPECT_EQ(GameDefine::money - coins, paid);

    Kill();
    EXPECT_EQ(road->FreeStatus(0), 1);
    EXPECT_EQ(road->GoldenStatus(0), 1);
    EXPECT_EQ(GameDefine::money - coins, paid);
    // The window and row from before the kill are no longer valid to use, so both are fetched
    // again. The claim is then tried once more on the restored state.
    w = Open();
    row = Row(w, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Free->status(), static_cast<int>(Status::Collected));
    row->OnFreeGet();
    EXPECT_EQ(GameDefine::money - coins, paid);
}

TEST_F(RoadMapScreensTest, TheChestPaysOnceWithThePassAndShowsNothingBelowZero) {
    // The chest pays this amount for each level between the claim mark and the level reached. With
    // a mark of 3 and level 7, that is four times the amount.
    const int each = data::DataTables::GetInstance()->Get<data::GameConfig>()->roadMap_coin_each_level;
    Reach(7, true);
    road->GoldLevel = 3;
    const int coins = GameDefine::money;
    UIRoadMap* w = Open();
    EXPECT_EQ(w->GoldChest->MoneyText->number(), 4 * each);
    EXPECT_TRUE(w->GoldChest->Get->interactable());
    EXPECT_FLOAT_EQ(w->GoldChest->IcoLock->color().a, 0);
    w->GoldChest->OnGet();
    // The second call comes while the label is still counting down, the third after it has ended.
    // Neither may pay, since the first call already moved the mark to 7 and left 7 - 7 = 0 levels.
    w->GoldChest->OnGet();  // again while it counts down
    Seconds(0.5f);
    w->GoldChest->OnGet();
    EXPECT_EQ(GameDefine::money - coins, 4 * each);
    EXPECT_EQ(w->GoldChest->MoneyText->number(), 0);
    EXPECT_EQ(road->GoldLevel, 7);
    Kill();
    EXPECT_EQ(road->GoldLevel, 7);
    EXPECT_EQ(GameDefine::money - coins, 4 * each);

    // A new season cleared the level but kept the claim mark: 0 shown, nothing paid.
    Reach(2, true);
    // 2 - 7 would be minus five levels. The chest has to stop at zero, or it would show a negative
    // sum and could take coins from the player on a claim.
    road->GoldLevel = 7;
    const int before = GameDefine::money;
    w = Open();
    EXPECT_EQ(w->GoldChest->MoneyText->number(), 0);
    w->GoldChest->OnGet();
    EXPECT_EQ(GameDefine::money, before);
    w->Close();
    Frames(30);
    // Without the pass the chest is locked.
    Reach(5, false);
    w = Open();
    EXPECT_FALSE(w->GoldChest->Get->interactable());
    EXPECT_FLOAT_EQ(w->GoldChest->IcoLock->color().a, 1);
}

TEST_F(RoadMapScreensTest, TheOfferNamesThePassGiftsAndJumpLabelsStayInsideTheLadder) {
    road->Level = 2;
    UIRoadMap* w = Open();
    UIRoadMap_GiftView* offer = w->GiftView.get();
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(offer->GoldenPass_PowerDesc->text(), "8 lives instead of 5 during the season");
    EXPECT_EQ(offer->Text_Timer->text(), road->FormatLeftTimes());
    // The two labels are consecutive levels, starting at the current one as long as the jump still
    // fits on the ladder: 2 and 3 here.
    EXPECT_EQ(offer->Ultimate_JumpLevels[0]->number(), 2);
    EXPECT_EQ(offer->Ultimate_JumpLevels[1]->number(), 3);
    ASSERT_TRUE(offer->IapItem_Left->data && offer->IapItem_Right->data);
    w->OnButtonActive();
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(offer->Animation->Interpolation(), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(offer->Animation->Interpolation(), 1);

    // Near the end the labels start at Max - jump: 30 rows, level 28, jump 5 -> 25.
    std::vector<data::RoadMap> rows(30, Level(0));
    data::GameConfig config = *data::DataTables::GetInstance()->Get<data::GameConfig>();
    config.roadMap_JumpLevel_count = 5;
    data::DataTables::GetInstance()->Add(config);
    data::DataTables::GetInstance()->Add(rows);
    Kill();
    // Set after the kill, since that reloads the saved progress and would replace a value assigned
    // earlier.
    road->Level = 28;
    offer = Open()->GiftView.get();
    EXPECT_EQ(offer->Ultimate_JumpLevels[0]->number(), 25);
    EXPECT_EQ(offer->Ultimate_JumpLevels[1]->number(), 26);
}

TEST_F(RoadMapScreensTest, OnlyAWaitScreenEndingInSuccessRefreshesThePass) {
    Reach(2, false);
    UIRoadMap* w = Open();
    w->OnButtonActive();
    ASSERT_EQ(w->BottomBtnLayout->Id, UIRoadMap::kCollect);
    // The wait screen as it closes, with its message.
    auto* wait = engine::GameObject::Create("UIIAPLoading", canvas->transform());
    auto* text = engine::GameObject::Create("Content", wait->transform())->AddComponent<engine::Text>();
    auto* root = wait->AddComponent<UIIAPLoading>();
    root->content = text;
    // Set before the failure messages on purpose: the pass is already active while they are
    // raised, so an unchanged window proves that it goes by the message and not by the flag.
    road->isGoldenActive = true;  // what a bought pass sets
    for (const char* message : {"Purchase Fail", "Purchase Cancel"}) {
        text->set_text(message);
        UIManager::instance->OnCloseEvents.Raise("test", "UIIAPLoading", root);
        EXPECT_TRUE(w->GiftView->gameObject()->activeSelf()) << message;
        EXPECT_EQ(w->BottomBtnLayout->Id, UIRoadMap::kCollect) << message;
    }
    text->set_text("Purchase Success");
    UIManager::instance->OnCloseEvents.Raise("test", "UIIAPLoading", root);
    EXPECT_FALSE(w->GiftView->gameObject()->activeSelf());
    EXPECT_EQ(w->BottomBtnLayout->Id, UIRoadMap::kGolden);
    // The pass is now active and row 0 is reached, so its golden reward goes from locked to ready
    // in the open window.
    EXPECT_EQ(Row(w, 0)->Golden->status(), static_cast<int>(Status::Unlock));
    // Closed, the window no longer listens.
    w->Close();
    Frames(30);
    // A handler left behind would still point at a window that is gone when the next wait screen
    // closes.
    const int listeners = UIManager::instance->OnCloseEvents.Count();
    EXPECT_EQ(listeners, 0);
}

TEST_F(RoadMapScreensTest, TheLobbyButtonFillsTowardsTheOilAndPopsItsBadge) {
    auto* button = SpawnAs<UIRoadMapButton>("UI/Widget/UIRoadMapButton");
    ASSERT_TRUE(button);
    Frames(2);
    struct Case {
        int level, oil, readyFree;
        float start, end, settled;
    };
    // Row 1 is the level in progress when one level is reached, and its oil count is the divisor
    // of the expected fills.
    const int c1 = Level(1).count;  // level 1 in progress
    // Without oil but with a reward ready, the bar shows the level just finished: it starts one
    // step short, runs to full and settles back at 0. For a case with oil the three float columns
    // are ignored and worked out again in the loop; 2 of 5, for example, would run from 0.2 to
    // 0.4.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},
        {1, 0, 1, (c1 - 1.0f) / c1, 1, 0},
        {1, 2 < c1 ? 2 : c1 - 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "oil " << c.oil << " ready " << c.readyFree);
        road->Level = c.level;
        road->LevelOil = c.oil;
        // Marks the free rewards as claimed, so the badge counts nothing except row 0 when the
        // case opens it again.
        road->GetStatus_Free.assign(road->Max(), 1);
        if (c.readyFree) road->GetStatus_Free[0] = 0;
        const float start = c.oil > 0 ? (c.oil - 1.0f) / c1 : c.start;
        const float end = c.oil > 0 ? static_cast<float>(c.oil) / c1 : c.end;
        const float settled = c.oil > 0 ? end : c.settled;
        button->Refresh();
        EXPECT_TRUE(button->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(button->Fill->Interpolation(), start);
        EXPECT_EQ(button->CollectReadyCount->transform()->parent()->gameObject()->activeSelf(), c.readyFree > 0);
        button->PlayEffect();
        Frames(2);
        // Early in the effect the fill may not fall below its starting point; the small margin
        // absorbs rounding where the two are equal.
        EXPECT_GT(button->Fill->Interpolation() + 1e-6f, std::min(start, end));
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(button->Fill->Interpolation(), settled);
    }
    // The oil flies in after a win: the fill moves only once it has landed.
    road->LevelOil = 1;
    road->OilAddAmount = 1;
    road->GetStatus_Free.assign(road->Max(), 1);
    button->Refresh();
    button->PlayEffect();
    // The pending amount is used up when the effect starts, not when the oil lands, so playing the
    // effect again cannot show the same oil twice.
    EXPECT_EQ(road->OilAddAmount, 0);
    // After one second the oil is still visible and the bar has not moved. By 2.2 seconds the oil
    // has shrunk to nothing and the bar stands at one part of the level's count.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(button->Fill->Interpolation(), 0);
    EXPECT_GT(button->Oil->localScale().x, 0.9f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(button->Fill->Interpolation(), 1.0f / c1);
    EXPECT_FLOAT_EQ(button->Oil->localScale().x, 0);
    // No level reached yet: the button hides.
    road->Level = 0;
    button->Refresh();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::uitest
