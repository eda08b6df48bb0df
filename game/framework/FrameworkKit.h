// game/framework/FrameworkKit.h
#pragma once

namespace game {

/// One of the framework main object's kits: it makes its manager once and ticks it every
/// frame with the unscaled frame time.
class FrameworkKit {
public:
    virtual ~FrameworkKit() = default;
    virtual void OnInit() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnDestroy() {}
};

}  // namespace game
