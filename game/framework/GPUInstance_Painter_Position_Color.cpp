// game/framework/GPUInstance_Painter_Position_Color.cpp
#include "game/framework/GPUInstance_Painter_Position_Color.h"

namespace game {

// The arrays are uploaded as raw memory with the literal strides 12 and 16 used below; padding in
// either type would shift every instance after the first.
static_assert(sizeof(engine::Vector3) == 12 && sizeof(engine::Color) == 16, "instance element layout");

GP_REGISTER(GPUInstance_Painter_Position_Color, "GPUInstance_Painter_Position_Color",
            "VxFramework.Core.Rendering.GPUInstance_Painter_Position_Color") {}

void GPUInstance_Painter_Position_Color::OnBufferInit(std::span<IGPUInstance_Object* const>) {
    const auto n = static_cast<size_t>(instanceCount);
    // These starting values stay for an instance that is null, because UploadStream skips it: it
    // is sent at the origin, in white.
    positions.assign(n, {});
    colors.assign(n, engine::Color::White());
    positionBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 12);
    colorBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 16);
}

void GPUInstance_Painter_Position_Color::OnBufferUpdate() {
    // The name must be the one OnBufferRelease passes, or the material would keep the released
    // buffer bound.
    UploadStream(positions, positionBuffer, "positionBuffer",
                 [](const IGPUInstance_Object& o) { return o.position(); });
    UploadStream(colors, colorBuffer, "colorBuffer", [](const IGPUInstance_Object& o) { return o.color(); });
}

void GPUInstance_Painter_Position_Color::OnBufferRelease() {
    ReleaseStream(positionBuffer, "positionBuffer");
    ReleaseStream(colorBuffer, "colorBuffer");
}

}  // namespace game
