// game/foundation/VxLerpMaterialAll.h
#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Renderer;
}

namespace game {

/// Blends every float, colour and vector value of two materials into the renderer's own
/// material instance in slot `matId`, at p (clamped to 0..1 by the blend).
class VxLerpMaterialAll : public VxLerpBase {
    GP_OBJECT(VxLerpMaterialAll, VxLerpBase)

public:
    std::shared_ptr<engine::Material> left;
    std::shared_ptr<engine::Material> right;
    engine::Ref<engine::Renderer> renderer;
    int matId = 0;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
