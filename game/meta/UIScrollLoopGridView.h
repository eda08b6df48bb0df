// game/meta/UIScrollLoopGridView.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A thin base over a recycling grid (columns > 1) centred on the screen: a subclass fills
/// the view of an item in `_OnGetItemByRowColumn`. Views are cut from the child "ItemPrefab".
class UIScrollLoopGridView : public engine::Component {
    GP_OBJECT(UIScrollLoopGridView, engine::Component)

public:
    static constexpr const char* kItemPrefab = "ItemPrefab";

    engine::Ref<engine::RecyclingListView> mLoopGridView;

    void Init(int count);
    /// Centres the content on the design width and spreads the columns over it.
    void FitScreen();
    void SetItemCount(int count);
    void Refresh();
    void MovePanelToItemByIndex(int index, float seconds);

    /// Passes the item's view to the subclass and returns it; none for an index outside
    /// the grid's count.
    engine::RectTransform* OnGetItemByRowColumn(engine::RecyclingListView* grid, int index, int row, int column,
                                                engine::RectTransform* item);

protected:
    virtual void _OnGetItemByRowColumn(engine::RecyclingListView* /*grid*/, int /*index*/, int /*row*/,
                                       int /*column*/, engine::RectTransform* /*item*/) {}
};

}  // namespace game
