/*
 * Handles a press on a prop button and keeps its count and grey tint in step with the player's
 * data. OnUse tries its routes in order: a rewarded ad when the toggle is on, then one owned prop,
 * then the purchase window. The first two end by posting UsingProp; the third only opens the
 * window. Refresh and SetUsable share the usable flag, which OnUse checks first.
 */
#include "game/gameplay/UIPropButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/services/PellAdHelper.h"

namespace game {

GP_REGISTER(UIPropButton, "UIPropButton", "UIPropButton") {
    t.Field("ItemID", &UIPropButton::ItemID)
        .Field("text", &UIPropButton::text)
        .Field("Img", &UIPropButton::Img)
        .Field("grayImage", &UIPropButton::grayImage)
        .Field("IsAdShow", &UIPropButton::IsAdShow)
        .Field("AdButton", &UIPropButton::AdButton);
    t.Method("OnUse", &UIPropButton::OnUse);
}

namespace {

SettingNode_PlayerSetting* Player() { return GlobalSetting::PlayerSetting; }

}  // namespace

void UIPropButton::Start() {
    if (!AdButton) AdButton = gameObject()->GetComponent<UIAdButton>();
    Refresh();
}

void UIPropButton::Refresh() {
    if (SettingNode_PlayerSetting* player = Player())
        if (text) text->set_number(player->GetPropCount(ItemID));
    // Reapplies the stored flag, so code that writes usable directly needs a Refresh before the
    // tint follows.
    SetUsable(usable);
}

void UIPropButton::SetUsable(bool value) {
    usable = value;
    if (grayImage) grayImage->set_color(value ? engine::Color::White() : engine::Color(0.55f, 0.55f, 0.55f, 1));
    if (Img) Img->set_color(value ? engine::Color::White() : engine::Color(0.55f, 0.55f, 0.55f, 0.6f));
}

void UIPropButton::OnUse() {
    if (!usable) return;
    // The HUD's buttons rest while a drone flies.
    if (const GameUIBase* hud = gameObject()->GetComponentInParent<GameUIBase>(); hud && hud->isDisableButton) return;
    const int id = static_cast<int>(ItemID);
    if (IsAdShow && IsAdShow->isActive()) {
        // The reward may arrive after the button is gone, so the callback holds a Ref and a copy
        // of the id. The command is posted even then.
        engine::Ref<UIPropButton> self(this);
        PellAdHelper::ShowRewardVideo(
            [self, id] {
                if (UIPropButton* button = self.get())
                    if (button->AdButton && button->AdButton->isTicketShow()) button->AdButton->PlayEffect();
                PellNotifyMsgHelper::Send_GameCmd_Int("UsingProp", id);
            },
            "Prop_" + std::string(PropItemIDName(ItemID)));
        return;
    }
    SettingNode_PlayerSetting* player = Player();
    if (player && player->UseProp(ItemID, 1)) {
        if (text) {
            // Counted down locally, from 3 to 2 for example; at 0 or below the count is read again
            // from the player's data.
            text->set_number(text->number() - 1);
            if (text->number() <= 0) Refresh();
        }
        PellNotifyMsgHelper::Send_GameCmd_Int("UsingProp", id);
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->OpenUI(kBuyWindow, std::any(ItemID), true);
}

}  // namespace game
