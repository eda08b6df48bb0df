// engine/physics/Rigidbody.h
#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Marks an object (and the colliders on it and below it) as moving: contacts are reported only for
/// pairs in which at least one collider has a rigidbody, and never between two colliders of the same
/// rigidbody. It adds no dynamics; the object is moved by its own code.
class Rigidbody : public Component {
    GP_OBJECT(Rigidbody, Component)

public:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
