// game/ui/UITrail_Line.cpp
#include "game/ui/UITrail_Line.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MeshEffectHelper.h"

namespace game {

using engine::Vector3;
using engine::Vector4;

GP_REGISTER(UITrail_Line, "UITrail_Line", "Game.UI.UITrail_Line") {
    t.Field("StartColor", &UITrail_Line::StartColor);
    t.Field("EndColor", &UITrail_Line::EndColor);
    t.Field("Duration", &UITrail_Line::Duration);
    t.Field("MinDistance", &UITrail_Line::MinDistance);
    t.Field("LineWidth", &UITrail_Line::LineWidth);
    t.Field("tick", &UITrail_Line::tick);
}

void UITrail_Line::Start() {
    Positions.clear();
    tick = 0;
}

void UITrail_Line::PositionCollect() {
    tick += engine::Time::deltaTime;
    // The list grows until Duration has passed; after that each new point pushes out the oldest.
    // tick is held at Duration to keep it so. With Duration 1 and frames of 0.25 s the list stays
    // at 3 points.
    if (tick >= Duration) {
        tick = Duration;
        if (!Positions.empty()) Positions.erase(Positions.begin());
    }
    // Kept in world space so that old points stay behind when the graphic moves.
    Positions.push_back(transform()->position());
    Refresh();
}

void UITrail_Line::Clear() {
    Positions.clear();
    tick = 0;
    Refresh();
}

void UITrail_Line::BuildTrail(engine::VertexHelper& vh) {
    if (Positions.empty()) return;
    engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    SegmentMidPoint.clear();

    // The head, then every position at least MinDistance from the last one kept, newest first.
    Vector3 anchor = transform()->position();
    // w holds the distance along the trail from the head, which is 0 here.
    SegmentMidPoint.push_back({anchor.x, anchor.y, anchor.z, 0});
    float length = 0;
    for (auto it = Positions.rbegin(); it != Positions.rend(); ++it) {
        float l = Vector3::Distance(*it, anchor);
        // Measured from the last point kept, so slow movement still adds up: with MinDistance 10
        // and points 4, 8 and 12 units straight behind the head, only the one at 12 is kept.
        if (l < MinDistance) continue;
        length += l;
        SegmentMidPoint.push_back({it->x, it->y, it->z, length});
        anchor = *it;
    }
    const int count = static_cast<int>(SegmentMidPoint.size());
    const float total = length;
    // Points that all coincide (MinDistance 0) have no length to spread the ribbon over.
    if (count < 2 || !(total > 0)) return;

    const engine::Transform* self = transform();
    // The mesh is in the graphic's local space, so the world points are converted at each build.
    auto local = [&](int i) {
        const Vector4& p = SegmentMidPoint[static_cast<size_t>(i)];
        return self->InverseTransformPoint({p.x, p.y, p.z});
    };
    auto addPair = [&](const Vector3& at, const Vector3& direction, float halfWidth, const engine::Color& c, float v) {
        Vector3 left = MeshEffectHelper::CalculatePointLeft(at, direction, halfWidth);
        Vector3 right = MeshEffectHelper::CalculatePointRight(at, direction, halfWidth);
        MeshEffectHelper::AddUIVertex(vh, {left.x, left.y}, c, {0, v});
        MeshEffectHelper::AddUIVertex(vh, {right.x, right.y}, c, {1, v});
    };

    Vector3 current = local(0), next = local(1);
    // The curve gives a share of the rect's width: a value of 1 on a rect 40 wide puts the edges
    // 20 to each side.
    addPair(current, (next - current).Normalized(), LineWidth.Evaluate(0) * r.width * 0.5f, StartColor, 0);
    // The last point only gives the one before it a direction and gets no pair. Four points make
    // three pairs joined by two bands; two points make the head pair and no triangles.
    for (int i = 1; i < count - 1; ++i) {
        current = next;
        next = local(i + 1);
        // The share of the trail's length so far, used for colour, width and v alike: 30 of 120
        // units gives 0.25.
        float t = SegmentMidPoint[static_cast<size_t>(i)].w / total;
        engine::Color c = engine::Color::LerpUnclamped(StartColor, EndColor, engine::Mathf::Clamp01(t));
        int n = vh.currentVertCount();
        addPair(current, (next - current).Normalized(), LineWidth.Evaluate(t) * r.width * 0.5f, c, t);
        // n - 2 and n - 1 are the previous pair, n and n + 1 the new one. For the first band n is
        // 2, giving triangles (0, 2, 1) and (1, 2, 3).
        vh.AddTriangle(n - 2, n, n - 1);
        vh.AddTriangle(n - 1, n, n + 1);
    }
}

}  // namespace game
