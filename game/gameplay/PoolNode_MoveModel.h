// game/gameplay/PoolNode_MoveModel.h
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/Outline.h"
#include "game/foundation/ObjectToggle.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A car model shown inside an agent, and the selection outline placed over the selected car.
/// The template's anchors say where the label, the exhaust and the light go.
class PoolNode_MoveModel : public PoolNode {
    GP_OBJECT(PoolNode_MoveModel, PoolNode)

public:
    static constexpr float kOutlineWidth = 1.5f;

    engine::Ref<engine::Outline> outline;
    engine::Ref<ObjectToggle> EndingCar;  ///< On: the parked look.
    engine::Ref<engine::Transform> PointText;
    engine::Ref<engine::Transform> PointTrail;
    engine::Ref<engine::Transform> PointLight;
    engine::Ref<engine::Animator> Animator;

    PoolNode_MoveModel() { live = 0; }

    bool isOutline() const { return outline && outline->width > 0; }
    /// Also shows the outline object's own meshes only while outlined, so a selection ring
    /// never lingers on the board.
    void set_isOutline(bool value);
    bool isEnding() const { return EndingCar && EndingCar->isActive(); }
    void set_isEnding(bool value);
    /// Enables the car animation while its agent is selected or moving.
    void SetAnimating(bool value);
    /// Paints every tinted part of the model (its PieceTint components) in `color`.
    void SetPaint(const engine::Color& color);
};

}  // namespace game
