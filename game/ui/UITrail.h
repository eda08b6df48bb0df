// game/ui/UITrail.h
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

/// A mesh effect that replaces its graphic's mesh with a trail of where the graphic has
/// recently been. Every frame the variant samples the world position (PositionCollect) and
/// asks for a rebuild; the rebuild clears the mesh and builds the trail from `Positions`.
class UITrail : public engine::BaseMeshEffect {
    GP_OBJECT(UITrail, engine::BaseMeshEffect)

public:
    /// Recent world positions, oldest first.
    std::vector<engine::Vector3> Positions;

    void ModifyMesh(engine::VertexHelper& vh) override;
    virtual void PositionCollect() {}
    virtual void BuildTrail(engine::VertexHelper& /*vh*/) {}
    virtual void Clear() {}

    void Update() override { PositionCollect(); }
    bool WantsUpdate() const override { return true; }
};

}  // namespace game
