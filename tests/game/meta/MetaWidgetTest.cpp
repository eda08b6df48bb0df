// The meta widgets: the pop-up tips, the save-file countdown label and the two loop-list
// bases over the engine's recycling list.
#include <gtest/gtest.h>

#include <array>

#include "engine/input/ScriptedInput.h"
#include "engine/storage/SaveFileStore.h"
#include "game/foundation/TimeTools.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/UIPropItemInfo.h"
#include "game/meta/UIScrollLoopGridView.h"
#include "game/meta/UIScrollLoopListView.h"
#include "game/meta/UITimeCountDown_SettingNode.h"
#include "game/meta/UITipInfo.h"
#include "tests/game/UiWorld.h"

namespace game {

/// A list over the base that names each view after its item.
class TestLoopList : public UIScrollLoopListView {
    // Counting the calls in asked lets a test tell whether the base refused an index by itself or
    // passed it on to _OnGetItem.
    GP_OBJECT(TestLoopList, UIScrollLoopListView)
public:
    int asked = 0;

protected:
    // The base's OnGetItem checks the index against the item count before it gets here, so this
    // hook sees valid indices. NewListViewItem may give no view, hence the check; the null is then
    // handed back as it is.
    engine::RectTransform* _OnGetItem(engine::RecyclingListView*, int index) override {
        ++asked;
        engine::RectTransform* view = NewListViewItem();
        if (view) view->gameObject()->set_name("Item " + std::to_string(index));
        return view;
    }
};
GP_REGISTER(TestLoopList, "TestLoopList", "Tests.TestLoopList") {}

// A grid over the base that names each cell after its index, row and column, so a test can read
// from a view's name which arguments the base worked out for it.
class TestLoopGrid : public UIScrollLoopGridView {
    GP_OBJECT(TestLoopGrid, UIScrollLoopGridView)
public:
    int asked = 0;

protected:
    // Unlike the list hook, this one gets its view ready made from the base and returns nothing.
    // With four columns, index 5 arrives as row 1, column 1 and the view becomes "Cell 5 1,1".
    void _OnGetItemByRowColumn(engine::RecyclingListView*, int index, int row, int column,
                               engine::RectTransform* item) override {
        ++asked;
        item->gameObject()->set_name("Cell " + std::to_string(index) + " " + std::to_string(row) + "," +
                                     std::to_string(column));
    }
};
GP_REGISTER(TestLoopGrid, "TestLoopGrid", "Tests.TestLoopGrid") {}

namespace uitest {
namespace {

class MetaWidgetTest : public UiWorld {
protected:
    // The scripted input is a singleton that outlives the test, so it is emptied here; a tap left
    // in it could otherwise reach the next test's widgets.
    void TearDown() override {
        engine::ScriptedInput::Get().Clear();
        UiWorld::TearDown();
    }
    // Builds a reward tip by hand with the given number of item slots under it. The slots are in
    // ItemInfos before the first frame runs, so the tip's Start already finds them. Zero slots
    // gives a plain tip for tests that look at showing and hiding alone.
    UITipInfo_PropItems* Tip(int slots) {
        auto* root = engine::GameObject::Create("Tip", canvas->transform());
        root->AddComponent<engine::RectTransform>();
        auto* tip = root->AddComponent<UITipInfo_PropItems>();
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = Spawn("UI/Widget/UIPropItemInfo");
            slot->transform()->SetParent(root->transform(), false);
            tip->ItemInfos.emplace_back(slot->GetComponent<UIPropItemInfo>());
        }
        Frames(2);  // Start, then the tip's first frame (it hides itself: nothing was shown)
        return tip;
    }
    // Two frames follow the tap so that the input is delivered and the tip has reacted before the
    // caller checks anything. They also use up a little of the time that the tests measure.
    void Tap() {
        engine::ScriptedInput::Get().Tap({100, 100});
        Frames(2);
    }
    // One axis is enough, as the tests look for the two end values: 0 for hidden and 1 for fully
    // shown.
    static float Scale(UITipInfo* tip) { return tip->transform()->localScale().x; }
};

TEST_F(MetaWidgetTest, ATipIgnoresTapsWhileItScalesInAndHidesAtTheNextOne) {
    // Held through the base type, whose Show takes a time instead of item ids and counts.
    UITipInfo* tip = Tip(0);
    EXPECT_EQ(Scale(tip), 0) << "hidden from the start";
    tip->Show(0);
    Seconds(0.1f);
    Tap();  // during the 0.25 s scale-in
    // 0.1 s, the tap's two frames and 0.2 s add up to more than the 0.25 s scale-in, so the tip is
    // at full size here if the early tap was ignored.
    Seconds(0.2f);
    EXPECT_TRUE(tip->isShow);
    EXPECT_FLOAT_EQ(Scale(tip), 1);
    Seconds(5);
    EXPECT_TRUE(tip->isShow) << "no time given: it stays until a tap";
    Tap();
    // isShow drops as soon as the tap is handled, while the scale needs its animation to get back
    // to 0. That is why the scale is checked after a further 0.3 s.
    EXPECT_FALSE(tip->isShow);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(tip), 0);

    tip->Show(-1);  // a negative time stays too
    Seconds(3);
    EXPECT_TRUE(tip->isShow);
    engine::ScriptedInput::Get().MouseClick({10, 10});  // the mouse's primary button as well
    Frames(2);
    EXPECT_FALSE(tip->isShow);
}

TEST_F(MetaWidgetTest, ARewardTipFillsItsSlotsAndHidesAfterTwoSeconds) {
    UITipInfo_PropItems* tip = Tip(3);
    const std::array<int, 2> ids{static_cast<int>(PropItemID::Prop_UAV), static_cast<int>(PropItemID::Money)};
    const std::array<int, 2> counts{2, 300};
    tip->Show(ids, counts);
    // No frame has run since Show, so the slots must be filled within the call itself and not
    // during the animation.
    EXPECT_TRUE(tip->ItemInfos[0]->gameObject()->activeSelf());
    EXPECT_TRUE(tip->ItemInfos[1]->gameObject()->activeSelf());
    EXPECT_FALSE(tip->ItemInfos[2]->gameObject()->activeSelf()) << "the slot left over hides";
    // The two kinds of item write their count differently: the prop gets an "x" in front, money is
    // the bare number.
    EXPECT_EQ(tip->ItemInfos[0]->content->text(), "x2");
    EXPECT_EQ(tip->ItemInfos[1]->content->text(), "300");
    // The tip should go at 0.25 + 2 = 2.25 s. The two checks sit on either side of that, at 2.2 s
    // and 2.3 s, so a change to either duration of more than a few hundredths fails one of them.
    Seconds(2.2f);
    EXPECT_TRUE(tip->isShow) << "the 2 s run once the 0.25 s scale-in is over";
    Seconds(0.1f);
    EXPECT_FALSE(tip->isShow) << "gone by itself";
}

TEST_F(MetaWidgetTest, ARewardTipLeavesOutIdsBeyondItsSlotsAndReadsMissingCountsAsZero) {
    UITipInfo_PropItems* tip = Tip(2);
    // Three ids, two slots and one count: the third id has no slot and is dropped with a warning,
    // and the second has a slot but no count. Both lists are shorter or longer than the slots on
    // purpose, so neither may be indexed by the other's length.
    const std::array<int, 3> ids{static_cast<int>(PropItemID::Prop_UAV), static_cast<int>(PropItemID::Money),
                                 static_cast<int>(PropItemID::VideoTicket)};
    const std::array<int, 1> counts{4};
    tip->Show(ids, counts);
    EXPECT_TRUE(log.Contains("[Warning] : UITipInfo_PropItems: 3 items for 2 slots"));
    EXPECT_EQ(tip->ItemInfos[0]->content->text(), "x4");
    EXPECT_EQ(tip->ItemInfos[1]->content->text(), "0") << "no count: 0";
    EXPECT_TRUE(tip->isShow);
}

// --- The countdown label ---

class CountdownLabelTest : public MetaWidgetTest {
protected:
    // The save directory carries the process id, so test processes running side by side don't
    // share files. The store is opened before the settings are created and the player node is
    // added.
    void SetUp() override {
        MetaWidgetTest::SetUp();
        saves_ = std::filesystem::temp_directory_path() / ("gp-meta-saves-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saves_);
        engine::SaveFileStore::OpenMain(saves_);
        GlobalSetting::GetInstance()->Init();
        GlobalSetting::GetInstance()->Add<SettingNode_PlayerSetting>(true);
    }
    // Undoes SetUp in reverse: the settings go while the save store is still open, then the store
    // closes, and then its directory is deleted. The error_code form of remove_all doesn't throw,
    // so the base's TearDown still runs if the deletion fails.
    void TearDown() override {
        GlobalSetting::I.reset();
        engine::SaveFileStore::CloseMain();
        std::error_code ec;
        std::filesystem::remove_all(saves_, ec);
        MetaWidgetTest::TearDown();
    }
    std::filesystem::path saves_;
    // Gives the live node, so a value written through it is what the label finds under its data
    // path. The reference is valid until TearDown resets the settings.
    SettingNode_PlayerSetting& Node() { return *GlobalSetting::I->Get<SettingNode_PlayerSetting>(); }
    // Builds a label bound to a "node/field" path. The path and the text must be set before the
    // frame below, because Start reads the stamp through them. A test therefore writes its stamp
    // to the node before calling this.
    UITimeCountDown_SettingNode* Label(const char* path) {
        auto* go = engine::GameObject::Create("Countdown", canvas->transform());
        go->AddComponent<engine::RectTransform>();
        text = go->AddComponent<engine::Text>();
        text->set_text("--:--:--");
        auto* label = go->AddComponent<UITimeCountDown_SettingNode>();
        label->dataPath = path;
        label->Text_Time = text;
        Frames(1);  // Start
        return label;
    }
    // The text of the label built last; another call to Label points it at the new one.
    engine::Text* text = nullptr;
};

TEST_F(CountdownLabelTest, CountsDownTwiceASecondAndReadsTheStampAgainAtTheEnd) {
    // The label counts to one day (86400 s) after the stamp, so this stamp ends at kNow + 3.
    Node().PowerLimitTimeStamp = static_cast<int>(kNow) - 86400 + 3;  // one day after it: 3 s from now
    UITimeCountDown_SettingNode* label = Label("SettingNode_PlayerSetting/PowerLimitTimeStamp");
    EXPECT_EQ(label->timeStamp, Node().PowerLimitTimeStamp);
    EXPECT_EQ(text->text(), "--:--:--") << "first written after half a second";
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "00:00:03");
    // Two clocks are at work: clock is the time of day that the remaining time is computed from,
    // while Seconds runs frames and so drives the half-second refresh. Moving the first alone
    // changes nothing on screen until the next refresh.
    clock.Advance(1);
    Seconds(0.25f);
    EXPECT_EQ(text->text(), "00:00:03") << "not yet: twice a second";
    Seconds(0.25f);
    EXPECT_EQ(text->text(), "00:00:02");
    // At the end a new stamp is read and the count goes on from it.
    Node().PowerLimitTimeStamp = static_cast<int>(kNow) + 7200;
    // The time is now kNow + 3, the end of the old stamp. This refresh still writes 00:00:00 and
    // takes the new stamp; the next one shows 7200 + 86400 - 3 = 93597 s, which is 25:59:57.
    clock.Advance(2);
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "00:00:00");
    EXPECT_EQ(label->timeStamp, Node().PowerLimitTimeStamp);
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "25:59:57");
}

TEST_F(CountdownLabelTest, WithoutAutoRefreshTheTimeTurnsNegative) {
    Node().PowerLimitTimeStamp = static_cast<int>(kNow) - 86400;
    UITimeCountDown_SettingNode* label = Label("SettingNode_PlayerSetting/PowerLimitTimeStamp");
    // Set after Start but before the first refresh, which is early enough because the flag matters
    // when the count reaches its end. The stamp ends exactly at kNow, so five seconds later the
    // remaining time is -5.
    label->autoRefreshOnEnd = false;
    clock.Advance(5);
    Seconds(0.5f);
    EXPECT_EQ(text->text(), TimeTools::Time2HMS(-5));
}

TEST_F(CountdownLabelTest, AMissingOrUnparsableFieldWarnsOnceAndLeavesTheText) {
    // The game's log goes to the sink that was current when the framework started.
    auto warnings = [&] {
        // Counts matching log lines; the comparison adds 1 or 0. The log keeps its entries through
        // the loop below, so the callers compare the count before and after.
        int n = 0;
        for (const auto& line : log.Entries())
            n += line.message.find("[Warning] : UITimeCountDown_SettingNode: no time stamp") != std::string::npos;
        return n;
    };
    // The first path names no field at all; the second names a real one that doesn't hold a time
    // stamp.
    for (const char* path : {"SettingNode_PlayerSetting/NoSuchField", "SettingNode_PlayerSetting/isRemoveAds"}) {
        const int before = warnings();
        Label(path);
        // Two seconds cover about four refreshes, so a label that warned on each of them would be
        // caught. The first label still exists during the second round, and its repeats would show
        // up there too.
        Seconds(2);
        EXPECT_EQ(text->text(), "--:--:--") << path;
        EXPECT_EQ(warnings() - before, 1) << path;
    }
}

// --- The loop-list bases ---

class LoopListTest : public MetaWidgetTest {
protected:
    /// A 400-unit viewport over a content that hangs from its top, with an item template.
    engine::RecyclingListView* View(int columns) {
        // Builds the list by hand: a 1000 by 400 viewport, content of the same width that scrolls
        // vertically, and items of 200 by 100. The tests' expected spacings and positions are
        // worked out from these numbers.
        auto* view = engine::GameObject::Create("List", canvas->transform());
        auto* rt = view->AddComponent<engine::RectTransform>();
        rt->Set({0, 0}, {0, 0}, {0, 0}, {1000, 400}, {0, 0});
        auto* content = engine::GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
        content->Set({0, 1}, {0, 1}, {0, 0}, {1000, 0}, {0, 1});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        auto* prefab = engine::GameObject::Create("ItemPrefab", content->transform());
        prefab->AddComponent<engine::RectTransform>()->set_sizeDelta({200, 100});
        auto* list = view->AddComponent<engine::RecyclingListView>();
        list->columns = columns;
        list->itemSize = {200, 100};
        return list;
    }
};

TEST_F(LoopListTest, ListBaseGivesNoItemOutsideItsCount) {
    auto* list = engine::GameObject::Create("Base", canvas->transform())->AddComponent<TestLoopList>();
    // The view has to be in place before Init, which writes the spacing and the paddings into it.
    list->mLoopView = View(1);
    list->Init(20);
    Frames(1);
    EXPECT_GT(list->asked, 0);
    EXPECT_EQ(list->mLoopView->spacing.y, 30) << "ItemPadding";
    EXPECT_EQ(list->mLoopView->startPadding, 30);
    EXPECT_EQ(list->mLoopView->endPadding, 80);
    ASSERT_TRUE(list->mLoopView->GetView(0));
    EXPECT_EQ(list->mLoopView->GetView(0)->gameObject()->name(), "Item 0");
    const int asked = list->asked;
    // Calls the base's entry point directly with the indices just outside 0 to 19. The counter was
    // saved right before, as later count changes may ask for items again.
    EXPECT_EQ(list->OnGetItem(list->mLoopView.get(), -1), nullptr);
    EXPECT_EQ(list->OnGetItem(list->mLoopView.get(), 20), nullptr);
    EXPECT_EQ(list->asked, asked) << "the subclass is not asked outside the count";
    list->SetItemCount(3);
    EXPECT_EQ(list->OnGetItem(list->mLoopView.get(), 3), nullptr);

    // The count goes back to 20, or item 10 would be out of range. Items are 130 units apart after
    // a padding of 30, so item 10 starts 1330 units down, well below the 400-unit viewport, and
    // has a view only if the scroll really took place.
    list->SetItemCount(20);
    engine::Tween scroll = list->MovePanelToIndex(10, 0.5f);
    EXPECT_TRUE(scroll.IsActive());
    Seconds(0.6f);
    EXPECT_LT(list->Percent(), 1.0f) << "scrolled down toward item 10";
    EXPECT_TRUE(list->mLoopView->GetView(10));
}

TEST_F(LoopListTest, GridBaseSpreadsItsColumnsAndNamesRowsAndColumns) {
    auto* grid = engine::GameObject::Create("Grid", canvas->transform())->AddComponent<TestLoopGrid>();
    grid->mLoopGridView = View(4);
    grid->Init(10);
    Frames(1);
    engine::RecyclingListView* view = grid->mLoopGridView.get();
    // Four columns of 200 leave 200 of the 1000 units, shared by three gaps: about 66.7 each. The
    // content is then shifted by (1080 - 1000) / 2 = 40.
    EXPECT_FLOAT_EQ(view->spacing.x, (1000 - 200 * 4) / 3.0f) << "the spare width between the columns";
    auto* content = dynamic_cast<engine::RectTransform*>(view->transform()->Find("Content"));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, (1080 - 1000) / 2.0f) << "centred on the design width";
    ASSERT_TRUE(view->GetView(5));
    EXPECT_EQ(view->GetView(5)->gameObject()->name(), "Cell 5 1,1");
    // Row 2, column 2 of four columns is index 10, one past the last of the ten items. A valid
    // view is passed in, so the null can come only from the index check.
    EXPECT_EQ(grid->OnGetItemByRowColumn(view, 10, 2, 2, view->GetView(5)), nullptr) << "outside the count";
}

}  // namespace
}  // namespace uitest
}  // namespace game
