// game/ui/SpriteRenderSheetAnimation.cpp
#include "game/ui/SpriteRenderSheetAnimation.h"

#include "engine/core/Time.h"

namespace game {

GP_REGISTER(SpriteRenderSheetAnimation, "SpriteRenderSheetAnimation", "Game.UI.SpriteRenderSheetAnimation") {
    t.Field("render", &SpriteRenderSheetAnimation::render);
    t.Field("Duration", &SpriteRenderSheetAnimation::Duration);
    t.Field("Row", &SpriteRenderSheetAnimation::Row);
    t.Field("Col", &SpriteRenderSheetAnimation::Col);
    t.Field("EmptyFrame", &SpriteRenderSheetAnimation::EmptyFrame);
    t.Field("TimeSpeed", &SpriteRenderSheetAnimation::TimeSpeed);
    t.Field("FrameTime", &SpriteRenderSheetAnimation::FrameTime);
    t.Field("lastId", &SpriteRenderSheetAnimation::lastId);
    t.Field("isUpdate", &SpriteRenderSheetAnimation::isUpdate);
}

void SpriteRenderSheetAnimation::Awake() {
    // A renderer that is already assigned wins; otherwise the one on this object is taken.
    if (!render) render = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = render.get();
    if (!r) return;
    // The renderer's current block is read first, so properties already set on it survive when the
    // block is written back.
    r->GetPropertyBlock(block);
    using engine::ShaderProperty;
    // The sheet layout goes into the block here and is not written again by Update, so a later
    // change to Row, Col, EmptyFrame or Duration does not reach the renderer by itself.
    block.SetInt(ShaderProperty::ToId("_Row"), Row);
    block.SetInt(ShaderProperty::ToId("_Col"), Col);
    block.SetInt(ShaderProperty::ToId("_EmptyFrame"), EmptyFrame);
    block.SetFloat(ShaderProperty::ToId("_Duration"), Duration);
    r->SetPropertyBlock(block);
}

void SpriteRenderSheetAnimation::Update() {
    if (!isUpdate) return;
    // TimeSpeed scales the clock: at 2, a frame of 0.02 s adds 0.04. While isUpdate is false
    // FrameTime stands still and resumes from the same value.
    FrameTime += engine::Time::deltaTime * TimeSpeed;
    Refresh();
}

void SpriteRenderSheetAnimation::Refresh() {
    // Only the time changes in the kept block, so each push carries the layout values from Awake
    // along with it.
    block.SetFloat(engine::ShaderProperty::ToId("_TimeTick"), FrameTime);
    if (engine::SpriteRenderer* r = render.get()) r->SetPropertyBlock(block);
}

}  // namespace game
