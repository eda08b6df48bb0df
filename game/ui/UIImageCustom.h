// game/ui/UIImageCustom.h
#pragma once
#include "engine/ui/Image.h"

namespace game {

/// An image that leaves the sliced type's geometry empty (when it has a sprite), so the
/// graphic draws only what a mesh effect beside it supplies. The other types draw as usual.
class UIImageCustom : public engine::Image {
    GP_OBJECT(UIImageCustom, engine::Image)

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
