/*
 * Fills a reward slot from an item id and a count, taking both the icon and the text from
 * GameHelper. The base slot fits each icon into Size, while the shop slot overrides SetPropInfo
 * and reuses the base fitting for items other than coins. Widgets that are not assigned are
 * skipped.
 */
#include "game/data/UIPropItemInfo.h"

#include "engine/render/Sprite.h"
#include "game/data/GameHelper.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(UIPropItemInfo, "UIPropItemInfo", "UIPropItemInfo") {
    t.Field("ico", &UIPropItemInfo::ico)
        .Field("content", &UIPropItemInfo::content)
        .Field("Size", &UIPropItemInfo::Size)
        .Field("isCalcCount", &UIPropItemInfo::isCalcCount);
}

GP_REGISTER(UIShop_PropItemInfo, "UIShop_PropItemInfo", "UIShop_PropItemInfo") {
    t.Field("ico_text_bg", &UIShop_PropItemInfo::ico_text_bg);
}

void UIPropItemInfo::SetPropInfo(PropItemID id, int count) {
    // Passing 0 keeps the icon the same for every amount, while the text below still gets the real
    // count.
    SetSpriteAutoFit(GameHelper::GetPropItemIcon(id, isCalcCount ? count : 0));
    if (content) content->set_text(GameHelper::GetPropItemString(id, count));
}

void UIPropItemInfo::SetSpriteAutoFit(std::shared_ptr<engine::Sprite> sprite) {
    if (ico) UICommpentExtensionMethodes::SetSpriteFitSize(ico.get(), std::move(sprite), Size);
}

void UIShop_PropItemInfo::SetPropInfo(PropItemID id, int count) {
    if (ico) {
        if (id == PropItemID::Money)
            UICommpentExtensionMethodes::SetSpriteFit(ico.get(), GameHelper::GetPropItemIcon(id, count));
        else
            SetSpriteAutoFit(GameHelper::GetPropItemIcon(id, count));
    }
    if (content) content->set_text(GameHelper::GetPropItemString(id, count));
    // The backdrop is hidden through its alpha, so its object stays active.
    if (ico_text_bg)
        UICommpentExtensionMethodes::SetAlpha(ico_text_bg.get(), id == PropItemID::Power_InfinityInTime ? 1.0f : 0.0f);
}

}  // namespace game
