// engine/render/GraphicsBuffer.h
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Device.h"

namespace engine {

/// A GPU buffer of `count` elements of `stride` bytes: per-instance data or indirect draw
/// arguments. Data is kept on the CPU too and uploaded when the device needs it.
class GraphicsBuffer {
public:
    GraphicsBuffer(int count, int stride);
    ~GraphicsBuffer();
    GraphicsBuffer(const GraphicsBuffer&) = delete;
    GraphicsBuffer& operator=(const GraphicsBuffer&) = delete;

    int count() const { return count_; }
    int stride() const { return stride_; }
    /// Copies `elements` elements from `data` starting at element 0; extra ones are ignored.
    void SetData(const void* data, int elements);
    const std::vector<std::uint8_t>& data() const { return data_; }
    /// The device buffer, uploading when needed; 0 without a device.
    BufferId NativeId();

private:
    int count_;
    int stride_;
    std::vector<std::uint8_t> data_;
    BufferId id_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
