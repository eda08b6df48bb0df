// game/meta/UIWinStreak_LadderView.cpp
#include "game/meta/UIWinStreak_LadderView.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/meta/UIWinStreak_LadderViewItem.h"

namespace game {

GP_REGISTER(UIWinStreak_LadderView, "UIWinStreak_LadderView", "UIWinStreak_LadderView") {
    t.Field("Leg", &UIWinStreak_LadderView::Leg);
    t.Field("BottomBg", &UIWinStreak_LadderView::BottomBg);
    t.Field("Right", &UIWinStreak_LadderView::Right);
    t.Field("ArrowRoot", &UIWinStreak_LadderView::ArrowRoot);
}

// The node and atlas are kept as plain pointers and read whenever a row is bound, so both must
// outlive the view's use of them. All three are stored before the base Init, since binding depends
// on them.
void UIWinStreak_LadderView::Init(const SettingNode_WinStreak* node, std::vector<data::WinStreak> rows,
                                  const engine::SpriteAtlas* atlas) {
    SN_WinStreak = node;
    Datas = std::move(rows);
    BoxAltas = atlas;
    UIContentRecycleScrollViewList::Init(static_cast<int>(Datas.size()));
}

UIWinStreak_LadderViewItem* UIWinStreak_LadderView::GetItem(int rung) const {
    // With 10 rows, rung 0 is at position 9 and rung 9 at position 0; rung -1 maps to 10 and is
    // refused.
    const int pos = ListPosition(rung);
    if (pos < 0 || pos >= Count) return nullptr;
    const VirtualListItem* row = ItemList[static_cast<size_t>(pos)].get();
    // A row that is scrolled out of reach has no bound view, so callers must expect null even for
    // a valid rung.
    return row && row->isBind ? dynamic_cast<UIWinStreak_LadderViewItem*>(row->BindItem()) : nullptr;
}

engine::Vector2 UIWinStreak_LadderView::ArrowPlace(int rung) const {
    const auto* arrow = ArrowRoot ? dynamic_cast<const engine::RectTransform*>(ArrowRoot->transform()) : nullptr;
    // The arrow's current x is passed through, so only its height follows the rung.
    const engine::Vector2 now = arrow ? arrow->anchoredPosition() : engine::Vector2{};
    const engine::Vector3 at = GetArrowPosition(rung, {now.x, now.y, 0});
    return {at.x, at.y + kArrowRaise};
}

std::shared_ptr<engine::Sprite> UIWinStreak_LadderView::BoxSprite(int rung) const {
    if (rung < 0 || rung >= static_cast<int>(Datas.size())) return nullptr;
    const data::WinStreak& row = Datas[static_cast<size_t>(rung)];
    if (row.boxId.empty()) return nullptr;
    const bool open = SN_WinStreak && SN_WinStreak->IsBoxOpen(rung);
    // The filter outranks the opened state: while rung 2 is being opened, its box stays closed
    // although the node may already count it as open. Without a node, no box counts as open.
    if (!open || rung == BoxFilterId) return BoxAltas ? BoxAltas->GetSprite(row.boxId) : nullptr;
    return Right;
}

UIContentRecycleScrollViewList::VirtualListItem* UIWinStreak_LadderView::_OnCreateItem(
    UIContentRecycleScrollViewList*, int row, VirtualListItem* item) {
    item->ItemKey = kRowKey;
    // The row takes its size from the template; without a template or its rect, the size is left
    // alone.
    if (UIContentScrollViewItem* t = GetItemOnly(item->ItemKey))
        if (const engine::RectTransform* rt = t->rt()) item->Size = rt->rect().size();
    OnCreateAfter(item->ItemKey, row);
    return item;
}

void UIWinStreak_LadderView::_OnItemChange(UIContentScrollViewItem* view, int row) {
    view->ItemIndex = row;
    const int rung = ListPosition(row);
    if (auto* item = dynamic_cast<UIWinStreak_LadderViewItem*>(view)) item->UpdateInfo(rung, ArrowId, BoxSprite(rung));
    // The order is restored at each bind because rows share the parent: Leg ends up last, the
    // arrow just before it, and BottomBg first.
    if (ArrowRoot) ArrowRoot->transform()->SetAsLastSibling();
    if (Leg) Leg->SetAsLastSibling();
    if (BottomBg) BottomBg->SetAsFirstSibling();
    // While the window's opening moves the arrow, binding must not touch its place or alpha.
    if (!isUpdateArrow || !ArrowRoot) return;
    // At 0 the streak stands on no rung, so the arrow is hidden; an ArrowId of 3 puts it beside
    // rung 2.
    if (ArrowId <= 0) {
        ArrowRoot->set_alpha(0);
        return;
    }
    ArrowRoot->set_alpha(1);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(ArrowRoot->transform())) rt->set_anchoredPosition(ArrowPlace(ArrowId - 1));
}

}  // namespace game
