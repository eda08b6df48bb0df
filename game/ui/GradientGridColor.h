// game/ui/GradientGridColor.h
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

/// Replaces the graphic's quad with a three-by-three colour grid: corners, edge midpoints
/// and a centre at (`CenterX`, `CenterY`) of the rect, each with its own colour. The inner
/// points take v = 1 - `CenterY`, so off the middle the texture maps mirrored between them.
class GradientGridColor : public engine::BaseMeshEffect {
    GP_OBJECT(GradientGridColor, engine::BaseMeshEffect)

public:
    engine::Color CenterColor = engine::Color::White();
    /// Left, right, top and bottom edge midpoints.
    std::vector<engine::Color> EdgeColor = std::vector<engine::Color>(4, engine::Color::White());
    /// Bottom-left, bottom-right, top-right and top-left corners.
    std::vector<engine::Color> ConnerColor = std::vector<engine::Color>(4, engine::Color::White());
    float CenterX = 0.5f;
    float CenterY = 0.5f;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace game::UiEffect
