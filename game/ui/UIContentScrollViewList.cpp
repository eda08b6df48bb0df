// game/ui/UIContentScrollViewList.cpp
#include "game/ui/UIContentScrollViewList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// Gives each row of a scrolling list a view and turns rows into scroll positions. Init builds the
// pools, sizes ItemList to Count, then asks _OnGetItem for every row; an override fills the row
// and can get its view from GetOrCreateItem, which clones a template or takes a pre-placed view
// depending on CacheMode. ItemList is the shared record of which row owns which view, so a row
// that has one keeps it on later refreshes. Scrolling reads those views' rectangles, so the rows
// must be laid out before a position is asked for.
GP_REGISTER(UIContentScrollViewList, "UIContentScrollViewList", "Game.UI.UIContentScrollViewList") {
    t.Field("scrollRect", &UIContentScrollViewList::scrollRect)
        .Field("Container", &UIContentScrollViewList::Container)
        .Field("templates", &UIContentScrollViewList::templates)
        .Field("StartPadding", &UIContentScrollViewList::StartPadding)
        .Field("EndPadding", &UIContentScrollViewList::EndPadding)
        .Field("Space", &UIContentScrollViewList::Space)
        .Field("Dir", &UIContentScrollViewList::Dir)
        .Field("layoutGroup", &UIContentScrollViewList::layoutGroup)
        .Field("CacheMode", &UIContentScrollViewList::CacheMode);
}

// Turns a distance from the content's top into a normalized position, where 1 is the top and 0 the
// bottom. With h 400, H 1000 and a Center row at rowTop -500, offset is 500 - 200 = 300, hidden is
// 600 and the result is 0.5.
float UIContentScrollViewList::ScrollPosition(ScrollPosType type, int row, float rowHeight, float rowTop, float h,
                                              float H) {
    float offset = 0;
    switch (type) {
        case ScrollPosType::Top:
            offset = rowHeight * static_cast<float>(row);
            break;
        case ScrollPosType::Center:
            // rowTop is negative below a top anchor, hence the absolute value; rows in the first
            // half viewport stop at offset 0.
            offset = std::max(std::abs(rowTop) - h / 2, 0.0f);
            break;
        case ScrollPosType::Bottom:
            offset = rowHeight * static_cast<float>(row + 1) - h;
            break;
    }
    const float hidden = H - h;
    // Content exactly as tall as the viewport has nothing to scroll, and the division below would
    // be by zero.
    if (hidden == 0) return 0;
    // Stops at the end of the content: with h 400 and H 1000, an offset of 800 becomes 600, which
    // gives 0.
    if (H < h + offset) offset = std::max(hidden, 0.0f);
    return engine::Mathf::Clamp01(1 - offset / hidden);
}

// The order matters: the rows draw on the pools, and GetOrCreateItem checks the row against Count
// before it indexes ItemList. A negative count becomes 0.
void UIContentScrollViewList::Init(int count) {
    BuildPools();
    Count = std::max(count, 0);
    ItemList.assign(static_cast<size_t>(Count), {});
    InitItemList();
}

// Fills only the pool of the current mode, after emptying both. Cache mode groups views by object
// name, so several may share a key; template mode keeps one object per name.
void UIContentScrollViewList::BuildPools() {
    mItemObjPoolDict.clear();
    mItemPoolDict.clear();
    if (CacheMode) {
        if (engine::RectTransform* c = Container.get())
            for (UIContentScrollViewItem* view : c->gameObject()->GetComponentsInChildren<UIContentScrollViewItem>())
                if (view->transform() != c) mItemPoolDict[view->gameObject()->name()].emplace_back(view);
        return;
    }
    for (const engine::ListItemTemplate& t : templates) {
        engine::GameObject* go = t.item.get();
        if (!go) continue;
        // emplace leaves an existing entry alone, so the first of two equally named templates
        // stays.
        auto [it, added] = mItemObjPoolDict.emplace(go->name(), go);
        if (!added)
            engine::Log::Error("UIContentScrollViewList on '" + gameObject()->name() + "': two templates are named '" +
                               go->name() + "'; the first is used");
    }
}

// Start padding goes to the edge the list begins at: the top for Top2Bottom, the bottom for
// Bottom2Top. The casts drop fractions, so a padding of 7.9 becomes 7.
void UIContentScrollViewList::ApplyDirection() {
    engine::VerticalLayoutGroup* group = layoutGroup.get();
    if (!group) return;
    if (Dir == ScrollDir::Top2Bottom) {
        group->childAlignment = engine::TextAnchor::UpperCenter;
        group->padding.top = static_cast<int>(StartPadding);
        group->padding.bottom = static_cast<int>(EndPadding);
    } else if (Dir == ScrollDir::Bottom2Top) {
        group->childAlignment = engine::TextAnchor::LowerCenter;
        group->padding.bottom = static_cast<int>(StartPadding);
        group->padding.top = static_cast<int>(EndPadding);
    } else {
        return;
    }
    group->spacing = Space;
    // The layout values above are plain field writes, so the group has to be told that they
    // changed.
    group->SetDirty();
}

void UIContentScrollViewList::InitItemList() {
    ApplyDirection();
    // Rows are filled before anything is hidden. A row whose _OnGetItem returns null is skipped
    // and gets no index.
    for (int i = 0; i < Count; ++i)
        if (UIContentScrollViewItem* view = _OnGetItem(this, i)) view->ItemIndex = i;
    if (CacheMode) {
        // Views taken by rows have already left the pool, so this hides only the spare ones.
        for (auto& [key, pool] : mItemPoolDict)
            for (auto& view : pool)
                if (view) view->gameObject()->SetActive(false);
    } else {
        // Templates serve only as sources for clones; CreateItem activates each clone itself, so
        // later clones still appear.
        for (auto& [key, go] : mItemObjPoolDict)
            if (go) go->SetActive(false);
    }
}

// Meant to be called from _OnGetItem. Once a row has a live view the key no longer matters: asking
// for another key returns the same view.
UIContentScrollViewItem* UIContentScrollViewList::GetOrCreateItem(std::string_view key, int row) {
    if (row < 0 || row >= Count) {
        engine::Log::Warning("UIContentScrollViewList on '" + gameObject()->name() + "': no row " + std::to_string(row) +
                             " among " + std::to_string(Count));
        return nullptr;
    }
    // The reference reads as null once its view is destroyed, and the row then gets a new one.
    if (UIContentScrollViewItem* view = ItemList[static_cast<size_t>(row)].get()) return view;
    return CacheMode ? CreateItemWithCache(key, row) : CreateItem(key, row);
}

// Expects a row already checked by GetOrCreateItem, since it indexes ItemList directly. Gives null
// when the key, the template object or the container is missing.
UIContentScrollViewItem* UIContentScrollViewList::CreateItem(std::string_view key, int row) {
    auto it = mItemObjPoolDict.find(key);
    engine::RectTransform* container = Container.get();
    if (it == mItemObjPoolDict.end() || !it->second || !container) return nullptr;
    engine::GameObject* copy = engine::Instantiate(it->second.get(), container, false);
    // The template may already have been hidden by InitItemList, and its clone has to show
    // regardless.
    copy->SetActive(true);
    auto* view = copy->GetComponent<UIContentScrollViewItem>();
    if (!view) return nullptr;
    ItemList[static_cast<size_t>(row)] = view;
    copy->transform()->set_localScale(engine::Vector3::One());
    return view;
}

// Hands out pre-placed views of the key first in, first out. Each one leaves the pool, so two rows
// can't share a view; an exhausted pool gives null rather than a clone.
UIContentScrollViewItem* UIContentScrollViewList::CreateItemWithCache(std::string_view key, int row) {
    auto it = mItemPoolDict.find(key);
    if (it == mItemPoolDict.end()) return nullptr;
    auto& pool = it->second;
    while (!pool.empty() && !pool.front()) pool.erase(pool.begin());  // destroyed meanwhile
    if (pool.empty()) return nullptr;
    UIContentScrollViewItem* view = pool.front().get();
    pool.erase(pool.begin());
    ItemList[static_cast<size_t>(row)] = view;
    view->transform()->set_localScale(engine::Vector3::One());
    // The layout group places children in sibling order, so the view moves to its row's place.
    view->transform()->SetSiblingIndex(row);
    return view;
}

void UIContentScrollViewList::RefreshAllItem() {
    for (int i = 0; i < Count; ++i)
        if (UIContentScrollViewItem* view = _OnGetItem(this, i)) view->ItemIndex = i;
}

// Without a scroll rect the list counts as being at the top, 1.
float UIContentScrollViewList::Percent() const {
    const engine::ScrollRect* s = scrollRect.get();
    return s ? s->verticalNormalizedPosition() : 1.0f;
}

void UIContentScrollViewList::set_Percent(float value) {
    if (engine::ScrollRect* s = scrollRect.get()) s->set_verticalNormalizedPosition(value);
}

float UIContentScrollViewList::ViewportHeight() const {
    const engine::ScrollRect* s = scrollRect.get();
    const engine::RectTransform* view = s ? s->viewRect() : nullptr;
    return view ? view->rect().height : 0.0f;
}

// Measures the row's view as it is laid out now. A row without a view counts as height 0 at offset
// 0.
float UIContentScrollViewList::GetRowScrollPosition(int row, ScrollPosType type) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (Count <= 0) return 1.0f;
    row = std::clamp(row, 0, Count - 1);
    const UIContentScrollViewItem* view = ItemList[static_cast<size_t>(row)].get();
    const engine::RectTransform* rt = view ? view->rt() : nullptr;
    const float height = rt ? rt->rect().height : 0.0f;
    const float top = rt ? rt->anchoredPosition().y : 0.0f;
    const float H = Container ? Container->rect().height : 0.0f;
    return ScrollPosition(type, row, height, top, ViewportHeight(), H);
}

// An empty list returns an empty tween and doesn't scroll.
engine::Tween UIContentScrollViewList::MovePanelToIndex(int id, float time) {
    if (Count <= 0) return {};
    id = std::clamp(id, 0, Count - 1);
    return UIContentScrollViewList::MovePercent(*this, engine::Mathf::Clamp01(GetRowScrollPosition(id, ScrollPosType::Center)),
                                                time);
}

}  // namespace game
