// game/foundation/VxLerpSkinmeshRenderBlendShape.cpp
#include "game/foundation/VxLerpSkinmeshRenderBlendShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/foundation/MathTools.h"

namespace game {

// Drives several blend shapes of one skinned mesh from a single value, each over its own window
// and curve. Waking settles the mesh, Init prunes the node list and resets the percent, and each
// later value is turned into one weight per node.
GP_REGISTER(VxLerpBlendShapeNode, "VxLerpBlendShapeNode", "Vx.Lerp.VxLerpBlendShapeNode") {
    t.Field("Id", &VxLerpBlendShapeNode::Id)
        .Field("minInGroup", &VxLerpBlendShapeNode::minInGroup)
        .Field("maxInGroup", &VxLerpBlendShapeNode::maxInGroup)
        .Field("curve", &VxLerpBlendShapeNode::curve);
}

GP_REGISTER(VxLerpSkinmeshRenderBlendShape, "VxLerpSkinmeshRenderBlendShape",
            "Vx.Lerp.VxLerpSkinmeshRenderBlendShape") {
    t.Field("skinnedMesh", &VxLerpSkinmeshRenderBlendShape::skinnedMesh)
        .Field("groupNode", &VxLerpSkinmeshRenderBlendShape::groupNode)
        .Field("start_time", &VxLerpSkinmeshRenderBlendShape::start_time)
        .Field("space_time", &VxLerpSkinmeshRenderBlendShape::space_time)
        .Field("node_len_time", &VxLerpSkinmeshRenderBlendShape::node_len_time);
}

void VxLerpSkinmeshRenderBlendShape::Awake() {
    if (!skinnedMesh) {
        skinnedMesh = GetComponent<engine::SkinnedMeshRenderer>();
        // Tested again because the lookup may find nothing. The error is logged here, once per
        // waking, while _Lerp returns quietly without a mesh.
        if (!skinnedMesh)
            engine::Log::Error("VxLerpSkinmeshRenderBlendShape on '" + gameObject()->name() +
                               "': no skinned mesh on the object");
    }
    VxLerpBase::Awake();
}

void VxLerpSkinmeshRenderBlendShape::Init() {
    CleanExec(true);
    CheckNode();
    percent = 0;
}

void VxLerpSkinmeshRenderBlendShape::CheckNode() {
    // Negative ids name no blend shape. Only Init calls this here, so a node added afterwards
    // isn't checked until the next Init.
    std::erase_if(groupNode, [](const VxLerpBlendShapeNode& node) { return node.Id < 0; });
}

VxLerpBlendShapeNode& VxLerpSkinmeshRenderBlendShape::AddNode() {
    // The returned reference lasts only until groupNode grows or shrinks, so fill the node in
    // before adding another.
    return groupNode.emplace_back();
}

void VxLerpSkinmeshRenderBlendShape::_Lerp(float value, bool /*event*/) {
    engine::SkinnedMeshRenderer* mesh = skinnedMesh.get();
    if (!mesh) return;
    for (const VxLerpBlendShapeNode& node : groupNode) {
        const float t = MathTools::Lerp(node.minInGroup, node.maxInGroup, 0, 1, value);
        // Weights run from 0 to 100: a curve result of 0.5 gives 50, and an overshoot of 1.2 is
        // held at 100.
        mesh->SetBlendShapeWeight(node.Id, 100.0f * engine::Mathf::Clamp01(node.curve.Evaluate(t)));
    }
}

}  // namespace game
