// game/ui/IUIObjectRenderTarget.h
#pragma once

namespace engine {
class Transform;
}

namespace game {

/// Something the 3D preview can show: it moves onto the stage, onto the preview layer, and
/// back to its pool.
class IUIObjectRenderTarget {
public:
    virtual ~IUIObjectRenderTarget() = default;
    virtual void SetParentWithReset(engine::Transform* parent) = 0;
    virtual void SetRenderLayer(int layer) = 0;
    virtual void Recycle(bool _isChangeParent) = 0;
};

}  // namespace game
