/*
 * Runs an engine recycling list as a grid of several columns. Init installs the callbacks that
 * create and bind views, sets the count and fits the layout. On a bind, the flat index is split
 * into row and column, checked by OnGetItemByRowColumn and handed to the subclass hook. The
 * template lookup, view creation and scrolling come from LoopViewTools, which the list base uses
 * too.
 */
#include "game/meta/UIScrollLoopGridView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/VxDebug.h"
#include "game/meta/UIScrollLoopListView.h"

namespace game {

GP_REGISTER(UIScrollLoopGridView, "UIScrollLoopGridView", "UIScrollLoopGridView") {
    t.Field("mLoopGridView", &UIScrollLoopGridView::mLoopGridView);
}

void UIScrollLoopGridView::Init(int count) {
    engine::RecyclingListView* grid = mLoopGridView.get();
    if (!grid) {
        VxDebug::Error("UIScrollLoopGridView: no grid view");
        return;
    }
    // The callbacks stay with the grid after Init returns, so they hold a Ref and test it on each
    // call.
    engine::Ref<UIScrollLoopGridView> self(this);
    grid->createView = [self](int, int) -> engine::RectTransform* {
        return self && self->mLoopGridView ? LoopViewTools::NewItem(*self->mLoopGridView, kItemPrefab) : nullptr;
    };
    grid->bindView = [self](engine::RectTransform* item, int index) {
        engine::RecyclingListView* g = self ? self->mLoopGridView.get() : nullptr;
        if (!g) return;
        // A column count of zero or less is treated as one, which keeps the division valid. With 3
        // columns, index 7 becomes row 2, column 1.
        const int columns = g->columns > 0 ? g->columns : 1;
        self->OnGetItemByRowColumn(g, index, index / columns, index % columns, item);
    };
    grid->SetItemCount(count);
    FitScreen();
}

engine::RectTransform* UIScrollLoopGridView::OnGetItemByRowColumn(engine::RecyclingListView* grid, int index, int row,
                                                                  int column, engine::RectTransform* item) {
    if (!grid || !item || index < 0 || index >= grid->itemCount()) return nullptr;
    _OnGetItemByRowColumn(grid, index, row, column, item);
    return item;
}

// Sets two things: the content's x offset, and the gap that spreads the columns over the content's
// width. It needs the scroll content for both and the item template for the second, and stops
// quietly at whichever is absent.
void UIScrollLoopGridView::FitScreen() {
    engine::RecyclingListView* grid = mLoopGridView.get();
    if (!grid) return;
    engine::ScrollRect* scroll = grid->scrollRect ? grid->scrollRect.get() : grid->gameObject()->GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    const float screenWidth = FrameworkMain::instance ? FrameworkMain::instance->screenSize.x : 1080.0f;
    const float width = content->rect().width;
    engine::Vector2 at = content->anchoredPosition();
    // Half of the width left over: a 1080 screen and 1000 wide content give 40. Content wider than
    // the screen gives a negative offset.
    at.x = (screenWidth - width) / 2;
    content->set_anchoredPosition(at);
    // The gap below is divided by columns - 1, which would be zero for one column. The offset set
    // above still applies.
    if (grid->columns < 2) {
        VxDebug::Warnning("UIScrollLoopGridView: a grid needs at least two columns; the padding stays");
        return;
    }
    engine::GameObject* prefab = LoopViewTools::ItemTemplate(*grid, kItemPrefab);
    auto* prefabRect = prefab ? dynamic_cast<engine::RectTransform*>(prefab->transform()) : nullptr;
    if (!prefabRect) return;
    const float columns = static_cast<float>(grid->columns);
    // With a width of 1000 and 3 columns of 300, the 100 left over is shared by 2 gaps of 50.
    grid->spacing.x = (width - prefabRect->rect().width * columns) / (columns - 1);
}

void UIScrollLoopGridView::SetItemCount(int count) {
    if (engine::RecyclingListView* grid = mLoopGridView.get()) grid->SetItemCount(count);
    Refresh();
}

void UIScrollLoopGridView::Refresh() {
    if (engine::RecyclingListView* grid = mLoopGridView.get()) grid->Refresh();
    FitScreen();
}

void UIScrollLoopGridView::MovePanelToItemByIndex(int index, float seconds) {
    if (engine::RecyclingListView* grid = mLoopGridView.get()) LoopViewTools::MoveToIndex(*grid, index, seconds);
}

}  // namespace game
