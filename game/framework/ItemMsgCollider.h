// game/framework/ItemMsgCollider.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"
#include "game/framework/NotifyType.h"

namespace game {

/// Posts `_cmd` on the bus channel `type` when a collision with its object begins. The sender is
/// the other collider (the collision's engine object; the record itself is no object). With
/// `isOnce` only the first hit posts; with `isHideAfterTrigger` the object is deactivated after.
class ItemMsgCollider : public engine::Component, public engine::ContactListener {
    GP_OBJECT(ItemMsgCollider, engine::Component)

public:
    NotifyType type = NotifyType::Msg_None;
    std::string _cmd;
    bool isOnce = false;
    bool isHit = false;  ///< A hit has been posted.
    bool isHideAfterTrigger = false;

    bool WantsUpdate() const override { return false; }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
