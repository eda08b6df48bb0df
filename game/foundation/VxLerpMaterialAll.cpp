// game/foundation/VxLerpMaterialAll.cpp
#include "game/foundation/VxLerpMaterialAll.h"

#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"

namespace game {

// Writes a blend of two whole materials into one material slot of a renderer. The renderer isn't
// looked up on the object: it and both materials must be assigned, otherwise the value is ignored.
GP_REGISTER(VxLerpMaterialAll, "VxLerpMaterialAll", "Vx.Lerp.VxLerpMaterialAll") {
    t.Field("left", &VxLerpMaterialAll::left)
        .Field("right", &VxLerpMaterialAll::right)
        .Field("renderer", &VxLerpMaterialAll::renderer)
        .Field("matId", &VxLerpMaterialAll::matId);
}

void VxLerpMaterialAll::_Lerp(float value, bool /*event*/) {
    engine::Renderer* r = renderer.get();
    if (!r || !left || !right) return;
    if (engine::Material* m = r->materialAt(matId)) m->Lerp(*left, *right, value);
}

}  // namespace game
