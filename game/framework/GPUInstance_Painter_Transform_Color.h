// game/framework/GPUInstance_Painter_Transform_Color.h
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/GraphicsBuffer.h"
#include "game/framework/GPUInstance_Painter.h"

namespace game {

/// A painter of whole transforms and colours: "positionBuffer", "scaleBuffer" (x, y, z),
/// "rotationBuffer" (x, y, z, w) and "colorBuffer" (r, g, b, a) for each instance.
class GPUInstance_Painter_Transform_Color : public GPUInstance_Painter {
    GP_OBJECT(GPUInstance_Painter_Transform_Color, GPUInstance_Painter)

public:
    std::shared_ptr<engine::GraphicsBuffer> positionBuffer;
    std::shared_ptr<engine::GraphicsBuffer> scaleBuffer;
    std::shared_ptr<engine::GraphicsBuffer> rotateBuffer;
    std::shared_ptr<engine::GraphicsBuffer> colorBuffer;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> scales;
    std::vector<engine::Quaternion> rotations;
    std::vector<engine::Color> colors;

protected:
    void OnBufferInit(std::span<IGPUInstance_Object* const> objs) override;
    void OnBufferUpdate() override;
    void OnBufferRelease() override;
};

}  // namespace game
