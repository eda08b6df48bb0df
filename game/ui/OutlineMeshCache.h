// game/ui/OutlineMeshCache.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game::ModelOutline {

/// Averaged normals for model outlines: vertices at one position (a hard edge split into
/// several) share the normalised sum of their normals, so an outline pushed along them
/// does not crack at the edge. One instance, made on first use, kept across scenes.
class OutlineMeshCache : public engine::Component {
    GP_OBJECT(OutlineMeshCache, engine::Component)

public:
    /// The instance; a scene object "OutlineMeshCache" carrying it is made when there is none.
    static OutlineMeshCache* I();

    std::map<std::string, std::shared_ptr<engine::Mesh>> MeshCache;  ///< Not used.

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    /// One normal per vertex: the mesh's own (zero where it has none), averaged over every
    /// group of vertices at exactly the same position.
    std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh) const;
    /// Does nothing.
    void SmoothNormals(engine::MeshFilter* /*filter*/) const {}

private:
    static inline engine::Ref<OutlineMeshCache> _instance;
};

}  // namespace game::ModelOutline
