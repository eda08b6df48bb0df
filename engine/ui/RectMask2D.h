// engine/ui/RectMask2D.h
#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Clips the graphics below it to its rect (axis-aligned in screen space): the batcher
/// passes the clip rect to the renderer, drops graphics wholly outside it, and pointers
/// outside it do not reach them.
class RectMask2D : public UIBehaviour {
    GP_OBJECT(RectMask2D, UIBehaviour)

public:
    /// Shrinks the clip rect: left, bottom, right, top, in canvas units.
    Vector4 padding;
    /// The clip rect in world (screen) space.
    Rect canvasRect() const;

    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }

private:
    void Dirty();
};

}  // namespace engine
