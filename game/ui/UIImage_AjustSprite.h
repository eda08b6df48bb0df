// game/ui/UIImage_AjustSprite.h
#pragma once
#include <memory>

#include "engine/ui/Image.h"

namespace game {

/// An image that takes its sprite's proportions when the sprite changes, unless
/// `useConentSize` keeps the size set on the template.
class UIImage_AjustSprite : public engine::Image {
    GP_OBJECT(UIImage_AjustSprite, engine::Image)

public:
    bool useConentSize = false;

    /// The sprite, and (without `useConentSize`) the sprite's pixel size.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    /// The sprite, shrunk (never enlarged) to fit a w × h box by its longer side.
    void SetSpriteWithRect(std::shared_ptr<engine::Sprite> sprite, float w, float h);
};

}  // namespace game
