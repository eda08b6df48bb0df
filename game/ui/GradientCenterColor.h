// game/ui/GradientCenterColor.h
#pragma once
#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

/// Replaces the graphic's quad with four triangles meeting at a centre of its own colour
/// (at `CenterX`, `CenterY` of the rect); the corners take `EdgeColor`.
class GradientCenterColor : public engine::BaseMeshEffect {
    GP_OBJECT(GradientCenterColor, engine::BaseMeshEffect)

public:
    engine::Color CenterColor = engine::Color::White();
    engine::Color EdgeColor = engine::Color::White();
    float CenterX = 0.5f;
    float CenterY = 0.5f;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace game::UiEffect
