// game/gameplay/RoundedRectMesh.h
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"

namespace game {

/// A flat rounded rectangle in the x-z plane, centred on its object, built into the mesh
/// filter on the same object: the ground plates under the board.
///
/// A fan from the centre: each corner's arc (or a single point where its radius is 0), and
/// one edge triangle between neighbouring corners. Texture coordinates run 0..1 across the
/// rectangle so that a tiled material lines up with the cells.
class RoundedRectMesh : public engine::Component {
    GP_OBJECT(RoundedRectMesh, engine::Component)

public:
    float width = 1;
    float height = 1;
    int cornerSegments = 8;
    float TopLeftRadius = 0.3f;
    float TopRightRadius = 0.3f;
    float BottomLeftRadius = 0.3f;
    float BottomRightRadius = 0.3f;
    bool AutoInit = false;  ///< Build the mesh before the first frame.
    engine::Ref<engine::MeshFilter> meshFilter;
    float halfWidth = 0;
    float halfHeight = 0;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    /// Builds the mesh from the current fields.
    void Rebuild();
    /// Sets the size; each radius and the segment count only when not negative (a negative
    /// value keeps the current one); then builds.
    void Rebuild(float w, float h, int segments, float topLeft, float topRight, float bottomLeft,
                 float bottomRight);

    /// The mesh of the current fields, into `mesh` (cleared first).
    void CreateRoundedRectMesh(engine::Mesh& mesh);

private:
    /// One corner's vertices and fan triangles; returns the index of its last vertex.
    int AddCorner(const engine::Vector2& centre, float radius, float startAngle);
    engine::Vector2 UvOf(float x, float z) const;

    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::shared_ptr<engine::Mesh> own_;  ///< Built here; content meshes stay untouched.
};

}  // namespace game
