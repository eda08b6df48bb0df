// engine/ui/RecyclingListView.cpp
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ListRows.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Turns item sizes into row offsets, then binds views to the rows near the viewport. Refresh runs
// Layout, which fills the row tables and sizes the content, and then UpdateViews, which asks
// Window for an index range, recycles bound views outside it and fills the gaps through Take and
// Place. A scroll update skips Layout while the tables are filled, so changed sizes, spacing or
// padding take effect only after Refresh or SetItemCount. The bound list stays in ascending index
// order, which the merge in UpdateViews depends on.
GP_REGISTER(RecyclingListView, "RecyclingListView", "Engine.UI.RecyclingListView") {
    t.Field("scrollRect", &RecyclingListView::scrollRect);
    t.Field("direction", &RecyclingListView::direction);
    t.Field("columns", &RecyclingListView::columns);
    t.Field("itemSize", &RecyclingListView::itemSize);
    t.Field("spacing", &RecyclingListView::spacing);
    t.Field("startPadding", &RecyclingListView::startPadding);
    t.Field("endPadding", &RecyclingListView::endPadding);
    t.Field("recycleMargin", &RecyclingListView::recycleMargin);
}

// An explicitly assigned ScrollRect wins over the one on this object; the result is null when
// neither exists, and callers check for that.
ScrollRect* RecyclingListView::scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingListView::content() const {
    ScrollRect* s = scroll();
    return s ? s->content.get() : nullptr;
}

// Negative types become 0 because the type is used directly as an index into pools_.
int RecyclingListView::TypeOf(int index) const {
    int t = viewType ? viewType(index) : 0;
    return std::max(t, 0);
}

float RecyclingListView::GetItemHeight(int index) const {
    if (index < 0 || index >= count_) return 0.0f;
    // Items in a grid row share one entry: with 3 columns, items 3, 4 and 5 all read row 1.
    return rowHeight_[static_cast<size_t>(RowOf(index))];
}

float RecyclingListView::GetItemOffset(int index) const {
    if (index < 0 || index >= count_) return 0.0f;
    return rowStart_[static_cast<size_t>(RowOf(index))];
}

void RecyclingListView::SetItemCount(int count) {
    count_ = std::max(count, 0);
    Refresh();
}

void RecyclingListView::Refresh() {
    Layout();
    UpdateViews(true);
}

void RecyclingListView::Layout() {
    columns = std::max(columns, 1);
    // Rounds up so a partly filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4
    // rows.
    int rows = columns > 1 ? (count_ + columns - 1) / columns : count_;
    rowStart_.resize(static_cast<size_t>(rows));
    rowHeight_.resize(static_cast<size_t>(rows));
    float y = startPadding;
    for (int r = 0; r < rows; ++r) {
        float h = columns == 1 && itemHeight ? itemHeight(r) : itemSize.y;
        // A NaN, infinite or negative height would spoil the offsets of all later rows and the
        // content height. With non-negative spacing the clamp also keeps rowStart_ ascending, as
        // the binary search in Window needs.
        if (!std::isfinite(h) || h < 0) h = 0;
        rowStart_[static_cast<size_t>(r)] = y;
        rowHeight_[static_cast<size_t>(r)] = h;
        // Spacing goes only between rows: three rows of 100 with spacing 10 end at 320 plus
        // startPadding, not 330.
        y += h + (r + 1 < rows ? spacing.y : 0.0f);
    }
    contentHeight_ = y + endPadding;
    if (RectTransform* c = content()) {
        c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentHeight_);
        if (onContentSizeChange) onContentSizeChange();
    }
}

bool RecyclingListView::Window(int& first, int& last) const {
    ScrollRect* s = scroll();
    if (!s || !content() || rowStart_.empty()) return false;
    // Both rects are in the viewport's local space, so their edges can be subtracted directly.
    Rect view = s->viewBounds(), bounds = s->contentBounds();
    // How far the content's start edge has moved past the viewport's start edge.
    float scrolled = direction == Direction::TopToBottom ? bounds.yMax() - view.yMax() : view.yMin() - bounds.yMin();
    float top = scrolled - recycleMargin, bottom = scrolled + view.height + recycleMargin;
    // First row ending after `top`, last row starting before `bottom`.
    const std::ptrdiff_t firstRow = FirstRowReaching(
        static_cast<int>(rowStart_.size()), top, [this](int r) { return rowStart_[static_cast<size_t>(r)]; },
        [this](int r) { return rowHeight_[static_cast<size_t>(r)]; });
    // Finds the first row starting at or after `bottom` and steps back one. With rows 100 apart
    // from 0 and `bottom` at 700, the search gives 7 and the last row is 6. The result is -1 when
    // no row starts before `bottom`.
    auto lastRow = std::lower_bound(rowStart_.begin(), rowStart_.end(), bottom) - rowStart_.begin() - 1;
    if (firstRow >= static_cast<std::ptrdiff_t>(rowStart_.size()) || lastRow < firstRow) return false;
    first = static_cast<int>(firstRow) * columns;
    // The last grid row may be short, so its end is capped at the last item.
    last = std::min(static_cast<int>(lastRow) * columns + columns - 1, count_ - 1);
    return true;
}

void RecyclingListView::Place(RectTransform* view, int index) const {
    float h = GetItemHeight(index), start = GetItemOffset(index);
    Vector2 pivot = view->pivot();
    Vector2 aMin = view->anchorMin(), aMax = view->anchorMax(), pos = view->anchoredPosition();
    Vector2 size = view->sizeDelta();
    float edge = direction == Direction::TopToBottom ? 1.0f : 0.0f;
    // Both y anchors sit on the content's start edge, so the anchors span no height and
    // sizeDelta.y is the view's full height.
    aMin.y = aMax.y = edge;
    size.y = h;
    // Converts the start edge to a pivot position. With start 300, height 100 and pivot 0.5, this
    // is -350 from the top, or 350 from the bottom for BottomToTop.
    pos.y = direction == Direction::TopToBottom ? -(start + (1.0f - pivot.y) * h) : start + pivot.y * h;
    if (columns > 1) {
        int col = index % columns;
        aMin.x = aMax.x = 0.0f;
        size.x = itemSize.x;
        // Column 2 with width 100, spacing 10 and pivot 0.5 lands at 2 * 110 + 50 = 270.
        pos.x = static_cast<float>(col) * (itemSize.x + spacing.x) + pivot.x * itemSize.x;
    }
    view->Set(aMin, aMax, pos, size, pivot);
}

RectTransform* RecyclingListView::Take(int type, int index) {
    // Growing the pool table here is what lets Recycle index it by a bound view's type without a
    // check.
    if (static_cast<size_t>(type) >= pools_.size()) pools_.resize(static_cast<size_t>(type) + 1);
    auto& pool = pools_[static_cast<size_t>(type)];
    RectTransform* view = nullptr;
    while (!view && !pool.empty()) {  // a pooled view may have been destroyed meanwhile
        view = pool.back().get();
        pool.pop_back();
    }
    if (!view) {
        if (!createView) return nullptr;
        view = createView(type, index);
        if (!view) return nullptr;
        ++created_;
        if (view->parent() != content()) view->SetParent(content(), false);
    }
    // Undoes the zero scale set by Recycle; without this a reused view would stay invisible.
    view->set_localScale(Vector3::One());
    return view;
}

// Files the view under the type it was taken for, even if the item's type has since changed. A
// view that no longer exists is dropped without calling recycleView.
void RecyclingListView::Recycle(Bound& b) {
    RectTransform* view = b.view.get();
    if (!view) return;
    view->set_localScale(Vector3::Zero());
    if (recycleView) recycleView(view, b.index);
    pools_[static_cast<size_t>(b.type)].emplace_back(view);
}

void RecyclingListView::UpdateViews() {
    UpdateViews(false);
}

void RecyclingListView::UpdateViews(bool rebindAll) {
    if (count_ != 0 && rowStart_.empty()) Layout();
    int first = 0, last = -1;
    bool any = Window(first, last);
    // Keep the bound views still in range (in index order), recycle the rest.
    boundWork_.clear();
    for (Bound& b : bound_) {
        // A changed view type also ends the binding, so the item gets a view from the right pool
        // in the loop below.
        bool keep = any && b.view && b.index >= first && b.index <= last && b.type == TypeOf(b.index);
        if (keep)
            boundWork_.push_back(std::move(b));
        else
            Recycle(b);
    }
    // Swapping with a member buffer reuses both vectors' storage, avoiding a fresh list on each
    // update.
    bound_.swap(boundWork_);
    boundWork_.clear();
    if (!any) return;
    size_t k = 0;
    for (int i = first; i <= last; ++i) {
        while (k < bound_.size() && bound_[k].index < i) ++k;
        if (k < bound_.size() && bound_[k].index == i) {
            // Views that stay in range are left untouched while scrolling; only a refresh places
            // and binds them again.
            if (rebindAll) {
                Place(bound_[k].view.get(), i);
                if (bindView) bindView(bound_[k].view.get(), i);
            }
            continue;
        }
        int type = TypeOf(i);
        RectTransform* view = Take(type, i);
        if (!view) continue;  // no way to make a view: the item stays unbound
        Place(view, i);
        // Inserting at k, the first entry with a larger index, keeps bound_ ascending.
        bound_.insert(bound_.begin() + static_cast<std::ptrdiff_t>(k), Bound{i, type, Ref<RectTransform>(view)});
        ++k;
        if (bindView) bindView(view, i);
    }
}

void RecyclingListView::ScrollToIndex(int index) {
    ScrollRect* s = scroll();
    RectTransform* c = content();
    if (!s || !c || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    // The distance the content can travel; when it is zero or less everything fits and there is
    // nothing to scroll.
    float hidden = contentHeight_ - s->viewBounds().height;
    if (hidden <= 0) return;
    // With 800 hidden units and an item at offset 200, t is 0.25, giving a normalized position of
    // 0.75 for TopToBottom, where 1 is the top. Items nearer the end than one viewport clamp to 1.
    float t = std::clamp(GetItemOffset(index) / hidden, 0.0f, 1.0f);
    s->set_verticalNormalizedPosition(direction == Direction::TopToBottom ? 1.0f - t : t);
    // Binds the views at the new position now, so GetView can find the item without waiting for
    // LateUpdate.
    UpdateViews(false);
}

RectTransform* RecyclingListView::GetView(int index) const {
    for (const Bound& b : bound_)
        if (b.index == index) return b.view.get();
    return nullptr;
}

void RecyclingListView::GetBoundIndexes(std::vector<int>& out) const {
    out.clear();
    for (const Bound& b : bound_) out.push_back(b.index);
}

}  // namespace engine
