// game/framework/GPUInstance_Painter_Transform_Color.cpp
#include "game/framework/GPUInstance_Painter_Transform_Color.h"

namespace game {

// Guards the literal strides in OnBufferInit: three 4-byte floats make 12 bytes, four make 16. A
// type of another size would misplace the data of each instance after the first.
static_assert(sizeof(engine::Vector3) == 12 && sizeof(engine::Quaternion) == 16 &&
                  sizeof(engine::Color) == 16,
              "instance element layout");

GP_REGISTER(GPUInstance_Painter_Transform_Color, "GPUInstance_Painter_Transform_Color",
            "VxFramework.Core.Rendering.GPUInstance_Painter_Transform_Color") {}

void GPUInstance_Painter_Transform_Color::OnBufferInit(std::span<IGPUInstance_Object* const>) {
    const auto n = static_cast<size_t>(instanceCount);
    // An instance that is null keeps these values, since UploadStream passes over it, so they form
    // a neutral transform: origin, scale 1 and no rotation. A zero scale would shrink the mesh to
    // a point.
    positions.assign(n, {});
    scales.assign(n, {1, 1, 1});
    rotations.assign(n, engine::Quaternion::Identity());
    colors.assign(n, engine::Color::White());
    // Element count and stride: 100 instances take 1200 bytes here and 1600 for the rotations.
    positionBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 12);
    scaleBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 12);
    rotateBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 16);
    colorBuffer = std::make_shared<engine::GraphicsBuffer>(instanceCount, 16);
}

void GPUInstance_Painter_Transform_Color::OnBufferUpdate() {
    UploadStream(positions, positionBuffer, "positionBuffer",
                 [](const IGPUInstance_Object& o) { return o.position(); });
    UploadStream(scales, scaleBuffer, "scaleBuffer", [](const IGPUInstance_Object& o) { return o.scale(); });
    // The binding name differs from the member's, rotateBuffer; the release below has to use the
    // same string.
    UploadStream(rotations, rotateBuffer, "rotationBuffer",
                 [](const IGPUInstance_Object& o) { return o.rotate(); });
    UploadStream(colors, colorBuffer, "colorBuffer", [](const IGPUInstance_Object& o) { return o.color(); });
}

void GPUInstance_Painter_Transform_Color::OnBufferRelease() {
    // Each stream is unbound only if the material still holds this very buffer, so one bound since
    // by another painter stays.
    ReleaseStream(positionBuffer, "positionBuffer");
    ReleaseStream(scaleBuffer, "scaleBuffer");
    ReleaseStream(rotateBuffer, "rotationBuffer");
    ReleaseStream(colorBuffer, "colorBuffer");
}

}  // namespace game
