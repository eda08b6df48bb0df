// Recycling list and grid views: which items are bound as the content scrolls, reuse of
// the views that leave, and a bounded number of live views.
#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace engine::uitest {
namespace {

// Scrolls a RecyclingListView inside a clamped ScrollRect and checks which item indexes hold a
// view after each move. The fixture's bindView callback logs every bound index in binds and
// renames the view, so a test clears binds before a step and compares it with an inclusive Range
// afterwards. ScrollTo moves the content and steps one frame, while SetItemCount and ScrollToIndex
// are expected to take effect without a frame.
std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

/// A 400-unit-high viewport whose content hangs from its top; views are made on demand.
class RecyclingListViewTest : public UiTest {
protected:
    RecyclingListViewTest() {
        view = Rect("Viewport", nullptr, {0, 0}, {0, 0}, {100, 100}, {300, 400}, {0, 0});
        // Anchored and pivoted at the viewport's top edge with no height of its own: the list sets
        // the height, and a positive y moves the content up to reveal later items.
        content = Rect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        list = view->gameObject()->AddComponent<RecyclingListView>();
        list->itemSize = {300, 100};
        // Items are kept while they overlap the viewport grown by 100 at both ends; merely
        // touching that edge does not count, so at scroll 0 (range 0..500) item 5, starting at
        // 500, stays unbound.
        list->recycleMargin = 100;
        list->createView = [this](int type, int) {
            auto* r = Rect(type ? "Header" : "Row", content, {0, 1}, {1, 1}, {0, 0}, {0, 100});
            r->gameObject()->AddComponent<Image>();
            return r;
        };
        list->bindView = [this](RectTransform* v, int index) {
            binds.push_back(index);
            v->gameObject()->set_name("Row " + std::to_string(index));
        };
    }
    std::vector<int> Bound() const {
        std::vector<int> out;
        list->GetBoundIndexes(out);
        return out;
    }
    void ScrollTo(float y) {
        content->set_anchoredPosition({0, y});
        Frame();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::vector<int> binds;
};

TEST_F(RecyclingListViewTest, BindsOnlyTheItemsNearTheViewportAndReusesViews) {
    list->SetItemCount(100);
    EXPECT_FLOAT_EQ(list->contentHeight(), 10000.0f);
    EXPECT_NEAR(content->rect().height, 10000.0f, 1e-3f);
    EXPECT_EQ(Bound(), Range(0, 4)) << "the viewport (0..400) and 100 beyond it";
    EXPECT_EQ(binds, Range(0, 4));
    // Row 2 sits 200 below the content's top, centred on its 100-unit height.
    EXPECT_NEAR(list->GetView(2)->anchoredPosition().y, -250.0f, 1e-3f);

    binds.clear();
    ScrollTo(1000);
    // Scroll 1000 gives the range 900..1500: item 8 ends at 900 and item 15 starts at 1500, which
    // leaves 9 to 14.
    EXPECT_EQ(Bound(), Range(9, 14));
    EXPECT_EQ(binds, Range(9, 14)) << "only the items that came into view are bound";
    binds.clear();
    ScrollTo(1050);
    // The range is now 950..1550, so item 9 still overlaps and keeps its view without a second
    // bind.
    EXPECT_EQ(binds, std::vector<int>{15}) << "only the item that came into range";
    binds.clear();
    ScrollTo(1060);
    EXPECT_EQ(binds, std::vector<int>{}) << "nothing new in range";

    for (float y = 0; y <= 9600; y += 37) ScrollTo(y);
    ScrollTo(9600);
    EXPECT_EQ(Bound(), Range(95, 99));
    // A range 600 high can touch at most seven items of 100.
    EXPECT_LE(list->liveViewCount(), 7) << "views are reused, never one per item";
    int live = 0;
    for (Transform* t : content->children()) live += t->localScale().x > 0 ? 1 : 0;
    EXPECT_EQ(live, list->boundCount()) << "pooled views are hidden";

    binds.clear();
    list->SetItemCount(3);
    // The content is now 300 high but still scrolled to 9600; the frame lets the scroll rect clamp
    // it to 0 before the bound items are checked.
    Frame();
    EXPECT_EQ(Bound(), Range(0, 2)) << "the scroll rect pulls a shorter content back to its start";
    EXPECT_EQ(binds, Range(0, 2));
    list->SetItemCount(0);
    EXPECT_EQ(list->boundCount(), 0);
}

TEST_F(RecyclingListViewTest, SizeCallbackViewTypesAndPadding) {
    list->startPadding = 10;
    list->endPadding = 20;
    list->spacing = {0, 5};
    list->itemHeight = [](int i) { return i % 10 == 0 ? 50.0f : 100.0f; };
    list->viewType = [](int i) { return i % 10 == 0 ? 1 : 0; };
    list->SetItemCount(3);
    EXPECT_FLOAT_EQ(list->GetItemOffset(0), 10.0f);
    // Padding 10 + header 50 + spacing 5 = 65, and 65 + 100 + 5 = 170 for the next item. The
    // height adds the last item and the end padding but no trailing spacing: 170 + 100 + 20 = 290.
    EXPECT_FLOAT_EQ(list->GetItemOffset(1), 65.0f);
    EXPECT_FLOAT_EQ(list->GetItemOffset(2), 170.0f);
    EXPECT_FLOAT_EQ(list->contentHeight(), 290.0f);
    EXPECT_EQ(list->GetView(0)->gameObject()->name(), "Row 0");
    EXPECT_NEAR(list->GetView(0)->rect().height, 50.0f, 1e-3f) << "the view takes its item's height";

    list->SetItemCount(200);
    // The content is 20025 high (20 headers, 180 rows, 199 gaps, padding 30), so these scrolls
    // stay clear of the end clamp.
    for (float y = 0; y < 15000; y += 60) ScrollTo(y);
    std::vector<int> bound = Bound();
    ASSERT_FALSE(bound.empty());
    for (int i : bound) {
        std::string want = i % 10 == 0 ? "Header" : "Row";
        EXPECT_EQ(list->GetView(i)->gameObject()->name(), "Row " + std::to_string(i));
        EXPECT_NEAR(list->GetView(i)->rect().height, i % 10 == 0 ? 50.0f : 100.0f, 1e-3f);
    }
    EXPECT_LE(list->liveViewCount(), 10);
}

TEST_F(RecyclingListViewTest, GridBindsWholeRowsOfCells) {
    list->columns = 3;
    list->itemSize = {100, 100};
    list->spacing = {0, 0};
    list->SetItemCount(31);  // 11 rows, the last with one cell
    EXPECT_FLOAT_EQ(list->contentHeight(), 1100.0f);
    EXPECT_EQ(Bound(), Range(0, 14)) << "rows 0..4";
    RectTransform* cell = list->GetView(4);  // row 1, column 1
    // Cell centres: (1 + 0.5) * 100 = 150 from the left edge, and as far below the top.
    EXPECT_NEAR(cell->anchoredPosition().x, 150.0f, 1e-3f);
    EXPECT_NEAR(cell->anchoredPosition().y, -150.0f, 1e-3f);
    ScrollTo(700);  // clamped at the end: rows 6..10
    // The range 600..1200 covers rows 6 to 10, from 6 * 3 = 18 up to 30, the lone cell of the last
    // row.
    EXPECT_EQ(Bound(), Range(18, 30));
    EXPECT_LE(list->liveViewCount(), 18);
    list->ScrollToIndex(0);
    EXPECT_EQ(Bound(), Range(0, 14));
}

}  // namespace
}  // namespace engine::uitest
