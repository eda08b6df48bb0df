// game/foundation/TriggerEvent.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"

namespace game {

/// Told of a relayed trigger's enter, stay and exit, with the other collider.
class ITriggerReciver {
public:
    virtual ~ITriggerReciver() = default;
    virtual void OnTriggerEnterEvent(engine::Collider* other) = 0;
    virtual void OnTriggerStayEvent(engine::Collider* other) = 0;
    virtual void OnTriggerExitEvent(engine::Collider* other) = 0;
};

/// Forwards its object's trigger notifications to a receiver set by code; silent without one.
class TriggerEvent : public engine::Component, public engine::ContactListener {
    GP_OBJECT(TriggerEvent, engine::Component)

public:
    ITriggerReciver* reciver() const;
    /// A receiver that is an engine object is watched: once destroyed it is no longer told.
    void set_reciver(ITriggerReciver* value);

    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    ITriggerReciver* reciver_ = nullptr;
    engine::Ref<engine::Object> reciverObject_;
    bool watched_ = false;  ///< The receiver is an engine object.
};

}  // namespace game
