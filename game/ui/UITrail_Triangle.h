// game/ui/UITrail_Triangle.h
#pragma once
#include "engine/math/Color.h"
#include "game/ui/UITrail.h"

namespace game {

/// One triangle pointing back along the path: its base across the graphic's origin (as
/// wide as the rect, in `startColor`), its apex at the oldest of the last `CollectFrame`
/// positions sampled every `delay` seconds (in `endColor`).
class UITrail_Triangle : public UITrail {
    GP_OBJECT(UITrail_Triangle, UITrail)

public:
    const engine::Color& startColor() const { return _startColor; }
    void set_startColor(const engine::Color& c) { _startColor = c; }
    const engine::Color& endColor() const { return _endColor; }
    void set_endColor(const engine::Color& c) { _endColor = c; }

    float delay = 0.15f;
    int CollectFrame = 3;
    float tick = 0;

    void Start() override;
    void PositionCollect() override;
    void BuildTrail(engine::VertexHelper& vh) override;
    void Clear() override;

private:
    engine::Color _startColor = engine::Color::White();
    engine::Color _endColor = engine::Color::White();
};

}  // namespace game
