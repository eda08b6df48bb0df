// game/ui/UISpriteSheetAnimation.h
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

/// Plays a sprite sheet on a UI graphic by rewriting its uv: `Row` × `Col` cells (the last
/// `EmptyFrame` unused) over `Duration` seconds a loop, left to right from the top row.
/// The graphic's own uv must span 0..1.
class UISpriteSheetAnimation : public engine::BaseMeshEffect {
    GP_OBJECT(UISpriteSheetAnimation, engine::BaseMeshEffect)

public:
    float Duration = 2;
    int Row = 2;
    int Col = 2;
    int EmptyFrame = 0;
    /// The offset of the current frame's cell.
    engine::Vector2 FrameUV;
    /// One cell: 1 / Col by 1 / Row.
    engine::Vector2 FrameSize;
    int lastId = -1;
    float tick = 0;

    void ReStart() { tick = 0; }
    void Awake() override;
    void Update() override;
    void ModifyMesh(engine::VertexHelper& vh) override;
    bool WantsUpdate() const override { return true; }

    /// The frame shown at `phase` seconds into a loop. A sheet without time, without cells
    /// or with every cell empty stays at frame 0 over one cell.
    int FrameAt(float phase) const;
};

}  // namespace game
