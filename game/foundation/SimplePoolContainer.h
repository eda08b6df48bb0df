// game/foundation/SimplePoolContainer.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/SimplePool.h"

namespace game {

/// A pool of the transforms below this object: every direct child, in child order, when the
/// component is created. Handed-out objects can come back by themselves after a delay.
class SimplePoolContainer : public engine::Component {
    GP_OBJECT(SimplePoolContainer, engine::Component)

public:
    void Awake() override;
    void Update() override;

    engine::Transform* Get();
    /// Takes one, activates it, places it, and recycles it after the delay truncated to whole
    /// seconds of game time (0.5 comes back at the next update).
    engine::Transform* GetWithParams(const engine::Vector3& worldPosition, float delayToRecyle);
    void DelayToRecyle(engine::Transform* transform, float seconds);
    /// Deactivates the object and returns it to the pool.
    void Recyle(engine::Transform* transform);

    SimplePool<engine::Ref<engine::Transform>> pool;

private:
    struct Pending {
        engine::Ref<engine::Transform> transform;
        double due;
    };
    std::vector<Pending> pending_;
};

}  // namespace game
