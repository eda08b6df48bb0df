// game/ui/UIRoundedClip.h
#pragma once
#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game::UiEffect {

/// Replaces the graphic's quad with a rectangle whose corners are rounded: a fan around
/// the rect's centre, each corner an arc of `CornerSegments` steps of its own radius (a
/// radius of 0 or less gives a sharp corner). Its uv spans the rect, v from the bottom.
class UIRoundedClip : public engine::BaseMeshEffect {
    GP_OBJECT(UIRoundedClip, engine::BaseMeshEffect)

public:
    int CornerSegments = 8;
    float TopLeftRadius = 10;
    float TopRightRadius = 10;
    float BottomLeftRadius = 10;
    float BottomRightRadius = 10;
    // Values of the last build.
    float halfWidth = 0;
    float halfHeight = 0;
    engine::Color verColor = engine::Color::White();

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace game::UiEffect
