// game/ui/UITrail_Triangle.cpp
#include "game/ui/UITrail_Triangle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MeshEffectHelper.h"

namespace game {

using engine::Vector3;

// Samples the graphic's world position every `delay` seconds into a short queue, oldest first, and
// draws one triangle from the graphic's origin towards the oldest sample. PositionCollect fills
// the queue and asks for a refresh; BuildTrail reads only its two ends, so the samples between
// them serve to hold the tail back.
GP_REGISTER(UITrail_Triangle, "UITrail_Triangle", "Game.UI.UITrail_Triangle") {
    t.Field("_startColor", &UITrail_Triangle::_startColor);
    t.Field("_endColor", &UITrail_Triangle::_endColor);
    t.Field("delay", &UITrail_Triangle::delay);
    t.Field("CollectFrame", &UITrail_Triangle::CollectFrame);
    t.Field("tick", &UITrail_Triangle::tick);
}

void UITrail_Triangle::Start() {
    Positions.clear();
    tick = 0;
}

void UITrail_Triangle::PositionCollect() {
    tick += engine::Time::deltaTime;
    if (tick < delay) return;
    // The timer restarts at zero and drops the excess: with a `delay` of 0.15 and frames of 0.1 s,
    // a sample comes every 0.2 s.
    tick = 0;
    // With a CollectFrame of 3 the fourth sample pushes out the first. At 1 or below the queue
    // stays at one sample, too few for BuildTrail.
    if (!Positions.empty() && static_cast<int>(Positions.size()) >= CollectFrame) Positions.erase(Positions.begin());
    Positions.push_back(transform()->position());
    Refresh();
}

void UITrail_Triangle::Clear() {
    Positions.clear();
    Refresh();
}

void UITrail_Triangle::BuildTrail(engine::VertexHelper& vh) {
    // Leaves before vh.Clear, so the mesh passed in stays as it came.
    if (Positions.size() < 2) return;
    // Measured in the trail's own space, so a scaled burst draws the triangle as long as
    // the path it flew, not scale times longer.
    const engine::Transform* self = transform();
    Vector3 newest = self->InverseTransformPoint(Positions.back());
    Vector3 oldest = self->InverseTransformPoint(Positions.front());
    // Only the offset between the samples counts, since the base sits at the origin. With the
    // newest at (30, 40) and the oldest at (0, 0), the apex lands at (-30, -40), 50 units away.
    Vector3 back = oldest - newest;
    Vector3 direction = Vector3(back.x, back.y, 0).Normalized();
    float halfWidth = (rectTransform() ? rectTransform()->rect().width : 0.0f) * 0.5f;
    vh.Clear();
    Vector3 left = MeshEffectHelper::CalculatePointLeft(Vector3::Zero(), direction, halfWidth);
    Vector3 right = MeshEffectHelper::CalculatePointRight(Vector3::Zero(), direction, halfWidth);
    Vector3 apex = direction * back.Magnitude();
    MeshEffectHelper::AddUIVertex(vh, {left.x, left.y}, _startColor, {0, 0});
    MeshEffectHelper::AddUIVertex(vh, {right.x, right.y}, _startColor, {1, 0});
    MeshEffectHelper::AddUIVertex(vh, {apex.x, apex.y}, _endColor, {0.5f, 1});
    vh.AddTriangle(0, 2, 1);
}

}  // namespace game
