// game/ui/SpriteRenderSheetAnimation.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// Plays a sprite sheet on a scene sprite through its shader ("Sprites/SpriteSheet"): the
/// sheet's layout goes into the renderer's property block once, and the running time
/// ("_TimeTick") every frame while the component is enabled; the shader picks the frame.
class SpriteRenderSheetAnimation : public engine::Component {
    GP_OBJECT(SpriteRenderSheetAnimation, engine::Component)

public:
    engine::Ref<engine::SpriteRenderer> render;
    float Duration = 2;
    int Row = 2;
    int Col = 2;
    int EmptyFrame = 0;
    float TimeSpeed = 1;
    float FrameTime = 0;
    int lastId = 0;
    engine::MaterialPropertyBlock block;
    bool isUpdate = true;

    void ReStart() { FrameTime = 0; }
    /// Writes "_TimeTick" and applies the block.
    void Refresh();

    /// Takes the renderer on its object when none was set, and writes the sheet's layout.
    void Awake() override;
    void OnEnable() override { isUpdate = true; }
    void OnDisable() override { isUpdate = false; }
    void Update() override;
};

}  // namespace game
