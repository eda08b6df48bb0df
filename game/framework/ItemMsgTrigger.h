// game/framework/ItemMsgTrigger.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "game/framework/NotifyType.h"

namespace game {

/// Posts `_cmd` on the bus channel `type`, with itself as sender, when another collider enters
/// its object's trigger. With `isOnce` it then disables its own collider, with
/// `isHideAfterTrigger` it deactivates its object.
class ItemMsgTrigger : public engine::Component, public engine::ContactListener {
    GP_OBJECT(ItemMsgTrigger, engine::Component)

public:
    NotifyType type = NotifyType::Msg_None;
    std::string _cmd;
    bool isOnce = false;
    bool isHideAfterTrigger = false;
    engine::Ref<engine::Collider> collider;  ///< Its own, taken when made.

    void Awake() override;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
