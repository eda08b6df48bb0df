// engine/animation/Outline.h
#pragma once
#include <cmath>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// Asks the renderers of its object for an outline around the model: a band of `color`, `width`
/// pixels wide, drawn behind the model's silhouette. A width of 0 (or a disabled component) draws
/// none. The renderer reads `visible()`, `width` and `color` when it draws the object.
class Outline : public Component {
    GP_OBJECT(Outline, Component)

public:
    float width = 0.0f;
    Color color = Color::White();

    bool WantsUpdate() const override { return false; }

    /// Negative and non-finite widths read as 0.
    void set_width(float value) { width = std::isfinite(value) && value > 0.0f ? value : 0.0f; }
    /// True when an outline should be drawn.
    bool visible() const { return isActiveAndEnabled() && width > 0.0f; }
};

}  // namespace engine
