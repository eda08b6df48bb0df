// game/ui/UIStatusImage.cpp
#include "game/ui/UIStatusImage.h"

#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(UIStatusImage, "UIStatusImage", "Game.UI.UIStatusImage") {
    t.Field("status", &UIStatusImage::status);
    t.Field("isAjustSprite", &UIStatusImage::isAjustSprite);
    t.Field("index", &UIStatusImage::index);
    t.Field("isAutoHide", &UIStatusImage::isAutoHide);
}

void UIStatusImage::SetStatus(int s) {
    // Stored before the check, so index can hold a value that names no sprite.
    index = s;
    // The sign is tested before the cast, since a negative s would turn into a huge size_t. An
    // empty slot counts as no sprite.
    const std::shared_ptr<engine::Sprite>* sprite =
        s >= 0 && static_cast<size_t>(s) < status.size() && status[static_cast<size_t>(s)]
            ? &status[static_cast<size_t>(s)]
            : nullptr;
    if (!sprite) {
        if (isAutoHide) UICommpentExtensionMethodes::SetAlpha(this, 0);
        return;
    }
    if (isAjustSprite)
        SetSprite(*sprite);
    else
        set_sprite(*sprite);
    // Undoes the hiding left by an earlier index without a sprite.
    if (isAutoHide) UICommpentExtensionMethodes::SetAlpha(this, 1);
}

}  // namespace game
