// game/ui/UITextureRepeatUv.h
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

/// Repeats the graphic's texture by scaling the uv of its first quad. With the usual quad
/// stream (bottom-left, top-left, top-right, top-right, bottom-right, bottom-left) u runs
/// up the height and v across the width: the texture repeats x times upwards, y across.
class UITextureRepeatUv : public engine::BaseMeshEffect {
    GP_OBJECT(UITextureRepeatUv, engine::BaseMeshEffect)

public:
    engine::Vector2 uvScale{1, 1};

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
