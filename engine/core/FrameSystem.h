// engine/core/FrameSystem.h
#pragma once

namespace engine {

class Component;

/// A service the runtime ticks every frame (coroutines, tweens, rendering, audio...).
/// Systems are created on first use through Runtime::System<T>() and live as long as it.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Lower runs first within each phase.
    virtual int Order() const { return 0; }
    virtual void OnUpdate() {}       ///< After every component's Update.
    virtual void OnLateUpdate() {}   ///< After every component's LateUpdate.
    virtual void OnRender() {}       ///< After LateUpdate; draws the frame.
    virtual void OnEndOfFrame() {}   ///< After rendering, before deferred destruction.
    /// A component stopped: it was disabled, its object deactivated, or it is being
    /// destroyed. Systems that hold work for components (tasks, tweens) drop it here.
    virtual void OnComponentStopped(Component* /*component*/) {}
};

}  // namespace engine
