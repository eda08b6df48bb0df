/*
 * Keeps a CPU copy of fixed size and mirrors it to a device buffer on demand. SetData only changes
 * the copy and marks it dirty; NativeId does the creating and uploading, so the data survives a
 * change of device.
 */
#include "engine/render/GraphicsBuffer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Graphics.h"

namespace engine {

GraphicsBuffer::GraphicsBuffer(int count, int stride)
    : count_(std::max(count, 0)), stride_(std::max(stride, 1)) {
    data_.assign(static_cast<size_t>(count_) * static_cast<size_t>(stride_), 0);
}

GraphicsBuffer::~GraphicsBuffer() {
    // An id from an earlier generation may name something else on the present device, so it is not
    // destroyed.
    if (id_ && generation_ == Graphics::generation() && Graphics::device())
        Graphics::device()->DestroyBuffer(id_);
}

void GraphicsBuffer::SetData(const void* data, int elements) {
    if (!data || elements <= 0) return;
    // Clamped to the capacity: 10 elements offered to a buffer of 4 with stride 16 copy 64 bytes.
    size_t bytes = static_cast<size_t>(std::min(elements, count_)) * static_cast<size_t>(stride_);
    std::memcpy(data_.data(), data, bytes);
    dirty_ = true;
}

BufferId GraphicsBuffer::NativeId() {
    Device* device = Graphics::device();
    if (!device) return 0;
    if (generation_ != Graphics::generation()) {
        id_ = 0;
        generation_ = Graphics::generation();
        dirty_ = true;
    }
    if (!id_) id_ = device->CreateBuffer();
    if (dirty_) {
        device->UpdateBuffer(id_, data_.data(), data_.size());
        dirty_ = false;
    }
    return id_;
}

}  // namespace engine
