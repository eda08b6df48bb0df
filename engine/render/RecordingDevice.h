// engine/render/RecordingDevice.h
#pragma once
#include <string>
#include <unordered_map>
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
        double pixels = 0;  ///< What the draw covers, when countPixels is on.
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
    void UpdateMesh(MeshId mesh, const Vertex* vertices, int vertexCount, const std::uint32_t* indices,
                    int indexCount, bool) override;
    void DestroyMesh(MeshId mesh) override { shapes_.erase(mesh); }
    BufferId CreateBuffer() override { return next_++; }
    void UpdateBuffer(BufferId, const void*, std::size_t bytes) override { uploadedBufferBytes += bytes; }
    void DestroyBuffer(BufferId) override {}
    ProgramId CreateProgram(const std::string&, const std::string&, std::string&) override { return next_++; }
    void DestroyProgram(ProgramId) override {}
    void SetTarget(TargetId target, int x, int y, int width, int height) override {
        target_ = target;
        viewport_[0] = x, viewport_[1] = y, viewport_[2] = width, viewport_[3] = height;
    }
    void Clear(unsigned flags, const Color& color, float) override {
        clears.push_back({target_, flags, color});
    }
    void Draw(const DrawCommand& c) override;
    void ReadPixels(int, int, int width, int height, std::uint8_t* rgba) override;

    /// When false, draws are only counted (benchmarks).
    bool keepRecords = true;
    /// When true, meshes keep their positions and every draw adds the pixels it covers on its
    /// target (its triangles projected and clipped to the viewport, faces the pass culls left
    /// out, times its instances) to pixelsShaded: the fill a GPU would do, overdraw included.
    /// Set it before the meshes are uploaded.
    bool countPixels = false;
    double pixelsShaded = 0;
    /// Draws whose cover was not counted: their instances come from buffers or their counts
    /// from an indirect buffer, neither of which the device keeps.
    long uncountedDraws = 0;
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
        pixelsShaded = 0;
        uncountedDraws = 0;
    }

    /// The pixels a draw covers (what countPixels adds up).
    double CoveredPixels(const DrawCommand& c) const;

private:
    struct Shape {
        std::vector<Vector3> positions;
        std::vector<std::uint32_t> indices;
    };
    std::unordered_map<MeshId, Shape> shapes_;
    std::uint32_t next_ = 1;
    TargetId target_ = 0;
    int viewport_[4] = {0, 0, 0, 0};
};

}  // namespace engine
