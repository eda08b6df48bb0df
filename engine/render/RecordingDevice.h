// engine/render/RecordingDevice.h
#pragma once
#include <string>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/PropertySheet.h"

namespace engine {

/// A device that draws nothing and records what it was asked to do, so tests can check
/// draw order, batching, material values and passes without a GPU.
class RecordingDevice : public Device {
public:
    struct DrawRecord {
        std::string shader;  ///< The shader's name.
        int pass = 0;
        TargetId target = 0;
        MeshId mesh = 0;
        std::uint32_t indexCount = 0;
        int instanceCount = 1;
        bool indirect = false;
        RenderState state;
        Matrix4x4 objectToWorld;
        PropertySheet material;  ///< Copies, as they were at the draw.
        PropertySheet block;
    };
    struct ClearRecord {
        TargetId target = 0;
        unsigned flags = 0;
        Color color;
    };

    const char* name() const override { return "Recording"; }
    bool supportsIndirect() const override { return true; }

    TextureId CreateTexture(int, int, TextureFormat, FilterMode, TextureWrapMode, const void*) override {
        return next_++;
    }
    void UpdateTexture(TextureId, int, int, int, int, const void*) override { ++textureUploads; }
    void DestroyTexture(TextureId) override {}
    TargetId CreateTarget(TextureId, int, int, bool) override { return next_++; }
    void DestroyTarget(TargetId) override {}
    MeshId CreateMesh() override { return next_++; }
    void UpdateMesh(MeshId, const Vertex* vertices, int vertexCount, const std::uint32_t*, int, bool) override {
        ++meshUploads;
        uploadedVertices += vertexCount;
        lastVertices.assign(vertices, vertices + vertexCount);
    }
    void DestroyMesh(MeshId) override {}
    BufferId CreateBuffer() override { return next_++; }
    void UpdateBuffer(BufferId, const void*, std::size_t bytes) override { uploadedBufferBytes += bytes; }
    void DestroyBuffer(BufferId) override {}
    ProgramId CreateProgram(const std::string&, const std::string&, std::string&) override { return next_++; }
    void DestroyProgram(ProgramId) override {}
    void SetTarget(TargetId target, int, int, int, int) override { target_ = target; }
    void Clear(unsigned flags, const Color& color, float) override {
        clears.push_back({target_, flags, color});
    }
    void Draw(const DrawCommand& c) override;
    void ReadPixels(int, int, int width, int height, std::uint8_t* rgba) override;

    /// When false, draws are only counted (benchmarks).
    bool keepRecords = true;
    std::vector<DrawRecord> draws;
    std::vector<ClearRecord> clears;
    long drawCount = 0;
    long meshUploads = 0;
    long uploadedVertices = 0;
    std::vector<Vertex> lastVertices;  ///< The vertices of the latest mesh upload.
    long textureUploads = 0;
    std::size_t uploadedBufferBytes = 0;
    void Reset() {
        draws.clear();
        clears.clear();
        drawCount = meshUploads = uploadedVertices = textureUploads = 0;
        uploadedBufferBytes = 0;
    }

private:
    std::uint32_t next_ = 1;
    TargetId target_ = 0;
};

}  // namespace engine
