// game/ui/UITrail_Line.h
#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "game/ui/UITrail.h"

namespace game {

/// A ribbon through the positions of the last `Duration` seconds (one per frame), from
/// the graphic's current place back along its path: `StartColor` at the head fading to
/// `EndColor` at the tail, as wide as `LineWidth` (over 0..1 of the length) times the
/// rect's width. Points closer than `MinDistance` to the previous kept one are skipped.
class UITrail_Line : public UITrail {
    GP_OBJECT(UITrail_Line, UITrail)

public:
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();
    float Duration = 0.5f;
    float MinDistance = 10;
    engine::AnimationCurve LineWidth = engine::AnimationCurve::Constant(0, 1, 1);
    /// Seconds since the trail started, capped at `Duration`.
    float tick = 0;
    /// The kept points of the last build: world x, y, z and the length from the head.
    std::vector<engine::Vector4> SegmentMidPoint;

    void Start() override;
    /// Samples the current world position (the oldest leaves once `Duration` has passed).
    void PositionCollect() override;
    void BuildTrail(engine::VertexHelper& vh) override;
    /// Forgets the path and starts the timer again.
    void Clear() override;
};

}  // namespace game
