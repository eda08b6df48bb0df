/*
 * Supplies the scrolling and template helpers for both the list and the grid base, and the list
 * base itself. Init copies the paddings to the engine's view, installs the create and bind
 * callbacks and then sets the count. While a view is bound it is parked in binding_, where the
 * subclass's _OnGetItem picks it up through NewListViewItem. Count is this class's own copy of the
 * item count and has to be kept in step with the view's.
 */
#include "game/meta/UIScrollLoopListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIScrollLoopListView, "UIScrollLoopListView", "UIScrollLoopListView") {
    t.Field("mLoopView", &UIScrollLoopListView::mLoopView)
        .Field("StartPadding", &UIScrollLoopListView::StartPadding)
        .Field("EndPadding", &UIScrollLoopListView::EndPadding)
        .Field("ItemPadding", &UIScrollLoopListView::ItemPadding);
}

namespace {
engine::ScrollRect* ScrollOf(engine::RecyclingListView& view) {
    return view.scrollRect ? view.scrollRect.get() : view.gameObject()->GetComponent<engine::ScrollRect>();
}
}  // namespace

// Turns an item's offset into a normalised scroll position by dividing it by the hidden height.
// With content of 2000 and a viewport of 800, 1200 is hidden, so an offset of 600 gives 0.5. An
// offset of 1500 is clamped to 1, since the last items cannot reach the start edge.
engine::Tween LoopViewTools::MoveToIndex(engine::RecyclingListView& view, int index, float seconds) {
    engine::ScrollRect* scroll = ScrollOf(view);
    // Leaving early on an empty list also protects the clamp below, whose upper bound would
    // otherwise be -1, under its lower bound.
    if (!scroll || view.itemCount() == 0) return {};
    index = std::clamp(index, 0, view.itemCount() - 1);
    const float hidden = view.contentHeight() - scroll->viewBounds().height;
    if (hidden <= 0) return {};
    const float t = std::clamp(view.GetItemOffset(index) / hidden, 0.0f, 1.0f);
    // A top-to-bottom list starts at normalised position 1 and ends at 0, so the fraction is
    // flipped: 0.25 of the way down is position 0.75.
    const float end = view.direction == engine::RecyclingListView::Direction::TopToBottom ? 1.0f - t : t;
    engine::Ref<engine::ScrollRect> target(scroll);
    return engine::Tweens::To(
               [target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
               [target](float v) {
                   if (target) target->set_verticalNormalizedPosition(v);
               },
               end, seconds)
        .SetLink(scroll);
}

engine::GameObject* LoopViewTools::ItemTemplate(engine::RecyclingListView& view, const char* name) {
    engine::Transform* found = TransformExtensionMethods::FindChildDeep(view.transform(), name);
    // A match on the view itself is refused too, because the template gets deactivated and that
    // would switch off the whole list.
    if (!found || found == view.transform()) {
        VxDebug::Error(std::string("Loop list \"") + view.gameObject()->name() + "\": no item template \"" + name + "\"");
        return nullptr;
    }
    if (found->gameObject()->activeSelf()) found->gameObject()->SetActive(false);
    return found->gameObject();
}

engine::RectTransform* LoopViewTools::NewItem(engine::RecyclingListView& view, const char* name) {
    engine::GameObject* prefab = ItemTemplate(view, name);
    engine::ScrollRect* scroll = ScrollOf(view);
    // New views go under the scroll content, or under the list itself if there is no scroll rect
    // or no content.
    engine::Transform* parent = scroll && scroll->content ? scroll->content.get() : view.transform();
    if (!prefab) return nullptr;
    engine::GameObject* item = engine::Instantiate(prefab, parent);
    // ItemTemplate leaves the template inactive, so its copy has to be switched on.
    item->SetActive(true);
    return dynamic_cast<engine::RectTransform*>(item->transform());
}

float UIScrollLoopListView::Percent() const {
    engine::RecyclingListView* view = mLoopView.get();
    engine::ScrollRect* scroll = view ? ScrollOf(*view) : nullptr;
    return scroll ? scroll->verticalNormalizedPosition() : 0.0f;
}

void UIScrollLoopListView::set_Percent(float value) {
    engine::RecyclingListView* view = mLoopView.get();
    if (engine::ScrollRect* scroll = view ? ScrollOf(*view) : nullptr) scroll->set_verticalNormalizedPosition(value);
}

void UIScrollLoopListView::Init(int count) {
    engine::RecyclingListView* view = mLoopView.get();
    if (!view) {
        VxDebug::Error("UIScrollLoopListView: no list view");
        return;
    }
    // Stored before the view gets its count, because OnGetItem checks each index against it.
    Count = count;
    view->spacing.y = ItemPadding;
    view->startPadding = StartPadding;
    view->endPadding = EndPadding;
    engine::Ref<UIScrollLoopListView> self(this);
    view->createView = [self](int, int) -> engine::RectTransform* {
        return self && self->mLoopView ? LoopViewTools::NewItem(*self->mLoopView, kItemPrefab) : nullptr;
    };
    view->bindView = [self](engine::RectTransform* item, int index) {
        if (!self) return;
        // Set just for the duration of the call, so NewListViewItem yields this view inside
        // _OnGetItem and null afterwards. The view that OnGetItem returns is not used here.
        self->binding_ = item;
        self->OnGetItem(self->mLoopView.get(), index);
        self->binding_ = nullptr;
    };
    view->SetItemCount(count);
}

engine::RectTransform* UIScrollLoopListView::OnGetItem(engine::RecyclingListView* list, int index) {
    if (index < 0 || index >= Count) return nullptr;
    return _OnGetItem(list, index);
}

void UIScrollLoopListView::SetItemCount(int count) {
    // Updated before the view, so that items bound while the view takes a larger count are not
    // turned away by OnGetItem.
    Count = count;
    if (engine::RecyclingListView* view = mLoopView.get()) view->SetItemCount(count);
}

void UIScrollLoopListView::Refresh() {
    if (engine::RecyclingListView* view = mLoopView.get()) view->Refresh();
}

engine::Tween UIScrollLoopListView::MovePanelToIndex(int index, float seconds) {
    engine::RecyclingListView* view = mLoopView.get();
    return view ? LoopViewTools::MoveToIndex(*view, index, seconds) : engine::Tween();
}

}  // namespace game
