// game/data/UIRedPoint.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RP_SendId.h"

namespace game {

class VxLerpAnimation;

/// A badge widget: shows its object with a pulsing animation while the badge of SendId is
/// lit. Only badges with a logic node (Challenge, Shop) are supported.
class UIRedPoint : public engine::Component {
    GP_OBJECT(UIRedPoint, engine::Component)

public:
    void Start() override;
    void OnDestroy() override;

    /// Shows (pulsing) or hides the badge.
    void OnMessage(bool show);

    engine::Ref<VxLerpAnimation> animation;
    RP_SendId SendId = RP_SendId::Challenge;
    bool isShow = false;

private:
    bool subscribed_ = false;
};

}  // namespace game
