// tests/game/ui/ContentListTest.cpp
// The two content lists: rows laid out by their own heights, views bound only near the
// viewport (recycling list) or one per row (plain list).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIContentRecycleScrollViewList.h"
#include "game/ui/UIContentScrollViewList.h"

namespace game {
namespace {

using engine::Vector2;
using ScrollDir = UIContentScrollViewList::ScrollDir;
using ScrollPosType = UIContentScrollViewList::ScrollPosType;

/// A row view that remembers the row it was last filled for.
class TestRow : public UIContentScrollViewItem {
    GP_OBJECT(TestRow, UIContentScrollViewItem)
public:
    // Starts at -1, which no row index matches, so a view that is bound but was not filled fails
    // the `filled == i` check in ExpectViewsSound.
    int filled = -1;
};
GP_REGISTER(TestRow, "ContentListTestRow", "Tests.ContentListTestRow") {}

/// A recycling list whose rows take their keys and heights from the test.
class TestList : public UIContentRecycleScrollViewList {
public:
    // Rows take their key by index modulo the length, so a single "Row" serves a list of any
    // count. It must not be empty when a row is created, since the modulo would then divide by
    // zero.
    std::vector<std::string> keys;
    std::vector<float> heights;  ///< empty: the template's own height
    // Duplicates are kept, so comparing the size with that of a set of the same rows shows whether
    // a row was filled twice. Tests clear it, or note its size, before the step they measure.
    std::vector<int> changes;    ///< rows filled, in order

    using UIContentRecycleScrollViewList::ScrollUpdate;

protected:
    // Describes a row before any view is bound to it. The key is set first because both the view
    // lookup and OnCreateAfter work from it, and the size is in place before OnCreateAfter runs.
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList*, int row, VirtualListItem* item) override {
        item->ItemKey = keys[static_cast<size_t>(row) % keys.size()];
        UIContentScrollViewItem* t = GetItemOnly(item->ItemKey);
        // A height given by the test wins over the view's own. With heights {300, 40}, row 2 wraps
        // round to 300; with no heights and a template of 100 the row is 100; with no view for the
        // key it is 0.
        const float h = heights.empty() ? (t ? t->rt()->rect().height : 0) : heights[static_cast<size_t>(row) % heights.size()];
        item->Size = {t ? t->rt()->rect().width : 0, h};
        OnCreateAfter(item->ItemKey, row);
        return item;
    }
    // Leaves two traces of a fill: the row goes into `changes`, and the view remembers it in
    // `filled`. The cast needs views that are TestRow, which Template guarantees by adding that
    // component.
    void _OnItemChange(UIContentScrollViewItem* view, int row) override {
        changes.push_back(row);
        view->ItemIndex = row;
        static_cast<TestRow*>(view)->filled = row;
        // A row of its own height, as a screen's row view would set itself.
        if (!heights.empty())
            view->rt()->set_sizeDelta({view->rt()->sizeDelta().x, heights[static_cast<size_t>(row) % heights.size()]});
    }
};

/// A 1000 × `viewport` scroll rect on a 1080 × 1920 canvas at scale 1, its content anchored
/// at the top (or the bottom for Bottom2Top), and row templates under the content.
class ContentListTest : public ::testing::Test {
protected:
    // Screen size and input are static state shared between tests, so they are set again here
    // before the canvas exists. The constant pixel size mode keeps one canvas unit equal to one
    // pixel, which lets the tests state positions as plain numbers.
    ContentListTest() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        canvas = go;
    }
    engine::RectTransform* RectUnder(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        return go->AddComponent<engine::RectTransform>();
    }
    /// The scroll rect and its content; the list component goes on the scroll rect's object.
    template <class L>
    L* MakeList(float viewport, ScrollDir dir = ScrollDir::Top2Bottom) {
        // Builds the scroll rect, the content and the list, but leaves keys, templates and Init to
        // the test. Call it before Template, which hangs its row under `content`.
        engine::RectTransform* view = RectUnder("Scroll", canvas->transform());
        view->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, viewport}, {0.5f, 0.5f});
        view->gameObject()->AddComponent<engine::Image>();
        // `content` and `scroll` are overwritten by each call, so in a test that makes several
        // lists Template, ContentY and ExpectViewsSound work on the latest one.
        content = RectUnder("Content", view);
        const float edge = dir == ScrollDir::Top2Bottom ? 1.0f : 0.0f;
        // Anchors and pivot share the starting edge, so a growing height extends away from that
        // edge and leaves the start in place. Anchors of 0 to 1 in x with no extra size make the
        // content as wide as the viewport.
        content->Set({0, edge}, {1, edge}, {0, 0}, {0, 0}, {0.5f, edge});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Clamped movement without inertia makes the content stay where a test puts it, so frames
        // that pass do not shift the offset. The fling test switches both settings back.
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        L* list = view->gameObject()->AddComponent<L>();
        list->scrollRect = scroll;
        list->Container = content;
        list->Dir = dir;
        return list;
    }
    /// A row template under the content, `height` tall.
    engine::ListItemTemplate Template(const char* name, float height) {
        engine::RectTransform* rt = RectUnder(name, content);
        // The edge is read from the content, so the template follows the direction MakeList was
        // given: 1 for top to bottom, 0 for bottom to top.
        const float edge = content->anchorMin().y;
        // Both y anchors are equal, so sizeDelta.y is the row's real height; TestList relies on
        // this when it sets a height of its own. The centred pivot lies half a row from the row's
        // start.
        rt->Set({0.5f, edge}, {0.5f, edge}, {0, 0}, {900, height}, {0.5f, 0.5f});
        rt->gameObject()->AddComponent<engine::Image>();
        rt->gameObject()->AddComponent<TestRow>();
        engine::ListItemTemplate t;
        t.item = rt->gameObject();
        return t;
    }
    // Positive once a top-anchored content has scrolled up, negative once a bottom-anchored one
    // has scrolled down. Code that serves both directions takes the absolute value.
    float ContentY() const { return content->anchoredPosition().y; }
    void Frames(int n) {
        // `real` is a member, so the clock keeps rising over several calls. Forty frames make
        // about 0.67 s, enough to outlast a tween of half a second.
        for (int i = 0; i < n; ++i) rt.Step(1.0f / 60, real += 1.0 / 60);
    }

    /// Every row that crosses the viewport has exactly one view, in its place and showing it;
    /// every view is either pooled at scale 0 or bound to one row at scale 1.
    void ExpectViewsSound(TestList& list, const std::string& when) {
        SCOPED_TRACE(when);
        // Row positions are measured from the content's starting edge in both directions, so the
        // absolute offset gives the near side of the viewport in the same units, and y + h the far
        // side.
        const float y = std::abs(ContentY()), h = scroll->viewRect()->rect().height;
        std::map<const UIContentScrollViewItem*, int> boundTo;
        for (int i = 0; i < list.Count; ++i) {
            const auto& row = *list.ItemList[static_cast<size_t>(i)];
            const UIContentScrollViewItem* view = row.BindItem();
            EXPECT_EQ(row.isBind, view != nullptr) << "row " << i;
            if (view) {
                // emplace reports false when the view is already in the map, which means that two
                // rows share it; the message then reads the earlier row from the map.
                EXPECT_TRUE(boundTo.emplace(view, i).second) << "a view bound to rows " << boundTo[view] << " and " << i;
                EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1) << "row " << i;
                // Catches a view that was moved to a new row but still shows the data of the row
                // it served before.
                EXPECT_EQ(static_cast<const TestRow*>(view)->filled, i) << "row " << i;
                // The distance from the view's top edge to its pivot. A view 100 tall with a pivot
                // of 0.5 gives 50, so a row at Pos.y 115 stands at -165 in a top-to-bottom list
                // and at +165 in a bottom-to-top one.
                const float c = view->rt()->rect().height * (1 - view->rt()->pivot().y);
                const float at = list.Dir == ScrollDir::Bottom2Top ? row.Pos.y + c : -(row.Pos.y + c);
                EXPECT_FLOAT_EQ(view->rt()->anchoredPosition().y, at) << "row " << i;
            }
            // Both comparisons are strict, so a row that merely touches the edge does not count.
            // With y = 0 and h = 1000, a row at 900 to 1000 crosses and one starting at 1000 does
            // not. Views bound outside the viewport are allowed, as the list keeps a margin.
            const bool crosses = row.Size.y > 0 && row.Pos.y < y + h && row.Pos.y + row.Size.y > y;
            if (crosses) {
                EXPECT_NE(view, nullptr) << "row " << i << " in view has no view: a blank band";
            }
        }
        int pooled = 0;
        std::set<const UIContentScrollViewItem*> inPools;
        for (const auto& [key, pool] : list.mItemPoolDict)
            for (const auto& v : pool) {
                ++pooled;
                // One set serves all the pools, so a view that sits in the pools of two different
                // keys is found as well as one listed twice in the same pool.
                EXPECT_TRUE(inPools.insert(v.get()).second) << "pooled twice";
                EXPECT_EQ(boundTo.count(v.get()), 0u) << "pooled and bound";
                EXPECT_FLOAT_EQ(v->transform()->localScale().x, 0);
            }
        // Bound and pooled views must add up to the list's own total. A view dropped from its row
        // without going back to a pool would leave the sum short.
        EXPECT_EQ(static_cast<int>(boundTo.size()) + pooled, list.viewCount()) << "every view pooled or bound";
        EXPECT_EQ(list.ActiveItems.size(), boundTo.size());
    }

    // Declared before the runtime, so it is constructed first and destroyed last, and is there for
    // the runtime's whole life.
    engine::CapturingLogSink log;
    // Members are built before the fixture's constructor body runs, so the runtime already exists
    // when the canvas object is created.
    engine::Runtime rt;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    double real = 0;
};

TEST_F(ContentListTest, RowsLieByTheirOwnHeightsPaddingsAndSpace) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    // Row 0 starts at the padding, 10. Row 1 follows at 10 + 100 + 5 = 115 and row 2 at 220. The
    // content ends at 220 + 100 + 20 = 340: the space goes between rows and is not added after the
    // last one.
    list->StartPadding = 10;
    list->Space = 5;
    list->EndPadding = 20;
    list->Init(3);
    EXPECT_EQ(list->ActiveItems.size(), 0u) << "Init binds nothing";
    std::vector<float> at;
    for (const auto& row : list->ItemList) at.push_back(row->Pos.y);
    EXPECT_EQ(at, (std::vector<float>{10, 115, 220}));
    EXPECT_FLOAT_EQ(content->rect().height, 340);
    // The row's y comes back negative because rows run downwards from the content's top. The
    // point's x is passed through unchanged.
    EXPECT_FLOAT_EQ(list->GetPosition(1, {3, 0, 4}).y, -115);
    EXPECT_FLOAT_EQ(list->GetPosition(1, {3, 0, 4}).x, 3);
    EXPECT_FLOAT_EQ(list->GetPosition(7, {3, 9, 4}).y, 9) << "no such row: the point as it is";
}

TEST_F(ContentListTest, PrewarmFillsTheWindowAndItsMarginsPlusTwo) {
    TestList* list = MakeList<TestList>(1600);
    list->templates = {Template("Row", 200)};
    list->keys = {"Row"};
    list->Space = 20;
    // Rows lie 200 + 20 = 220 apart. Sixteen rows are more than the 15 views expected, so the
    // result comes from the window and not from the number of rows.
    list->Init(16);
    EXPECT_EQ(list->mItemPoolDict["Row"].size(), 15u) << "13 + 2, the template among them";
    EXPECT_EQ(list->viewCount(), 15);
    // Only a key whose rows outnumber its pool is warmed.
    TestList* few = MakeList<TestList>(1600);
    few->templates = {Template("Row", 200)};
    few->keys = {"Row"};
    // A single row is already served by the template's own view, so no clone is made.
    few->Init(1);
    EXPECT_EQ(few->viewCount(), 1);
}

TEST_F(ContentListTest, MixedHeightsScrolledToTheMiddleAndBackLeaveNoRowBlank) {
    TestList* list = MakeList<TestList>(1600);
    // As a shop is: tall packs first, then rows of 40, 300, 40 … (the heights are not spread
    // evenly over the list, so no row index follows from a scroll offset alone).
    list->templates = {Template("Small", 40), Template("Tall", 300)};
    for (int i = 0; i < 120; ++i) {
        // Rows 0 to 19 are tall; after them 20 and 21 are small, 22 is tall, 23 and 24 are small,
        // and so on. Half of the scroll range therefore lies far from half of the row count.
        const bool tall = i < 20 || i % 3 == 1;
        list->keys.push_back(tall ? "Tall" : "Small");
        list->heights.push_back(tall ? 300.0f : 40.0f);
    }
    list->Space = 10;
    list->Init(120);
    list->set_Percent(1.0f);  // the top; binds the first window
    ExpectViewsSound(*list, "top");
    list->set_Percent(0.5f);
    ExpectViewsSound(*list, "middle");
    list->set_Percent(1.0f);
    ExpectViewsSound(*list, "back at the top");

    // The fixed seed gives the same engine sequence in each run, so a failing step can be reached
    // again. The distributions may map it differently under another standard library.
    std::mt19937 random(19);
    std::uniform_real_distribution<float> anywhere(0, 1);
    // Both ends of an integer distribution are included. Of the ten values of `what`, six scroll,
    // two move to a row, one refreshes and one makes a small move. Rows from -5 to 130 go past
    // both ends of 0 to 119.
    std::uniform_int_distribution<int> what(0, 9), row(-5, 130);
    for (int step = 0; step < 200; ++step) {
        const int w = what(random);
        if (w < 6) {
            list->set_Percent(anywhere(random));
        } else if (w < 8) {
            list->MovePanelToIndex(row(random), 0);
        } else if (w < 9) {
            list->RefreshAllItem();
        } else {
            // A small move: under the 10-unit skip, nothing changes.
            const size_t changes = list->changes.size();
            const float y = ContentY();
            // Moves away from the nearer danger: close to the top it goes down the list, elsewhere
            // back up, so the 4 units never push the content past an end, where clamping could
            // change the move.
            scroll->SetContentAnchoredPosition({0, y + (y > 100 ? -4.0f : 4.0f)});
            // Setting the percent to its present value runs the list's update without a further
            // scroll.
            list->set_Percent(list->Percent());
            EXPECT_EQ(list->changes.size(), changes) << "a move under 10 units binds nothing";
            // Puts the offset back, so that several small moves do not add up to one the list has
            // to act on.
            scroll->SetContentAnchoredPosition({0, y});
        }
        ExpectViewsSound(*list, "step " + std::to_string(step));
        // Stops at the first broken step, since later steps start from that state and would bury
        // the cause.
        if (HasFailure()) break;
    }
}

TEST_F(ContentListTest, ARefreshFillsEveryRowOfTheWindowAgain) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->Init(50);
    list->set_Percent(1);
    // Init binds nothing, so all the changes recorded so far come from the first positioning and
    // give the rows of the window.
    const std::set<int> bound(list->changes.begin(), list->changes.end());
    list->changes.clear();
    list->set_Percent(list->Percent());
    EXPECT_TRUE(list->changes.empty()) << "nothing moved";
    list->RefreshAllItem();
    // Every row from the top of the keep window to the first row at its bottom (0 .. 12 here).
    EXPECT_EQ(std::set<int>(list->changes.begin(), list->changes.end()), bound);
    // The sets are equal already; equal counts add that the refresh filled no row twice.
    EXPECT_EQ(list->changes.size(), bound.size());
}

TEST_F(ContentListTest, ViewsTakeTheirSiblingIndexFromTheRowAndTheOffset) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->SiblingIndexOffset = 2;
    list->Init(10);
    list->set_Percent(1);  // binds rows 0 to 9 in order, each moved to row + 2
    int last = -1;
    for (int i = 0; i < 10; ++i) {
        const UIContentScrollViewItem* view = list->ItemList[static_cast<size_t>(i)]->BindItem();
        ASSERT_NE(view, nullptr);
        // Strictly rising indices give the drawing order, since later siblings are drawn over
        // earlier ones.
        EXPECT_GT(view->transform()->GetSiblingIndex(), last) << "drawn in row order";
        last = view->transform()->GetSiblingIndex();
    }
    // Index 11 is the twelfth place under the content. Ten bound views cannot fill that many
    // places alone, so unbound siblings count towards the index too.
    EXPECT_EQ(last, 9 + 2) << "the last bound view sits at its row + the offset";
}

TEST_F(ContentListTest, BottomToTopRowsPlaceUpwardsFromTheContentsBottom) {
    TestList* list = MakeList<TestList>(1000, ScrollDir::Bottom2Top);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->StartPadding = 30;
    list->Init(20);
    list->set_Percent(0);  // the bottom, where a bottom-to-top list starts
    ExpectViewsSound(*list, "bottom");
    const UIContentScrollViewItem* first = list->ItemList[0]->BindItem();
    ASSERT_NE(first, nullptr);
    // The row starts 30 above the content's bottom, and the centred pivot adds 100 × 0.5 = 50,
    // which gives +80.
    EXPECT_FLOAT_EQ(first->rt()->anchoredPosition().y, 30 + 50) << "+(Pos.y + c)";
}

// Both cases end with a content of no height: one has no rows, the other has 30 rows of 0 with no
// space between them. Scrolling, refreshing and moving must all return without filling a row.
TEST_F(ContentListTest, EmptyListsAndListsWithoutHeightBindNothing) {
    struct Case {
        const char* name;
        int count;
        float height;
        float space;
    } cases[] = {{"no rows", 0, 100, 0}, {"rows of no height", 30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestList* list = MakeList<TestList>(1000);
        list->templates = {Template("Row", c.height)};
        list->keys = {"Row"};
        list->Space = c.space;
        list->Init(c.count);
        list->set_Percent(0.5f);
        list->RefreshAllItem();
        EXPECT_EQ(list->MovePanelToIndex(-1, 0).IsActive(), false);
        EXPECT_TRUE(list->ActiveItems.empty());
        EXPECT_TRUE(list->changes.empty());
        // The template counts as a view even with no rows, so the limit is 1 for the first case
        // and 30 for the second.
        EXPECT_LE(list->viewCount(), std::max(c.count, 1)) << "a zero step warms at most one view per row";
        EXPECT_FLOAT_EQ(list->GetRowScrollPosition(3, ScrollPosType::Center), 1.0f) << "no content: the top";
    }
}

TEST_F(ContentListTest, ADryPoolClonesItsOwnTemplate) {
    // 30 gift rows, then 50 banner rows; the pools are warmed for no margin, and the margin
    // grows before the list scrolls, so the banner pool runs dry at the end of the list.
    TestList* list = MakeList<TestList>(1600);
    list->templates = {Template("Gift", 200), Template("Banner", 100)};
    for (int i = 0; i < 80; ++i) list->keys.push_back(i < 30 ? "Gift" : "Banner");
    // Must be set before Init, which sizes the pools; the larger value below then widens the
    // window without warming more views.
    list->RecycleSize = 0;
    list->Init(80);
    // Copied as a number now, because the pool shrinks as its views are bound.
    const size_t warmed = list->mItemPoolDict["Banner"].size();
    list->RecycleSize = 2000;
    list->set_Percent(1);  // gifts bound first
    list->set_Percent(0);  // then the end: more banners in view than were warmed
    ExpectViewsSound(*list, "end");
    int banners = 0;
    for (const auto& row : list->ItemList)
        if (const UIContentScrollViewItem* view = row->BindItem()) {
            // Adds 1 for a banner row and 0 for a gift row.
            banners += row->ItemKey == "Banner";
            // rfind with position 0 finds the key only at the very start, so this is a prefix
            // test: a clone may carry a suffix but must come from the template of its row's key.
            EXPECT_EQ(view->gameObject()->name().rfind(row->ItemKey, 0), 0u)
                << "row " << row->Id << " (" << row->ItemKey << ") drawn from " << view->gameObject()->name();
        }
    // Guards the test itself. Without more bound banners than warmed ones, no clone would have
    // been needed and the checks above would prove little.
    EXPECT_GT(static_cast<size_t>(banners), warmed) << "the pool did run dry";
}

TEST_F(ContentListTest, TwoNeighboursLeavingTheKeepBandTogetherAreBothRecycled) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->Init(100);
    list->set_Percent(1);
    // Both rows must be bound first; otherwise the checks below would also pass for rows that
    // never had a view.
    ASSERT_TRUE(list->ItemList[0]->isBind);
    ASSERT_TRUE(list->ItemList[1]->isBind);
    // The content is 10000 tall and can travel 9000, so half way is an offset of 4500. Rows 0 and
    // 1 leave in one update, where a walk that removes entries as it goes could pass over the
    // second.
    list->set_Percent(0.5f);
    EXPECT_FALSE(list->ItemList[0]->isBind);
    EXPECT_FALSE(list->ItemList[1]->isBind);
    ExpectViewsSound(*list, "middle");
}

TEST_F(ContentListTest, MoveToARowClampsItAndATimeOfZeroBindsAtOnce) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->Init(100);
    EXPECT_FALSE(list->MovePanelToIndex(-3, 0).IsActive()) << "no tween at once";
    EXPECT_FLOAT_EQ(list->Percent(), 1) << "row 0: the top";
    EXPECT_TRUE(list->ItemList[0]->isBind);
    // Row 500 is brought down to row 99. With a duration the move runs as a tween, so the list
    // reaches the end during the frames that follow and not in this call.
    engine::Tween t = list->MovePanelToIndex(500, 0.5f);
    EXPECT_TRUE(t.IsActive());
    Frames(40);
    EXPECT_NEAR(list->Percent(), 0, 1e-4f) << "clamped to the last row, at the bottom";
    ExpectViewsSound(*list, "after the tween");
    EXPECT_TRUE(list->ItemList[99]->isBind);
}

TEST_F(ContentListTest, RowScrollPositionsOfShortExactAndTallContents) {
    struct Case {
        int rows;
        float rowHeight, viewport;
        int row;
        ScrollPosType type;
        // The scroll position runs from 1 at the top to 0 at the bottom. With 20 rows the content
        // is 2000 and can travel 1000. Row 5 to the top is 500 of it, so 0.5. Row 14 ends at 1500,
        // less the viewport is 500, again 0.5. For Center the row's start is used: 1000 - 500 =
        // 500.
        float expected;
    } cases[] = {
        {10, 100, 1000, 5, ScrollPosType::Center, 0},   // exactly as tall as the viewport
        {5, 100, 1000, 2, ScrollPosType::Center, 1},    // shorter: the top
        {20, 100, 1000, 10, ScrollPosType::Center, 0.5f},
        {20, 100, 1000, 0, ScrollPosType::Top, 1},
        {20, 100, 1000, 5, ScrollPosType::Top, 0.5f},
        {20, 100, 1000, 14, ScrollPosType::Bottom, 0.5f},
        {20, 100, 1000, 99, ScrollPosType::Center, 0},   // past the end: the last row
        {20, 100, 1000, -4, ScrollPosType::Center, 1},   // before the start: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, row " + std::to_string(c.row));
        TestList* list = MakeList<TestList>(c.viewport);
        list->templates = {Template("Row", c.rowHeight)};
        list->keys = {"Row"};
        list->Init(c.rows);
        // Results beyond the travel are clamped. Row 99 becomes row 19, whose 1900 - 500 = 1400
        // exceeds 1000 and gives 0; row -4 becomes row 0, whose -500 gives 1.
        EXPECT_NEAR(list->GetRowScrollPosition(c.row, c.type), c.expected, 1e-4f);
    }
}

TEST_F(ContentListTest, ScrollingUnderTheFingerBindsAsTheContentMoves) {
    TestList* list = MakeList<TestList>(1000);
    list->templates = {Template("Row", 100)};
    list->keys = {"Row"};
    list->Init(100);
    list->set_Percent(1);
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = true;
    scroll->set_velocity({0, 3000});  // a fling upwards: the content moves up, rows below come in
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Inertia slows the content down, so the speed is renewed after each frame. At 3000 units
        // a second a frame moves about 50, and 30 frames stay well inside the 9000 of travel.
        scroll->set_velocity({0, 3000});
        // No percent is set during the fling, so the binding checked here comes from the content's
        // own movement.
        ExpectViewsSound(*list, "frame " + std::to_string(i));
        if (HasFailure()) break;
    }
    EXPECT_GT(ContentY(), 1000);
}

/// A plain list with one row view per row from one template.
class PlainList : public UIContentScrollViewList {
public:
    std::string key = "Row";
    // The rows the list asked a view for, in order; a refresh must ask for each row again.
    std::vector<int> asked;

protected:
    // The plain list asks here for the view of a row, and GetOrCreateItem supplies it by key. That
    // call returns null for a row outside the list.
    UIContentScrollViewItem* _OnGetItem(UIContentScrollViewList*, int row) override {
        asked.push_back(row);
        return GetOrCreateItem(key, row);
    }
};

TEST_F(ContentListTest, PlainListSetsItsLayoutGroupForEachDirection) {
    for (ScrollDir dir : {ScrollDir::Top2Bottom, ScrollDir::Bottom2Top}) {
        PlainList* list = MakeList<PlainList>(1000, dir);
        auto* group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        list->layoutGroup = group;
        list->templates = {Template("Row", 100)};
        // The group's padding holds whole numbers, so the fractions are cut off: 10.7 becomes 10,
        // where rounding would give 11. Spacing is a float and keeps its 7.5.
        list->StartPadding = 10.7f;
        list->EndPadding = 20.2f;
        list->Space = 7.5f;
        list->Init(4);
        const bool down = dir == ScrollDir::Top2Bottom;
        EXPECT_EQ(group->childAlignment, down ? engine::TextAnchor::UpperCenter : engine::TextAnchor::LowerCenter);
        // The start padding belongs to the side where row 0 lies, so top and bottom swap for a
        // bottom-to-top list.
        EXPECT_EQ(group->padding.top, down ? 10 : 20);
        EXPECT_EQ(group->padding.bottom, down ? 20 : 10);
        EXPECT_FLOAT_EQ(group->spacing, 7.5f);
        ASSERT_EQ(list->ItemList.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(list->ItemList[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(list->ItemList[static_cast<size_t>(i)]->ItemIndex, i);
            EXPECT_TRUE(list->ItemList[static_cast<size_t>(i)]->gameObject()->activeSelf());
        }
        // The row views are active while the template is not, so the template is not one of them.
        // In the recycling list the template does serve as a view.
        EXPECT_FALSE(list->templates[0].item->activeSelf()) << "the template is put away";
    }
}

TEST_F(ContentListTest, PlainListInCacheModeTakesPlacedViewsByNameAndHidesTheRest) {
    PlainList* list = MakeList<PlainList>(1000);
    list->CacheMode = true;
    std::vector<engine::GameObject*> placed;
    // The views are placed straight under the content and the returned templates are not given to
    // the list, so Init has to find its rows among the children.
    for (const char* name : {"Row", "Row", "Row", "Other"}) placed.push_back(Template(name, 100).item.get());
    list->Init(2);
    EXPECT_EQ(list->ItemList[0].get(), placed[0]->GetComponent<UIContentScrollViewItem>());
    EXPECT_EQ(list->ItemList[1].get(), placed[1]->GetComponent<UIContentScrollViewItem>());
    EXPECT_EQ(placed[1]->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(placed[0]->activeSelf());
    EXPECT_TRUE(placed[1]->activeSelf());
    EXPECT_FALSE(placed[2]->activeSelf()) << "a placed view left over";
    EXPECT_FALSE(placed[3]->activeSelf());
    list->asked.clear();
    // Asks for both rows anew, and must get the views they already hold, not the third "Row" left
    // over from Init.
    list->RefreshAllItem();
    EXPECT_EQ(list->asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->ItemList[1].get(), placed[1]->GetComponent<UIContentScrollViewItem>()) << "the same view again";
}

TEST_F(ContentListTest, PlainListMovesToAClampedRow) {
    PlainList* list = MakeList<PlainList>(1000);
    auto* group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // With height control and expansion off, the group only positions the rows and they keep their
    // own 100.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    list->layoutGroup = group;
    list->templates = {Template("Row", 100)};
    list->Init(30);
    // The content's height is set by hand to 30 × 100, which leaves 2000 units of travel for the
    // moves below.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 3000);
    Frames(2);  // the layout group places the rows
    EXPECT_FALSE(list->MovePanelToIndex(99, 0).IsActive());
    EXPECT_NEAR(list->Percent(), 0, 1e-4f) << "past the end: the last row";
    list->MovePanelToIndex(-9, 0);
    EXPECT_NEAR(list->Percent(), 1, 1e-4f);
    EXPECT_NEAR(list->GetRowScrollPosition(-9, ScrollPosType::Top), 1, 1e-4f);
    // Valid rows are 0 to 29, so the row count itself is the first index refused.
    EXPECT_EQ(list->GetOrCreateItem("Row", 30), nullptr) << "no row 30";
}

}  // namespace
}  // namespace game
