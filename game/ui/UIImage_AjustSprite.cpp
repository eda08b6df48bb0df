// game/ui/UIImage_AjustSprite.cpp
#include "game/ui/UIImage_AjustSprite.h"

#include "engine/ui/RectTransform.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

// Changes an image's sprite and adapts its rectangle to it. Both setters only swap the sprite when
// useConentSize is set or the sprite is null, as there is then no size to take.
GP_REGISTER(UIImage_AjustSprite, "UIImage_AjustSprite", "Game.UI.UIImage_AjustSprite") {
    t.Field("useConentSize", &UIImage_AjustSprite::useConentSize);
}

void UIImage_AjustSprite::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (useConentSize || !sprite) {
        set_sprite(std::move(sprite));
        return;
    }
    UICommpentExtensionMethodes::SetSpriteFit(this, std::move(sprite));
}

void UIImage_AjustSprite::SetSpriteWithRect(std::shared_ptr<engine::Sprite> sprite, float w, float h) {
    if (useConentSize || !sprite) {
        set_sprite(std::move(sprite));
        return;
    }
    const float sw = sprite->rect().width, sh = sprite->rect().height;
    engine::Vector2 size{sw, sh};
    // Only the longer side is tested: a 200 x 100 sprite with w 120 becomes 120 x 60. A square
    // sprite goes by its height.
    if (sw > sh && w < sw)
        size = {w, sh * w / sw};
    else if (sw <= sh && h < sh)
        size = {sw * h / sh, h};
    // The size had to be read earlier, because the pointer is moved away here.
    set_sprite(std::move(sprite));
    if (engine::RectTransform* rt = rectTransform()) rt->set_sizeDelta(size);
}

}  // namespace game
