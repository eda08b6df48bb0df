// game/meta/UIRoadMap.cpp
#include "game/meta/UIRoadMap.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIIAPLoading.h"

namespace game {

// Runs the season window around one SettingNode_RoadMap. Opening looks the node up, hands it to
// the ladder, the header, the chest and the gift panel, and starts listening for closing windows.
// After a collect-all or a successful purchase, the ladder and the bottom bar are redrawn from the
// node, so the node stays the one source of what is shown. If the node is not found, opening stops
// early and the later handlers do nothing with it. The listener lasts until the close animation
// ends.
GP_REGISTER(UIRoadMap, "UIRoadMap", "UIRoadMap") {
    t.Field("View", &UIRoadMap::View);
    t.Field("OilFill", &UIRoadMap::OilFill);
    t.Field("OilDesc", &UIRoadMap::OilDesc);
    t.Field("Level", &UIRoadMap::Level);
    t.Field("GoldChest", &UIRoadMap::GoldChest);
    t.Field("BottomBtnLayout", &UIRoadMap::BottomBtnLayout);
    t.Field("GiftView", &UIRoadMap::GiftView);
    t.Method("OnButtonClose", &UIRoadMap::OnButtonClose);
    t.Method("OnButtonInfo", &UIRoadMap::OnButtonInfo);
    t.Method("OnButtonActive", &UIRoadMap::OnButtonActive);
    t.Method("OnButtonCollectAll", &UIRoadMap::OnButtonCollectAll);
}

void UIRoadMap::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    node_ = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_RoadMap>() : nullptr;
    if (!node_) return;
    if (View) {
        std::vector<data::RoadMap> rows;
        // The rows are copied and the vector is moved into the list, so the list draws from its
        // own table.
        for (int i = 0; i < node_->Max(); ++i)
            if (const data::RoadMap* row = node_->Row(i)) rows.push_back(*row);
        View->Init(node_, GameHelper::GetCachedAtlas(GameHelper::kAtlasBox), std::move(rows));
    }
    RefreshHeader();
    if (GoldChest) GoldChest->Init(node_);
    RefreshBottomLayout();
    if (GiftView) GiftView->Init(node_);
    // The flag keeps a second opening from adding the handler twice, which would run it twice for
    // one closed window.
    if (UIManager::instance && !listening_) {
        UIManager::instance->OnCloseEvents.Add({this, &UIRoadMap::IAPLoadingEvent});
        listening_ = true;
    }
}

// Needs a non-null node_, which OnOpen checks first. Level counts finished levels from 0, so with
// 30 rows and Level 4 the header shows 5 and measures the oil against row 4. At Level 30 the clamp
// picks row 29, and the header shows 30 with that row's count as full, such as 20/20.
void UIRoadMap::RefreshHeader() {
    const int rows = node_->Max();
    if (rows <= 0) return;
    const data::RoadMap* row = node_->Row(std::clamp(node_->Level, 0, rows - 1));
    const int count = row ? row->count : 0;
    if (node_->Level < rows) {
        if (Level) Level->set_number(node_->Level + 1);
        if (OilDesc) OilDesc->set_text(engine::Format("{0}/{1}", node_->LevelOil, count));
        // The cast forces float division: 3 of 4 gives 0.75 where integers would give 0. A count
        // of 0 shows an empty bar.
        if (OilFill) OilFill->set_fillAmount(count > 0 ? static_cast<float>(node_->LevelOil) / count : 0.0f);
    } else {
        if (Level) Level->set_number(rows);
        if (OilDesc) OilDesc->set_text(engine::Format("{0}/{1}", count, count));
        if (OilFill) OilFill->set_fillAmount(1);
    }
}

void UIRoadMap::OnOpenAnimation() {
    UIAnimationRoot::OnOpenAnimation();
    // Rows are indexed from 0, so Level itself is the index of the row in progress.
    if (View && node_) View->MovePanelToIndex(node_->Level, 0);
}

void UIRoadMap::OnCloseAnimationEnd() {
    // Remove takes the same object and method pair that OnOpen added. Without it the event would
    // go on calling a window that has closed.
    if (listening_ && UIManager::instance) UIManager::instance->OnCloseEvents.Remove({this, &UIRoadMap::IAPLoadingEvent});
    listening_ = false;
    UIAnimationRoot::OnCloseAnimationEnd();
}

void UIRoadMap::RefreshBottomLayout() {
    if (!BottomBtnLayout || !node_) return;
    // The pass decides first: with it the golden bar shows even while free rewards wait.
    if (node_->isGoldenActive)
        BottomBtnLayout->SwitchLayout(kGolden);
    else
        BottomBtnLayout->SwitchLayout(node_->hasFreeCollect() ? kCollect : kNothing);
}

// Runs for any window that closes, so it filters by type first. Success is read from the loading
// screen's text, and the match is case-sensitive: any other wording leaves this window as it was.
void UIRoadMap::IAPLoadingEvent(const std::string& type, UIRoot* window) {
    if (type != kLoadingWindow || !node_) return;
    auto* loading = dynamic_cast<UIIAPLoading*>(window);
    if (!loading || !loading->content || loading->content->text().find("Success") == std::string::npos) return;
    if (GiftView) GiftView->gameObject()->SetActive(false);
    RefreshBottomLayout();
    if (View) {
        View->RefreshAllItem();
        // Level - 1 is the last row reached. At Level 0 it is -1, which the list takes as the bare
        // track offset.
        View->SetFillByIndex(node_->Level - 1);
    }
}

void UIRoadMap::OnButtonActive() {
    if (GiftView) GiftView->Show();
}

void UIRoadMap::OnButtonCollectAll() {
    auto* shop = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_Shop>() : nullptr;
    if (!node_ || !shop) return;
    // An index past the end of flags counts as unclaimed, and the vector grows to hold it: with 2
    // flags and i = 4 it becomes 5 long, entries 2 and 3 stay 0 and entry 4 becomes 1.
    auto grant = [&](std::vector<int>& flags, const std::vector<int>& ids, const std::vector<int>& counts, int i) {
        if (i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)] == 1) return;
        for (size_t k = 0; k < ids.size() && k < counts.size(); ++k) shop->ApplyItemFromType(ids[k], counts[k]);
        if (i >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(i) + 1, 0);
        flags[static_cast<size_t>(i)] = 1;
    };
    // Level can equal or pass the row count, so it is capped: Level 7 with 5 rows visits rows 0 to
    // 4.
    const int reached = std::min(node_->Level, node_->Max());
    for (int i = 0; i < reached; ++i)
        if (const data::RoadMap* row = node_->Row(i)) grant(node_->GetStatus_Free, row->free_id, row->free_count, i);
    if (node_->isGoldenActive)
        for (int i = 0; i < reached; ++i)
            if (const data::RoadMap* row = node_->Row(i))
                grant(node_->GetStatus_Golden, row->golden_id, row->golden_count, i);
    // Saving waits until both loops are done, so one tap writes once however many rows it pays.
    node_->Save();
    shop->DumpAll();
    if (View) View->RefreshAllItem();
    RefreshBottomLayout();
}

}  // namespace game
