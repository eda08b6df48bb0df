// game/gameplay/UIHandGuide.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

struct NotifyEvent;

/// A free-standing hand marker shown and hidden by "ShowHandGuide" and "HideHandGuide" on
/// the level channel.
class UIHandGuide : public engine::Component {
    GP_OBJECT(UIHandGuide, engine::Component)

public:
    engine::Ref<engine::Transform> trans;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void OnLevelCmd(NotifyEvent& e);

    /// Shows the marker at the position (a boxed 3D vector travels as the sender).
    static void ShowHandGuide(const engine::Vector3& position);
    static void HideHandGuide();
};

}  // namespace game
