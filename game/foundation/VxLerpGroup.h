// game/foundation/VxLerpGroup.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

/// One child animator of a group, driven over [minInGroup, maxInGroup] of the group's value
/// and through its own curve.
struct VxLerpGroupNode {
    GP_RECORD(VxLerpGroupNode)

    float minInGroup = 0;
    float maxInGroup = 1;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<VxLerpBase> lerp;
};

/// One percent drives many child animators, each over its own sub-range.
class VxLerpGroup : public VxLerpBase {
    GP_OBJECT(VxLerpGroup, VxLerpBase)

public:
    /// Clears the marks, drops nodes without an animator, sets percent to 0 without applying
    /// it and initialises every child.
    void Init() override;
    /// Drops every node whose animator is missing, keeping the order of the rest.
    void CheckNode();
    /// Appends a node over the whole range with a linear curve.
    void AddNode(VxLerpBase* lerp);

    std::vector<VxLerpGroupNode> groupNode;
    // Layout values for editing tools; no effect at run time.
    float start_time = 0;
    float space_time = 0.1f;
    float node_len_time = 0.1f;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
