// game/ui/UIContentRecycleScrollViewList.h
#pragma once
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListItemTemplate.h"
#include "game/ui/UIContentScrollViewItem.h"
#include "game/ui/UIContentScrollViewList.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

/// The list of long screens: a light virtual record for every row, views only for the rows
/// near the viewport, reused from pools kept per template key (the template object's name).
/// Views waiting in a pool stay active, hidden by a zero scale.
///
/// Subclasses set each row up in _OnCreateItem (its key and size, then OnCreateAfter) and
/// fill views in _OnItemChange.
class UIContentRecycleScrollViewList : public engine::Component {
    GP_OBJECT(UIContentRecycleScrollViewList, engine::Component)

public:
    using ScrollDir = UIContentScrollViewList::ScrollDir;
    using ScrollPosType = UIContentScrollViewList::ScrollPosType;

    /// One row: where it lies, how tall it is, which template shows it and its view.
    class VirtualListItem {
    public:
        int Id = 0;
        engine::Vector3 Pos;      ///< y: the row's top edge from the content's start.
        engine::Vector2 Size;     ///< y: the row's height.
        engine::Vector2 Padding;  ///< y: the gap after the row.
        std::string ItemKey;
        bool isBind = false;

        UIContentScrollViewItem* BindItem() const { return _BindItem.get(); }
        void set_BindItem(UIContentScrollViewItem* view) {
            _BindItem = view;
            isBind = view != nullptr;
        }

    private:
        engine::Ref<UIContentScrollViewItem> _BindItem;
    };

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> Container;
    /// Free views by key, first in first out.
    std::map<std::string, std::vector<engine::Ref<UIContentScrollViewItem>>, std::less<>> mItemPoolDict;
    /// Rows by key.
    std::map<std::string, int, std::less<>> mItemPoolCreateCountDict;
    /// Rows with a view, in binding order.
    std::vector<VirtualListItem*> ActiveItems;
    std::vector<engine::ListItemTemplate> templates;
    std::vector<std::unique_ptr<VirtualListItem>> ItemList;
    float StartPadding = 0;
    float EndPadding = 0;
    float Space = 0;
    float RecycleSize = 200;
    int Count = 0;
    ScrollDir Dir = ScrollDir::Top2Bottom;
    int SiblingIndexOffset = 0;
    float lastPos = std::numeric_limits<float>::max();

    /// Builds the pools, sets Count, makes a fresh row for each and sets them up. Binds no
    /// view: the first scroll update does. Views bound before go back to their pools.
    void Init(int count);
    /// Resizes the rows to Count (keeping the rows there are) and sets them up again.
    void RebuildVirtualItem();
    float Percent() const;
    /// Scrolls to the normalized position (1 top), then updates the views.
    void set_Percent(float value);
    /// Updates the views now and fills every row of the window again.
    void RefreshAllItem();
    /// Scrolls the row (clamped to the rows there are) to the centre, at once for a time of 0
    /// or less (no tween then), else by a tween of Percent over `time`; nothing without rows.
    engine::Tween MovePanelToIndex(int id, float time);
    /// The normalized position showing the row (clamped to the rows there are) as `type` says.
    float GetRowScrollPosition(int row, ScrollPosType type) const;
    /// `pos` with y replaced by the row's layout offset (+ for Bottom2Top, - for Top2Bottom);
    /// `pos` itself for a row the list does not have.
    engine::Vector3 GetPosition(int id, engine::Vector3 pos) const;

    /// For subclasses: the first free view of a key (during set-up, its template); null for
    /// an unknown key or an empty pool.
    UIContentScrollViewItem* GetItemOnly(std::string_view key) const;
    /// For subclasses: one more row uses the key.
    void OnCreateAfter(std::string_view key, int row);

    /// A scroll update whenever the scroll rect moves.
    void Update() override;

    /// Views made so far (templates included); for tests and benchmarks.
    int viewCount() const { return viewCount_; }

protected:
    virtual void _OnItemChange(UIContentScrollViewItem* /*view*/, int /*row*/) {}
    virtual VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList* /*list*/, int /*row*/,
                                           VirtualListItem* item) {
        return item;
    }
    virtual void OnContentSizeChange() {}

    void ScrollUpdate(bool isRefreshAll, bool isForce);

private:
    void BuildPools();
    void SetUpRows();
    void Prewarm();
    UIContentScrollViewItem* CreateItem(const UIContentScrollViewItem& source);
    UIContentScrollViewItem* TakeView(VirtualListItem& row);
    void Bind(VirtualListItem& row, bool isRefresh);
    void Place(VirtualListItem& row, UIContentScrollViewItem& view) const;
    void Recycle(VirtualListItem& row);
    /// Every bound row back to its pool.
    void RecycleAll();
    float ViewportHeight() const;
    float ContentY() const;

    /// Each key's own template: what an empty pool clones.
    std::map<std::string, engine::Ref<UIContentScrollViewItem>, std::less<>> templateOf_;
    std::vector<VirtualListItem*> activeWork_;
    float contentHeight_ = 0;  ///< As the last row set-up laid it out.
    int viewCount_ = 0;
};

}  // namespace game
