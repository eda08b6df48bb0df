/*
 * Switches the looks of a car model: outline, parked state, animation and paint. Each setter skips
 * a part that the template leaves unset, so simpler models can share the same calls.
 */
#include "game/gameplay/PoolNode_MoveModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/PieceTint.h"

namespace game {

GP_REGISTER(PoolNode_MoveModel, "PoolNode_MoveModel", "PoolNode_MoveModel") {
    t.Field("outline", &PoolNode_MoveModel::outline);
    t.Field("EndingCar", &PoolNode_MoveModel::EndingCar);
    t.Field("PointText", &PoolNode_MoveModel::PointText);
    t.Field("PointTrail", &PoolNode_MoveModel::PointTrail);
    t.Field("PointLight", &PoolNode_MoveModel::PointLight);
    t.Field("Animator", &PoolNode_MoveModel::Animator);
}

void PoolNode_MoveModel::set_isOutline(bool value) {
    if (!outline) return;
    // Width and renderers change together, because isOutline judges by the width alone.
    outline->set_width(value ? kOutlineWidth : 0.0f);
    for (auto* r : outline->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->set_enabled(value);
}

void PoolNode_MoveModel::set_isEnding(bool value) {
    if (EndingCar) EndingCar->set_isActive(value);
}

void PoolNode_MoveModel::SetAnimating(bool value) {
    if (Animator) Animator->set_enabled(value);
}

void PoolNode_MoveModel::SetPaint(const engine::Color& color) {
    // Paint goes through the PieceTint components, so parts without one keep their own colour.
    for (auto* tint : gameObject()->GetComponentsInChildren<PieceTint>(true)) tint->SetColor(color);
}

}  // namespace game
