// game/ui/UIStatusImage.h
#pragma once
#include <memory>
#include <vector>

#include "game/ui/UIImage_AjustSprite.h"

namespace game {

/// An image showing one of several sprites by index (an icon per state); with
/// `isAutoHide` it hides while the index names no sprite.
class UIStatusImage : public UIImage_AjustSprite {
    GP_OBJECT(UIStatusImage, UIImage_AjustSprite)

public:
    std::vector<std::shared_ptr<engine::Sprite>> status;
    bool isAjustSprite = false;
    int index = 0;
    bool isAutoHide = true;

    /// Shows status[s] (sized to it with `isAjustSprite`); an index outside the sprites, or
    /// a missing one, keeps the old sprite (hidden with `isAutoHide`).
    void SetStatus(int s);
};

}  // namespace game
