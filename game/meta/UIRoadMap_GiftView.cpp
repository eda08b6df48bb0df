// game/meta/UIRoadMap_GiftView.cpp
#include "game/meta/UIRoadMap_GiftView.h"

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/Shop.h"

namespace game {

// Fills the golden-pass offer from the shop table, the config and the node, then keeps the panel
// inactive until Show turns it on and plays it in. A missing table, node or field skips just the
// parts that depend on it.
GP_REGISTER(UIRoadMap_GiftView, "UIRoadMap_GiftView", "UIRoadMap_GiftView") {
    t.Field("Animation", &UIRoadMap_GiftView::Animation);
    t.Field("GoldenPass_PowerDesc", &UIRoadMap_GiftView::GoldenPass_PowerDesc);
    t.Field("Ultimate_JumpLevels", &UIRoadMap_GiftView::Ultimate_JumpLevels);
    t.Field("IapItem_Left", &UIRoadMap_GiftView::IapItem_Left);
    t.Field("IapItem_Right", &UIRoadMap_GiftView::IapItem_Right);
    t.Field("Text_Timer", &UIRoadMap_GiftView::Text_Timer);
}

void UIRoadMap_GiftView::Init(const SettingNode_RoadMap* node) {
    const auto* tables = data::DataTables::GetInstance();
    if (const data::Shop* shop = tables->Get<data::Shop>()) {
        if (IapItem_Left) IapItem_Left->UpdateInfoFromGiftId(*shop, kLeftGift);
        if (IapItem_Right) IapItem_Right->UpdateInfoFromGiftId(*shop, kRightGift);
    }
    const data::GameConfig* config = tables->Get<data::GameConfig>();
    if (GoldenPass_PowerDesc && config)
        GoldenPass_PowerDesc->set_text(engine::Format("{0} lives instead of {1} during the season",
                                                      config->max_energy_amount_iap, config->max_energy_amount));
    if (node && config) {
        // The jump labels name the levels a jump would reach, kept inside the ladder.
        const int jump = config->roadMap_JumpLevel_count;
        // The labels count up by one from a. With a ladder of 30 and a jump of 5, Level 10 starts
        // them at 10; at Level 28 the sum 33 passes the end, so they start at 30 - 5 = 25.
        int a = node->Level;
        if (node->Max() < node->Level + jump) a = node->Max() - jump;
        for (size_t i = 0; i < Ultimate_JumpLevels.size(); ++i)
            if (VxTextNumber* label = Ultimate_JumpLevels[i].get()) label->set_number(a + static_cast<int>(i));
    }
    // Hiding here means a reopened window starts without the offer, even if it was showing before.
    gameObject()->SetActive(false);
    if (Text_Timer && node) Text_Timer->set_text(node->FormatLeftTimes());
}

void UIRoadMap_GiftView::Show() {
    gameObject()->SetActive(true);
    if (!Animation) return;
    // Put back to 0 first, so a second showing plays from the start and not from the end state of
    // the last one. Without an Animation the panel simply appears.
    Animation->Lerp(0, false, true);
    Animation->AnimationTo(1, kShowSeconds);
}

}  // namespace game
