// game/ui/UIContentRecycleScrollViewList.cpp
#include "game/ui/UIContentRecycleScrollViewList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ListRows.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

GP_REGISTER(UIContentRecycleScrollViewList, "UIContentRecycleScrollViewList",
            "Game.UI.UIContentRecycleScrollViewList") {
    t.Field("scrollRect", &UIContentRecycleScrollViewList::scrollRect)
        .Field("Container", &UIContentRecycleScrollViewList::Container)
        .Field("templates", &UIContentRecycleScrollViewList::templates)
        .Field("StartPadding", &UIContentRecycleScrollViewList::StartPadding)
        .Field("EndPadding", &UIContentRecycleScrollViewList::EndPadding)
        .Field("Space", &UIContentRecycleScrollViewList::Space)
        .Field("RecycleSize", &UIContentRecycleScrollViewList::RecycleSize)
        .Field("Dir", &UIContentRecycleScrollViewList::Dir)
        .Field("SiblingIndexOffset", &UIContentRecycleScrollViewList::SiblingIndexOffset);
}

namespace {

/// The first live view of a pool, dropping views destroyed meanwhile; null when none.
UIContentScrollViewItem* Front(std::vector<engine::Ref<UIContentScrollViewItem>>& pool) {
    while (!pool.empty() && !pool.front()) pool.erase(pool.begin());
    // The view stays in its pool: TakeView removes it itself, while Prewarm only measures and
    // clones it.
    return pool.empty() ? nullptr : pool.front().get();
}

}  // namespace

// The order matters. ActiveItems points into ItemList, so views go back before the rows are
// destroyed, and the pools must exist before SetUpRows, whose row hook may look up a template
// through GetItemOnly. A negative count is taken as 0.
void UIContentRecycleScrollViewList::Init(int count) {
    RecycleAll();
    BuildPools();
    Count = std::max(count, 0);
    ItemList.clear();
    ItemList.resize(static_cast<size_t>(Count));
    SetUpRows();
}

void UIContentRecycleScrollViewList::RebuildVirtualItem() {
    // The rows may change key, place and size: every view goes back and is bound anew.
    RecycleAll();
    // Count is public, and lookups index ItemList by it, so a caller that changes it must rebuild
    // before using the rows. Going from 10 to 12 adds two empty slots for SetUpRows to fill;
    // shrinking drops the tail, which nothing points to after RecycleAll.
    Count = std::max(Count, 0);
    if (ItemList.size() != static_cast<size_t>(Count)) ItemList.resize(static_cast<size_t>(Count));
    SetUpRows();
}

// Can run again on each Init: known keys keep their pools and templates. When two templates share
// a name, the first one with a view component serves the key and the second adds nothing.
void UIContentRecycleScrollViewList::BuildPools() {
    for (const engine::ListItemTemplate& t : templates) {
        engine::GameObject* go = t.item.get();
        if (!go) continue;
        auto* view = go->GetComponent<UIContentScrollViewItem>();
        if (!view) {
            engine::Log::Error("UIContentRecycleScrollViewList on '" + gameObject()->name() + "': the template '" +
                               go->name() + "' has no UIContentScrollViewItem");
            continue;
        }
        const std::string& key = go->name();
        auto& pool = mItemPoolDict[key];
        mItemPoolCreateCountDict.try_emplace(key, 0);
        if (templateOf_.try_emplace(key, view).second) {
            // The template is the key's first view; an Init again finds it pooled already.
            pool.emplace_back(view);
            ++viewCount_;
        }
    }
}

void UIContentRecycleScrollViewList::SetUpRows() {
    // The row hook reports each row again through OnCreateAfter, so without this reset every
    // rebuild would add to the old counts.
    for (auto& [key, n] : mItemPoolCreateCountDict) n = 0;
    for (int i = 0; i < Count; ++i) {
        auto& slot = ItemList[static_cast<size_t>(i)];
        if (!slot) slot = std::make_unique<VirtualListItem>();
        // The returned pointer is not used, so the hook must fill the record it is handed. Id and
        // Padding are written after it and replace whatever it put there.
        _OnCreateItem(this, i, slot.get());
        slot->Id = i;
        slot->Padding = {Space, Space};
    }
    float y = StartPadding;
    // A second pass, since offsets need the sizes the hook has set. With StartPadding 10, Space 5,
    // EndPadding 20 and three rows of 100, the tops are 10, 115 and 220; no gap follows the last
    // row, so the content is 340 high.
    for (int i = 0; i < Count; ++i) {
        VirtualListItem& row = *ItemList[static_cast<size_t>(i)];
        row.Pos.y = y;
        y += row.Size.y;
        if (i + 1 < Count) y += row.Padding.y;
    }
    contentHeight_ = y + EndPadding;
    if (engine::RectTransform* c = Container.get())
        c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, contentHeight_);
    // Called once the container has its new height, so an override can measure it.
    OnContentSizeChange();
    Prewarm();
    lastPos = std::numeric_limits<float>::max();  // the next update binds, wherever the content stands
}

// Fills the pools ahead of scrolling so that fewer views are cloned during it. Both callers
// recycle everything first, so the pools hold all the free views at this point.
void UIContentRecycleScrollViewList::Prewarm() {
    const float h = ViewportHeight();
    for (auto& [key, pool] : mItemPoolDict) {
        UIContentScrollViewItem* first = Front(pool);
        if (!first) continue;
        const engine::RectTransform* rt = first->rt();
        const float t = rt ? rt->rect().height : 0.0f;
        // Views for the window and its margins, and two more; a template of no height with no
        // gap would divide by zero: then one view per row at most.
        const float step = t + Space;
        long wanted = Count;
        // For a viewport of 1000, RecycleSize 200 and a step of 100, 1400 * 1.5 / 100 gives 21,
        // and two more make 23. In a list of 5 rows the clamp gives 5, so 7.
        if (step > 0) wanted = std::clamp<long>(static_cast<long>(std::floor((h + 2 * RecycleSize) * 1.5f / step)), 0, Count) + 2;
        // Hides the template too, which is itself a pooled view.
        for (auto& view : pool)
            if (view) view->transform()->set_localScale(engine::Vector3::Zero());
        const auto it = mItemPoolCreateCountDict.find(key);
        const long n = it == mItemPoolCreateCountDict.end() ? 0 : it->second;
        const long have = static_cast<long>(pool.size());
        // A key that already has a view for each of its rows needs no copies.
        if (have >= n) continue;
        // Counts attempts, not successes, so the loop ends even when CreateItem returns null.
        // `first` points to the view itself, so it stays valid when the pool's vector grows.
        for (long made = wanted - have; made > 0; --made)
            if (UIContentScrollViewItem* copy = CreateItem(*first)) {
                copy->transform()->set_localScale(engine::Vector3::Zero());
                pool.emplace_back(copy);
            }
    }
}

// Only makes the view: the caller decides whether to hide and pool it or to show it. Null without
// a container or when the copy has no view component.
UIContentScrollViewItem* UIContentRecycleScrollViewList::CreateItem(const UIContentScrollViewItem& source) {
    engine::RectTransform* container = Container.get();
    if (!container) return nullptr;
    engine::GameObject* copy = engine::Instantiate(source.gameObject(), container, true);
    auto* view = copy ? copy->GetComponent<UIContentScrollViewItem>() : nullptr;
    if (!view) return nullptr;
    // Place writes only y, so the x copied here is what lines the clone up with its template.
    if (engine::RectTransform* rt = view->rt())
        if (const engine::RectTransform* from = source.rt()) rt->set_anchoredPosition(from->anchoredPosition());
    ++viewCount_;
    return view;
}

// Takes the oldest free view of the row's key, or clones the template when there is none. Null for
// a key without a pool or template; the row then stays unbound.
UIContentScrollViewItem* UIContentRecycleScrollViewList::TakeView(VirtualListItem& row) {
    auto pool = mItemPoolDict.find(row.ItemKey);
    if (pool == mItemPoolDict.end()) return nullptr;
    UIContentScrollViewItem* view = Front(pool->second);
    if (view) {
        pool->second.erase(pool->second.begin());
    } else {
        // A dry pool clones its own key's template, never another key's view.
        auto t = templateOf_.find(row.ItemKey);
        if (t == templateOf_.end() || !t->second) return nullptr;
        view = CreateItem(*t->second);
        if (!view) return nullptr;
    }
    // Needed for both sources: a pooled view was hidden by zero scale, and a clone may copy a
    // hidden template.
    view->transform()->set_localScale(engine::Vector3::One());
    // Sibling order follows row order whatever order the rows were bound in; with an offset of 1,
    // row 4 asks for index 5.
    view->transform()->SetSiblingIndex(row.Id + SiblingIndexOffset);
    return view;
}

void UIContentRecycleScrollViewList::Place(VirtualListItem& row, UIContentScrollViewItem& view) const {
    engine::RectTransform* rt = view.rt();
    if (!rt) return;
    // Distance from the view's top edge to its pivot, as the anchored position refers to the
    // pivot. For height 100 and pivot 0.5 it is 50, so in a Top2Bottom list a row at 220 is placed
    // at -270.
    const float c = (1 - rt->pivot().y) * rt->rect().height;
    engine::Vector2 pos = rt->anchoredPosition();
    pos.y = Dir == ScrollDir::Bottom2Top ? row.Pos.y + c : -(row.Pos.y + c);
    rt->set_anchoredPosition(pos);
}

void UIContentRecycleScrollViewList::Bind(VirtualListItem& row, bool isRefresh) {
    if (row.isBind && !row.BindItem()) {  // its view was destroyed: forget it
        // The row is appended again below once it gets a new view; leaving the old entry would
        // list it twice.
        std::erase(ActiveItems, &row);
        row.set_BindItem(nullptr);
    }
    if (UIContentScrollViewItem* bound = row.BindItem()) {
        // A row that still has its view keeps its place and is only filled again, and only on a
        // refresh.
        if (isRefresh) _OnItemChange(bound, row.Id);
        return;
    }
    UIContentScrollViewItem* view = TakeView(row);
    // The row stays unbound and is tried again by the next scroll update that reaches it.
    if (!view) return;
    row.set_BindItem(view);
    Place(row, *view);
    ActiveItems.push_back(&row);
    _OnItemChange(view, row.Id);
}

// Leaves ActiveItems alone, as both callers are looping over it and drop the row themselves. The
// view returns under the row's current ItemKey, so the key must not change while bound; that is
// why a rebuild recycles before the row hook runs. A destroyed view is just forgotten.
void UIContentRecycleScrollViewList::Recycle(VirtualListItem& row) {
    UIContentScrollViewItem* view = row.BindItem();
    row.set_BindItem(nullptr);
    if (!view) return;
    view->transform()->set_localScale(engine::Vector3::Zero());
    mItemPoolDict[row.ItemKey].emplace_back(view);
}

void UIContentRecycleScrollViewList::RecycleAll() {
    for (VirtualListItem* row : ActiveItems) Recycle(*row);
    ActiveItems.clear();
}

void UIContentRecycleScrollViewList::ScrollUpdate(bool isRefreshAll, bool isForce) {
    const float y = ContentY();
    // Moves of less than 10 units since the last update are ignored unless forced.
    if (std::abs(lastPos - y) < 10 && !isForce) return;
    const float h = ViewportHeight(), R = RecycleSize;
    // The absolute value serves both directions, whose content moves with opposite signs. At y =
    // 500 with a viewport of 1000 and RecycleSize 200, rows are bound from 300 to 1500 and kept
    // from 200 to 1600. The wider keep band stops rows at the edge from being swapped on every
    // small move.
    const float top = std::max(std::abs(y) - R, 0.0f);
    const float bottom = top + h + R;
    // The first row in the window found by the rows' own offsets, so rows of any heights bind.
    auto start = [this](int i) { return ItemList[static_cast<size_t>(i)]->Pos.y; };
    auto height = [this](int i) { return ItemList[static_cast<size_t>(i)]->Size.y; };
    // Nothing to show in a list without rows or without height.
    const int first = contentHeight_ > 0 ? engine::FirstRowReaching(Count, top, start, height) : Count;
    for (int i = first; i < Count; ++i) {
        VirtualListItem& row = *ItemList[static_cast<size_t>(i)];
        Bind(row, isRefreshAll);
        // Tested after binding, so the first row that starts at or past the bottom gets a view
        // too.
        if (row.Pos.y >= bottom) break;
    }
    // Rows wholly outside the keep band go back to their pools.
    const float top2 = top - R / 2, bottom2 = bottom + R / 2;
    // The kept rows are collected in a second vector and swapped in, which preserves binding
    // order, avoids erasing while looping and reuses both buffers.
    activeWork_.clear();
    for (VirtualListItem* row : ActiveItems) {
        if (row->BindItem() && (row->Pos.y > bottom2 || row->Pos.y + row->Size.y < top2))
            Recycle(*row);
        else
            activeWork_.push_back(row);
    }
    ActiveItems.swap(activeWork_);
    // Read afresh, so a shift of the content made by a hook during binding counts as already
    // handled.
    lastPos = ContentY();
}

void UIContentRecycleScrollViewList::Update() {
    const engine::ScrollRect* s = scrollRect.get();
    // A list at rest does no work here. Content moved without scroll velocity needs its own
    // ScrollUpdate, as set_Percent does.
    if (s && (s->velocity().x != 0 || s->velocity().y != 0)) ScrollUpdate(false, false);
}

float UIContentRecycleScrollViewList::Percent() const {
    const engine::ScrollRect* s = scrollRect.get();
    return s ? s->verticalNormalizedPosition() : 1.0f;
}

void UIContentRecycleScrollViewList::set_Percent(float value) {
    if (engine::ScrollRect* s = scrollRect.get()) s->set_verticalNormalizedPosition(value);
    ScrollUpdate(false, false);
}

void UIContentRecycleScrollViewList::RefreshAllItem() {
    ScrollUpdate(true, true);
}

engine::Tween UIContentRecycleScrollViewList::MovePanelToIndex(int id, float time) {
    if (Count <= 0) return {};
    id = std::clamp(id, 0, Count - 1);
    // The row is clamped first, so 12 in a list of 10 means row 9; Clamp01 then keeps the target
    // within the scroll range.
    return UIContentScrollViewList::MovePercent(*this, engine::Mathf::Clamp01(GetRowScrollPosition(id, ScrollPosType::Center)),
                                                time);
}

float UIContentRecycleScrollViewList::GetRowScrollPosition(int row, ScrollPosType type) const {
    if (Count <= 0) return 1.0f;
    const VirtualListItem& r = *ItemList[static_cast<size_t>(std::clamp(row, 0, Count - 1))];
    const float H = Container ? Container->rect().height : 0.0f;
    return UIContentScrollViewList::ScrollPosition(type, r.Id, r.Size.y, r.Pos.y, ViewportHeight(), H);
}

engine::Vector3 UIContentRecycleScrollViewList::GetPosition(int id, engine::Vector3 pos) const {
    if (id < 0 || id >= Count) return pos;
    const float y = ItemList[static_cast<size_t>(id)]->Pos.y;
    // This is the row's top edge, without the pivot shift that Place adds: a row at 115 gives -115
    // in a Top2Bottom list.
    pos.y = Dir == ScrollDir::Bottom2Top ? y : -y;
    return pos;
}

// The view stays in the pool, so a caller may measure it but does not own it. Destroyed views are
// passed over, not removed.
UIContentScrollViewItem* UIContentRecycleScrollViewList::GetItemOnly(std::string_view key) const {
    auto it = mItemPoolDict.find(key);
    if (it == mItemPoolDict.end()) return nullptr;
    for (const auto& view : it->second)
        if (view) return view.get();
    return nullptr;
}

void UIContentRecycleScrollViewList::OnCreateAfter(std::string_view key, int /*row*/) {
    auto it = mItemPoolCreateCountDict.find(key);
    // A key without a template gets a count as well, but Prewarm walks the pools, so it makes no
    // views for it.
    if (it == mItemPoolCreateCountDict.end()) it = mItemPoolCreateCountDict.emplace(std::string(key), 0).first;
    ++it->second;
}

float UIContentRecycleScrollViewList::ViewportHeight() const {
    const engine::ScrollRect* s = scrollRect.get();
    const engine::RectTransform* view = s ? s->viewRect() : nullptr;
    // With no viewport the height is 0, and the window in ScrollUpdate shrinks to its margins.
    return view ? view->rect().height : 0.0f;
}

float UIContentRecycleScrollViewList::ContentY() const {
    const engine::RectTransform* c = Container.get();
    return c ? c->anchoredPosition().y : 0.0f;
}

}  // namespace game
