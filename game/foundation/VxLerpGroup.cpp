// game/foundation/VxLerpGroup.cpp
#include "game/foundation/VxLerpGroup.h"

#include "game/foundation/MathTools.h"

namespace game {

// Spreads one value over a list of child animators, each with its own window and curve. Init
// prunes and resets the list, and later values reach the children through their own Lerp, so a
// child may itself be a group.
GP_REGISTER(VxLerpGroupNode, "VxLerpGroupNode", "Vx.Lerp.VxLerpGroupNode") {
    t.Field("minInGroup", &VxLerpGroupNode::minInGroup)
        .Field("maxInGroup", &VxLerpGroupNode::maxInGroup)
        .Field("curve", &VxLerpGroupNode::curve)
        .Field("lerp", &VxLerpGroupNode::lerp);
}

GP_REGISTER(VxLerpGroup, "VxLerpGroup", "Vx.Lerp.VxLerpGroup") {
    t.Field("groupNode", &VxLerpGroup::groupNode)
        .Field("start_time", &VxLerpGroup::start_time)
        .Field("space_time", &VxLerpGroup::space_time)
        .Field("node_len_time", &VxLerpGroup::node_len_time);
}

void VxLerpGroup::Init() {
    CleanExec(true);
    CheckNode();
    percent = 0;
    for (VxLerpGroupNode& node : groupNode)
        if (VxLerpBase* child = node.lerp.get()) child->Init();
}

void VxLerpGroup::CheckNode() {
    // Erasing moves later nodes down, so indexes and references into groupNode don't survive this
    // call.
    std::erase_if(groupNode, [](const VxLerpGroupNode& node) { return !node.lerp; });
}

void VxLerpGroup::AddNode(VxLerpBase* lerp) {
    VxLerpGroupNode node;
    node.lerp = engine::Ref<VxLerpBase>(lerp);
    groupNode.push_back(std::move(node));
}

void VxLerpGroup::_Lerp(float value, bool event) {
    for (VxLerpGroupNode& node : groupNode) {
        VxLerpBase* child = node.lerp.get();
        if (!child) continue;  // destroyed since Init
        // With a window of 0.2 to 0.6, a group value of 0.4 lies half way, so the curve is read at
        // 0.5.
        float t = MathTools::Lerp(node.minInGroup, node.maxInGroup, 0, 1, value);
        child->Lerp(node.curve.Evaluate(t), true, event);
    }
}

}  // namespace game
