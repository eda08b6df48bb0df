// game/meta/UIRoadMap_ListView.cpp
#include "game/meta/UIRoadMap_ListView.h"

#include <algorithm>

#include "game/data/SettingNode_RoadMap.h"
#include "game/meta/UIRoadMap_ListViewItem.h"
#include "game/meta/UITipInfo.h"

namespace game {

// Lays the ladder out as a recycled list with one template for all rows, and sizes the progress
// track beside it. The overrides give the base list each row's key and size and fill a view when
// it is bound to a row. Track lengths are measured from the laid-out rows, so the fill is set
// after the base Init.
GP_REGISTER(UIRoadMap_ListView, "UIRoadMap_ListView", "UIRoadMap_ListView") {
    t.Field("Fill", &UIRoadMap_ListView::Fill);
    t.Field("SplitBg", &UIRoadMap_ListView::SplitBg);
    t.Field("FillBg", &UIRoadMap_ListView::FillBg);
    t.Field("SplitBgOffset", &UIRoadMap_ListView::SplitBgOffset);
    t.Field("PointSprites", &UIRoadMap_ListView::PointSprites);
    t.Field("BoxTipInfo", &UIRoadMap_ListView::BoxTipInfo);
}

void UIRoadMap_ListView::Init(SettingNode_RoadMap* node, const engine::SpriteAtlas* atlas,
                              std::vector<data::RoadMap> rows) {
    // The node, atlas and table are stored before the base Init, because row views read them
    // through this list when they are filled.
    SN_RoadMap = node;
    BoxAltas = atlas;
    Datas = std::move(rows);
    UIContentRecycleScrollViewList::Init(static_cast<int>(Datas.size()));
    SiblingIndexOffset = kSiblingOffset;
    // The track lies under the rows.
    if (FillBg) FillBg->SetSiblingIndex(0);
    if (SplitBg) SplitBg->SetSiblingIndex(1);
    if (Fill) Fill->SetSiblingIndex(2);
    SetFillByIndex(SN_RoadMap ? SN_RoadMap->Level - 1 : -1);
}

// The pointer leads into Datas and is good only until Init replaces the table.
const data::RoadMap* UIRoadMap_ListView::Row(int i) const {
    if (i < 0 || i >= static_cast<int>(Datas.size())) return nullptr;
    return &Datas[static_cast<size_t>(i)];
}

// With the offset 260, a row at y 300 and 150 high gives 260 + 300 + 150 = 710. An index past the
// end uses the last row; a negative one, or an empty list, gives 260.
float UIRoadMap_ListView::TrackLength(int i) const {
    if (i < 0 || ItemList.empty()) return SplitBgOffset;
    const VirtualListItem& row = *ItemList[static_cast<size_t>(std::min(i, static_cast<int>(ItemList.size()) - 1))];
    return row.Pos.y + SplitBgOffset + row.Size.y;
}

void UIRoadMap_ListView::SetFillByIndex(int i) {
    const float x = TrackLength(i);
    // The same length becomes the fill's width but the split line's height; each keeps its other
    // side.
    if (Fill) Fill->set_sizeDelta({x, Fill->sizeDelta().y});
    if (SplitBg) SplitBg->set_sizeDelta({SplitBg->sizeDelta().x, x});
}

void UIRoadMap_ListView::OnContentSizeChange() {
    if (FillBg && !ItemList.empty())
        FillBg->set_sizeDelta({TrackLength(static_cast<int>(ItemList.size()) - 1), FillBg->sizeDelta().y});
}

UIContentRecycleScrollViewList::VirtualListItem* UIRoadMap_ListView::_OnCreateItem(UIContentRecycleScrollViewList*,
                                                                                   int row, VirtualListItem* item) {
    item->ItemKey = kRowKey;
    // The size comes from the template; if there is none, the item keeps the size it had.
    if (UIContentScrollViewItem* t = GetItemOnly(item->ItemKey))
        if (const engine::RectTransform* rt = t->rt()) item->Size = rt->rect().size();
    OnCreateAfter(item->ItemKey, row);
    return item;
}

void UIRoadMap_ListView::_OnItemChange(UIContentScrollViewItem* view, int row) {
    view->ItemIndex = row;
    if (auto* item = dynamic_cast<UIRoadMap_ListViewItem*>(view)) item->UpdateInfo(this, row);
}

}  // namespace game
