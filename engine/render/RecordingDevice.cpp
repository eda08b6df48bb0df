#include "engine/render/RecordingDevice.h"

#include <cstring>

namespace engine {

void RecordingDevice::Draw(const DrawCommand& c) {
    ++drawCount;
    if (!keepRecords) return;
    DrawRecord r;
    r.shader = c.label ? c.label : "";
    r.pass = c.pass;
    r.target = target_;
    r.mesh = c.mesh;
    r.indexCount = c.indexCount;
    r.instanceCount = c.instanceCount;
    r.indirect = c.indirectArgs != 0;
    r.state = c.state;
    r.objectToWorld = c.objectToWorld;
    if (c.material) r.material = *c.material;
    if (c.block) r.block = *c.block;
    draws.push_back(std::move(r));
}

void RecordingDevice::ReadPixels(int, int, int width, int height, std::uint8_t* rgba) {
    if (width > 0 && height > 0)
        std::memset(rgba, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

}  // namespace engine
