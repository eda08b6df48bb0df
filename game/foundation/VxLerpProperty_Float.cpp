// game/foundation/VxLerpProperty_Float.cpp
#include "game/foundation/VxLerpProperty_Float.h"

#include "engine/core/TypeInfo.h"

namespace game {

// Writes the animator's value into a float field found by name. Init resolves the name once, and
// later values use the stored result.
GP_REGISTER(VxLerpProperty_Float, "VxLerpProperty_Float", "Vx.Lerp.VxLerpProperty_Float") {
    t.Field("component", &VxLerpProperty_Float::component).Field("Property", &VxLerpProperty_Float::Property);
}

void VxLerpProperty_Float::Init() {
    CleanExec(true);
    if (lookedUp_ || !component) return;
    // Set even if the search fails, so a later change of Property goes unnoticed; without a
    // component, the next Init tries again.
    lookedUp_ = true;
    const engine::FieldInfo* f = component->GetType().FindField(Property);
    _propertyInfo = f && f->setFloat ? f : nullptr;
}

void VxLerpProperty_Float::_Lerp(float value, bool /*event*/) {
    engine::Component* c = component.get();
    if (!c || !_propertyInfo) return;
    _propertyInfo->setFloat(c, value);
}

}  // namespace game
