// game/framework/GPUInstance_Painter_Position_Color.h
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/GraphicsBuffer.h"
#include "game/framework/GPUInstance_Painter.h"

namespace game {

/// A painter of positions and colours: "positionBuffer" (x, y, z) and "colorBuffer"
/// (r, g, b, a) for each instance.
class GPUInstance_Painter_Position_Color : public GPUInstance_Painter {
    GP_OBJECT(GPUInstance_Painter_Position_Color, GPUInstance_Painter)

public:
    std::shared_ptr<engine::GraphicsBuffer> positionBuffer;
    std::shared_ptr<engine::GraphicsBuffer> colorBuffer;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Color> colors;

protected:
    void OnBufferInit(std::span<IGPUInstance_Object* const> objs) override;
    void OnBufferUpdate() override;
    void OnBufferRelease() override;
};

}  // namespace game
