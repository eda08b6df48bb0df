// engine/ui/RecyclingListView.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;
class ScrollRect;

/// A vertical list (or, with columns > 1, a grid) of many items over a ScrollRect that
/// keeps views only for the items within `recycleMargin` of the viewport.
///
/// Items are laid out along the content from its start edge (the top, or the bottom for
/// BottomToTop): `startPadding`, then the items with `spacing` between them, then
/// `endPadding`; the content's height is set to fit. A list item's height is
/// `itemHeight(index)` when set, else `itemSize.y`; grid cells are `itemSize` with
/// `spacing` between columns too. When an item comes into range a view of its
/// `viewType(index)` (0 without the callback) is taken from that type's pool, or made by
/// `createView(type, index)` when the pool is empty, placed, and passed to `bindView`.
/// Views of items that leave the range go back to their pool, hidden by a zero scale so
/// no enable or disable work runs while scrolling. A list view keeps its horizontal
/// placement; a grid view is anchored to its cell's column.
class RecyclingListView : public UIBehaviour {
    GP_OBJECT(RecyclingListView, UIBehaviour)

public:
    enum class Direction { TopToBottom = 0, BottomToTop = 1 };

    /// Null: the ScrollRect on this object.
    Ref<ScrollRect> scrollRect;
    Direction direction = Direction::TopToBottom;
    int columns = 1;
    Vector2 itemSize{100.0f, 100.0f};
    Vector2 spacing;
    float startPadding = 0.0f;
    float endPadding = 0.0f;
    /// Units beyond each end of the viewport whose items keep their views.
    float recycleMargin = 200.0f;

    /// A new view for an item of a type (parented under the content by the list).
    std::function<RectTransform*(int type, int index)> createView;
    /// Fills a view for an item; called each time a view is bound, and by Refresh.
    std::function<void(RectTransform* view, int index)> bindView;
    /// Optional: a view left its item and went back to the pool.
    std::function<void(RectTransform* view, int index)> recycleView;
    std::function<float(int index)> itemHeight;
    std::function<int(int index)> viewType;
    /// After the content's height was set.
    std::function<void()> onContentSizeChange;

    int itemCount() const { return count_; }
    /// Sets the number of items, lays them out again and rebinds the views in range
    /// (every view in range is bound anew: the items may have changed).
    void SetItemCount(int count);
    /// Lays out again (after sizes changed) and rebinds every view in range.
    void Refresh();
    /// Binds and recycles for the current scroll position; runs every LateUpdate.
    void UpdateViews();

    /// The item's start (its top, or bottom for BottomToTop) from the content's start edge.
    float GetItemOffset(int index) const;
    float GetItemHeight(int index) const;
    float contentHeight() const { return contentHeight_; }
    /// Scrolls so the item's start edge meets the viewport's start edge (as far as the
    /// content allows); out-of-range indexes are clamped.
    void ScrollToIndex(int index);

    /// The view bound to an item, or null.
    RectTransform* GetView(int index) const;
    /// Indexes with a bound view, ascending (reuses `out`).
    void GetBoundIndexes(std::vector<int>& out) const;
    int boundCount() const { return static_cast<int>(bound_.size()); }
    /// Views made so far (bound and pooled).
    int liveViewCount() const { return created_; }

    bool WantsUpdate() const override { return true; }
    void LateUpdate() override { UpdateViews(); }

private:
    struct Bound {
        int index;
        int type;
        Ref<RectTransform> view;
    };
    ScrollRect* scroll() const;
    RectTransform* content() const;
    void Layout();
    /// The item range [first, last] within the keep window; false when none.
    bool Window(int& first, int& last) const;
    int RowOf(int index) const { return columns > 1 ? index / columns : index; }
    int TypeOf(int index) const;
    void Place(RectTransform* view, int index) const;
    RectTransform* Take(int type, int index);
    void Recycle(Bound& b);
    void UpdateViews(bool rebindAll);

    int count_ = 0;
    std::vector<float> rowStart_;  ///< Per row, its offset from the content's start edge.
    std::vector<float> rowHeight_;
    float contentHeight_ = 0.0f;
    std::vector<Bound> bound_, boundWork_;
    std::vector<std::vector<Ref<RectTransform>>> pools_;  ///< Per view type.
    int created_ = 0;
};

}  // namespace engine
