// game/foundation/VxLerpSkinmeshRenderBlendShape.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// One blend shape driven over [minInGroup, maxInGroup] of the driver's value.
struct VxLerpBlendShapeNode {
    GP_RECORD(VxLerpBlendShapeNode)
    int Id = 0;  ///< The blend shape's index; a negative one stands for no shape.
    float minInGroup = 0;
    float maxInGroup = 1;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

/// Sets blend-shape weights of a skinned mesh: weight of a node's shape = 100 × clamp01(curve(t)),
/// t the value remapped from the node's range (0 when its bounds are equal).
class VxLerpSkinmeshRenderBlendShape : public VxLerpBase {
    GP_OBJECT(VxLerpSkinmeshRenderBlendShape, VxLerpBase)

public:
    /// Null: the skinned mesh on its own object, taken when it wakes (an error when none).
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    std::vector<VxLerpBlendShapeNode> groupNode;
    // Layout values for editing tools; no effect at run time.
    float start_time = 0;
    float space_time = 0.1f;
    float node_len_time = 0.1f;

    void Awake() override;
    /// Clears the marks, drops the nodes without a shape and sets percent to 0.
    void Init() override;
    /// Drops every node whose Id is negative, keeping the order of the rest.
    void CheckNode();
    /// Appends a default node and returns it.
    VxLerpBlendShapeNode& AddNode();

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
