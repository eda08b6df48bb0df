// engine/animation/AnimatedProperties.h
#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

/// Implemented (as a second base) by components whose looks animation clips can drive beyond the
/// transform and the active flag: a colour ("color.r" .. "color.a" curves) and named floats such as
/// material properties ("material._Height" curves). UI graphics and renderers implement it.
class AnimatedProperties {
public:
    virtual ~AnimatedProperties() = default;
    /// The colour a clip animates; false when this component has none.
    virtual bool GetAnimatedColor(Color& /*out*/) const { return false; }
    virtual void SetAnimatedColor(const Color& /*value*/) {}
    /// True when this component takes the named float.
    virtual bool HasAnimatedFloat(std::string_view /*name*/) const { return false; }
    virtual void SetAnimatedFloat(std::string_view /*name*/, float /*value*/) {}
};

}  // namespace engine
