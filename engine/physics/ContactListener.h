// engine/physics/ContactListener.h
#pragma once

namespace engine {

class Collider;
class GameObject;
class Transform;

/// What a collision notification says about the other side.
struct Collision {
    Collider* collider = nullptr;  ///< The other collider.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
};

/// Implemented by components (as a second base) that want contact notifications for the colliders of
/// their own object. Enter comes in the frame a contact begins, Stay in each later frame it lasts,
/// Exit in the frame it ends. Only enabled components on active objects are told.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
