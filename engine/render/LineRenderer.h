// engine/render/LineRenderer.h
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A strip through `positions`, its width running from startWidth to endWidth and its
/// colour from startColor to endColor. The strip lies in the plane of the object's local
/// x and y axes (it widens across the line within that plane).
class LineRenderer : public Renderer {
    GP_OBJECT(LineRenderer, Renderer)
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void set_positionCount(int count);
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points);

    Bounds bounds() const override;
    Mesh* renderMesh() override;
    Matrix4x4 renderMatrix() const override;
    void PrepareForRender() override;
    void Awake() override;

private:
    void Rebuild();
    std::vector<Vector3> positions_;
    Mesh mesh_;
    bool dirty_ = true;
    Matrix4x4 builtWith_;
};

}  // namespace engine
