// game/ui/OutlineMeshCache.cpp
#include "game/ui/OutlineMeshCache.h"

#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game::ModelOutline {

using engine::Vector3;

GP_REGISTER(OutlineMeshCache, "OutlineMeshCache", "ModelOutline.OutlineMeshCache") {}

OutlineMeshCache* OutlineMeshCache::I() {
    if (OutlineMeshCache* existing = _instance.get()) return existing;
    auto* cache = engine::GameObject::Create("OutlineMeshCache")->AddComponent<OutlineMeshCache>();
    _instance = cache;  // also before its Awake, should the scene not be running
    return cache;
}

void OutlineMeshCache::Awake() {
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void OutlineMeshCache::OnDestroy() {
    // The check keeps the destruction of a second instance from clearing the reference to the
    // current one.
    if (_instance.get() == this) _instance = {};
}

std::vector<Vector3> OutlineMeshCache::SmoothNormals(const engine::Mesh& mesh) const {
    const size_t n = mesh.vertices.size();
    std::vector<Vector3> normals(n, Vector3::Zero());
    // The bound on mesh.normals covers a mesh with fewer normals than vertices; the rest stay zero
    // and add nothing to a group's sum.
    for (size_t i = 0; i < n && i < mesh.normals.size(); ++i) normals[i] = mesh.normals[i];

    // Vertices by exact position (a NaN position matches nothing and stays alone).
    std::map<std::tuple<float, float, float>, std::vector<size_t>> groups;
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        // NaN compares neither less nor greater than any number, so as a map key it would break
        // the ordering the map relies on.
        if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) continue;
        groups[{p.x, p.y, p.z}].push_back(i);
    }
    for (const auto& [position, members] : groups) {
        // A vertex alone at its position keeps its normal exactly as the mesh has it, without
        // normalising.
        if (members.size() < 2) continue;
        Vector3 sum = Vector3::Zero();
        // Two faces meeting at a right angle, with normals (1, 0, 0) and (0, 1, 0), both end up
        // with about (0.71, 0.71, 0).
        for (size_t i : members) sum += normals[i];
        const Vector3 smooth = sum.Normalized();  // zero when the sum is shorter than 0.00001
        for (size_t i : members) normals[i] = smooth;
    }
    return normals;
}

}  // namespace game::ModelOutline
