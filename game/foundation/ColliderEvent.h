// game/foundation/ColliderEvent.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"

namespace game {

/// Told of a relayed collision's begin, continuation and end, with the relaying object.
class IColliderEventReciver {
public:
    virtual ~IColliderEventReciver() = default;
    virtual void OnCollisionEnterEvent(const engine::Collision& collision, engine::GameObject* relay) = 0;
    virtual void OnCollisionStayEvent(const engine::Collision& collision, engine::GameObject* relay) = 0;
    virtual void OnCollisionExitEvent(const engine::Collision& collision, engine::GameObject* relay) = 0;
};

/// Forwards its object's collision notifications to a receiver set by code; silent without one.
class ColliderEvent : public engine::Component, public engine::ContactListener {
    GP_OBJECT(ColliderEvent, engine::Component)

public:
    IColliderEventReciver* reciver() const;
    /// A receiver that is an engine object is watched: once destroyed it is no longer told.
    void set_reciver(IColliderEventReciver* value);

    bool WantsUpdate() const override { return false; }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    IColliderEventReciver* reciver_ = nullptr;
    engine::Ref<engine::Object> reciverObject_;
    bool watched_ = false;  ///< The receiver is an engine object.
};

}  // namespace game
