// game/ui/UIImageCustom.cpp
#include "game/ui/UIImageCustom.h"

namespace game {

// Chooses by image type whether the base class builds the mesh or the mesh is left empty.
GP_REGISTER(UIImageCustom, "UIImageCustom", "Game.UI.UIImageCustom") {}

void UIImageCustom::OnPopulateMesh(engine::VertexHelper& vh) {
    switch (type()) {
        case Type::Simple:
        case Type::Tiled:
        case Type::Filled:
            Image::OnPopulateMesh(vh);
            return;
        case Type::Sliced:
            // Without a sprite, the sliced type still draws through the base class.
            if (!overrideSprite()) {
                Image::OnPopulateMesh(vh);
                return;
            }
            break;
    }
    // Reached by a sliced image that has a sprite.
    vh.Clear();
}

}  // namespace game
