// game/meta/UIScrollLoopListView.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Helpers both list bases share over the engine's recycling list view.
struct LoopViewTools {
    /// The scroll tween that brings item `index` (clamped) to the viewport's start edge in
    /// `seconds`; a dead tween when the list cannot scroll.
    static engine::Tween MoveToIndex(engine::RecyclingListView& view, int index, float seconds);
    /// The child called `name` below the view, kept inactive as the item template.
    static engine::GameObject* ItemTemplate(engine::RecyclingListView& view, const char* name);
    /// A new view from the template, under the list's content.
    static engine::RectTransform* NewItem(engine::RecyclingListView& view, const char* name);
};

/// A thin base over a vertical recycling list: a subclass fills the view of an item in
/// `_OnGetItem`, taking it with NewListViewItem. Views are cut from the child "ItemPrefab".
class UIScrollLoopListView : public engine::Component {
    GP_OBJECT(UIScrollLoopListView, engine::Component)

public:
    static constexpr const char* kItemPrefab = "ItemPrefab";

    engine::Ref<engine::RecyclingListView> mLoopView;
    int Count = 0;
    float StartPadding = 30;
    float EndPadding = 80;
    float ItemPadding = 30;

    /// The vertical normalised scroll position.
    float Percent() const;
    void set_Percent(float value);
    void Init(int count);
    void FitScreen() {}
    void SetItemCount(int count);
    void Refresh();
    engine::Tween MovePanelToIndex(int index, float seconds);

    /// The item's view: none for an index outside the count, else the subclass's.
    engine::RectTransform* OnGetItem(engine::RecyclingListView* list, int index);

protected:
    virtual engine::RectTransform* _OnGetItem(engine::RecyclingListView* /*list*/, int /*index*/) { return nullptr; }
    /// The view being filled (a new one or one scrolled out of sight); null outside _OnGetItem.
    engine::RectTransform* NewListViewItem() const { return binding_; }

private:
    engine::RectTransform* binding_ = nullptr;
};

}  // namespace game
