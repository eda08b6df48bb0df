// game/ui/UiEffectProperty.h
#pragma once
#include "engine/math/Color.h"

namespace game {

/// The setters of the colour effects: store a changed value and say whether it changed.
/// Colours count as changed only beyond a small tolerance, as the engine's colour
/// equality of the editor does, so a colour read back and set again rebuilds nothing.
struct UiEffectProperty {
    static bool Set(float& field, float value) {
        if (field == value) return false;
        field = value;
        return true;
    }
    static bool Set(bool& field, bool value) {
        if (field == value) return false;
        field = value;
        return true;
    }
    static bool Set(engine::Color& field, const engine::Color& value) {
        const float dr = field.r - value.r, dg = field.g - value.g, db = field.b - value.b, da = field.a - value.a;
        if (dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f) return false;
        field = value;
        return true;
    }
};

}  // namespace game
