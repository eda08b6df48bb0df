// game/meta/UIRoadMap_ListViewItem.cpp
#include "game/meta/UIRoadMap_ListViewItem.h"

#include "engine/core/Transform.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/framework/VxDebug.h"
#include "game/meta/UIRoadMap_ListView.h"
#include "game/meta/UITipInfo.h"

namespace game {

// Shows one ladder level as a free and a golden cell and pays out either one. UpdateInfo binds the
// view to a list and a row index and works out both cells' states from the node. The click
// handlers later use that stored pair to look the node and the row up again, so they judge a claim
// by the node's present state and not by what is drawn. Views are recycled between rows, so a
// rebinding has to overwrite what the last row left.
GP_REGISTER(UIRoadMap_ListViewItem, "UIRoadMap_ListViewItem", "UIRoadMap_ListViewItem") {
    t.Field("Golden", &UIRoadMap_ListViewItem::Golden);
    t.Field("Free", &UIRoadMap_ListViewItem::Free);
    t.Field("IcoPoint", &UIRoadMap_ListViewItem::IcoPoint);
    t.Field("NumberText", &UIRoadMap_ListViewItem::NumberText);
    t.Method("OnGoldenGet", &UIRoadMap_ListViewItem::OnGoldenGet);
    t.Method("OnFreeGet", &UIRoadMap_ListViewItem::OnFreeGet);
    t.Method("OnInfoClick", &UIRoadMap_ListViewItem::OnInfoClick);
}

using Status = UIRoadMap_ListViewItem_Child::Status;

void UIRoadMap_ListViewItem::UpdateInfo(UIRoadMap_ListView* list, int i) {
    // Stored before the checks, so a view bound to a missing row does not go on acting for its old
    // one: the handlers then find no row and return.
    root = list;
    Id = i;
    const SettingNode_RoadMap* node = list ? list->SN_RoadMap : nullptr;
    const data::RoadMap* row = list ? list->Row(i) : nullptr;
    if (!node || !row) return;
    // Level is a count and i starts at 0, so Level 3 means rows 0, 1 and 2 are reached.
    const bool reached = i < node->Level;
    if (reached) {
        int golden = node->GoldenStatus(i) == 1 ? static_cast<int>(Status::Collected) : static_cast<int>(Status::Unlock);
        // Overrides the line above: without the pass the golden cell is locked, whatever its claim
        // flag says.
        if (!node->isGoldenActive) golden = static_cast<int>(Status::Lock);
        const int free = node->FreeStatus(i) == 1 ? static_cast<int>(Status::Collected) : static_cast<int>(Status::Unlock);
        if (Golden) Golden->SetStatus(golden);
        if (Free) Free->SetStatus(free);
    } else {
        if (Golden) Golden->SetStatus(static_cast<int>(Status::Lock));
        if (Free) Free->SetStatus(static_cast<int>(Status::Lock));
    }
    if (IcoPoint) IcoPoint->set_sprite(reached ? list->PointUnlock() : list->PointLock());
    // Players see levels from 1, so row 0 is labelled 1.
    if (NumberText) NumberText->set_text(std::to_string(i + 1));
    if (Free) Free->SetInfo(row->free_id, row->free_count, nullptr, {});
    if (Golden) Golden->SetInfo(row->golden_id, row->golden_count, list->BoxAltas, row->box_tex);
}

void UIRoadMap_ListViewItem::OnGoldenGet() { Claim(true); }

void UIRoadMap_ListViewItem::OnFreeGet() { Claim(false); }

// Both buttons end here; golden picks the status, the reward lists, the flags and the cell. The
// row comes from Id at the time of the tap, and everything is checked before the first item is
// granted, so a refused tap changes nothing.
void UIRoadMap_ListViewItem::Claim(bool golden) {
    UIRoadMap_ListView* list = root.get();
    SettingNode_RoadMap* node = list ? list->SN_RoadMap : nullptr;
    const data::RoadMap* row = list ? list->Row(Id) : nullptr;
    auto* shop = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_Shop>() : nullptr;
    if (!node || !row || !shop) return;
    // Only a reached, unclaimed cell pays (the button shows only then; this guards a stale tap).
    if (Id >= node->Level || (golden ? node->GoldenStatus(Id) : node->FreeStatus(Id)) == 1) return;
    if (golden && !node->isGoldenActive) return;
    const auto& ids = golden ? row->golden_id : row->free_id;
    const auto& counts = golden ? row->golden_count : row->free_count;
    // The two lists are read in pairs and the shorter one ends the loop: 3 ids with 2 counts grant
    // 2 items.
    for (size_t k = 0; k < ids.size() && k < counts.size(); ++k) shop->ApplyItemFromType(ids[k], counts[k]);
    // The claim is saved with the grant, so a kill after the write cannot pay twice.
    std::vector<int>& flags = golden ? node->GetStatus_Golden : node->GetStatus_Free;
    // The flags may be shorter than the ladder. With 3 flags and Id 5 the vector grows to 6, and
    // entries 3 and 4 are 0, still unclaimed.
    if (Id >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(Id) + 1, 0);
    flags[static_cast<size_t>(Id)] = 1;
    node->Save();
    shop->DumpAll();
    // Only the tapped cell changes look; the other cell and the other rows are not redrawn.
    if (UIRoadMap_ListViewItem_Child* cell = golden ? Golden.get() : Free.get())
        cell->SetStatus(static_cast<int>(Status::Collected));
}

// Shows the golden rewards, whether or not they are claimed. One tip belongs to the whole list, so
// asking on another row refills and moves the same object.
void UIRoadMap_ListViewItem::OnInfoClick() {
    UIRoadMap_ListView* list = root.get();
    const data::RoadMap* row = list ? list->Row(Id) : nullptr;
    UITipInfo_PropItems* tip = list ? list->BoxTipInfo.get() : nullptr;
    if (!row || !tip) return;
    tip->Show(row->golden_id, row->golden_count);  // for 2 s
    // Without the info button the tip opens wherever it last stood.
    if (Golden && Golden->BtnInfo) {
        engine::Transform* at = Golden->BtnInfo->transform();
        tip->transform()->set_position(at->position());
    }
    // Moved to the end of its siblings, so that the rows do not cover it.
    tip->transform()->SetAsLastSibling();
}

}  // namespace game
