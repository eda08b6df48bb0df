// game/ui/UISpriteSheetAnimation.cpp
#include "game/ui/UISpriteSheetAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/ui/UiEffectListPool.h"

namespace game {

GP_REGISTER(UISpriteSheetAnimation, "UISpriteSheetAnimation", "Game.UI.UISpriteSheetAnimation") {
    t.Field("Duration", &UISpriteSheetAnimation::Duration);
    t.Field("Row", &UISpriteSheetAnimation::Row);
    t.Field("Col", &UISpriteSheetAnimation::Col);
    t.Field("EmptyFrame", &UISpriteSheetAnimation::EmptyFrame);
    t.Field("FrameUV", &UISpriteSheetAnimation::FrameUV);
    t.Field("FrameSize", &UISpriteSheetAnimation::FrameSize);
    t.Field("lastId", &UISpriteSheetAnimation::lastId);
    t.Field("tick", &UISpriteSheetAnimation::tick);
}

namespace {
// Multiplied as long long so that large counts don't overflow int. The result is at least 1, which
// the clamp in FrameAt needs for its upper bound.
long long Cells(int rows, int cols) { return static_cast<long long>(std::max(rows, 1)) * std::max(cols, 1); }
}  // namespace

void UISpriteSheetAnimation::Awake() {
    // Worked out only here: a later change of Row or Col reaches the cell size when Awake runs
    // again.
    FrameSize = {1.0f / static_cast<float>(std::max(Col, 1)), 1.0f / static_cast<float>(std::max(Row, 1))};
    // FrameAt never returns -1, so the next Update is sure to set FrameUV.
    lastId = -1;
}

int UISpriteSheetAnimation::FrameAt(float phase) const {
    if (!(Duration > 0)) return 0;
    // Row x Col less the empty cells, but at least one frame and never more than the cells.
    const long long frames = std::clamp(static_cast<long long>(Row) * Col - EmptyFrame, 1LL, Cells(Row, Col));
    // With Duration 2 and 4 frames, phase 1.2 gives 2.4, so frame 2. The cap below keeps rounding
    // near the end of the loop from reaching frame 4.
    const float at = phase / Duration * static_cast<float>(frames);
    return at > 0 ? static_cast<int>(std::min(static_cast<long long>(at), frames - 1)) : 0;
}

void UISpriteSheetAnimation::Update() {
    // Read before tick advances, so a restart shows phase 0 first.
    const float phase = Duration > 0 ? std::fmod(tick, Duration) : 0.0f;
    tick += engine::Time::deltaTime;
    const int frame = FrameAt(phase);
    if (frame == lastId) return;
    lastId = frame;
    const int cols = std::max(Col, 1), rows = std::max(Row, 1);
    // v counts from the bottom, so the row is flipped: in a 2 x 2 sheet frame 1 sits at (0.5, 0.5)
    // and frame 2 at (0, 0).
    FrameUV = {FrameSize.x * static_cast<float>(frame % cols), FrameSize.y * static_cast<float>(rows - 1 - frame / cols)};
    Refresh();
}

void UISpriteSheetAnimation::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    RewriteTriangleStream(vh, [this](std::vector<engine::UIVertex>& stream) {
        for (engine::UIVertex& v : stream) {
            v.uv0.x = v.uv0.x * FrameSize.x + FrameUV.x;
            v.uv0.y = v.uv0.y * FrameSize.y + FrameUV.y;
        }
    });
}

}  // namespace game
