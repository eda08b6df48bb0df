// game/ui/UIProgressBar_TileColor.h
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "game/ui/UIProgressBar.h"

namespace game {

/// Tiles recoloured by the fraction: the first floor(n × t) take `fill`, the rest `normal`,
/// and all take `max` when full. Each tile newly reached gets OnTileAnimation, in order.
class UIProgressBar_TileColor : public UIProgressBar {
    GP_OBJECT(UIProgressBar_TileColor, UIProgressBar)

public:
    engine::Color normal = engine::Color::White();
    engine::Color fill = engine::Color::White();
    engine::Color max = engine::Color::White();
    std::vector<engine::Ref<engine::Image>> tiles;
    int currentId = 0;

    /// Takes the images below the bar when `tiles` is empty, then Clear (no source followed).
    void Awake() override;
    void SetPercent(float t) override;
    using UIProgressBar::SetPercent;
    /// Every tile `normal`; `currentId` stays.
    void Clear() override;
    virtual void OnTileAnimation(engine::Image* /*tile*/) {}
};

/// Each tile reached pulses: its colour moves from `normal` to its new colour while its
/// scale swells to 1.2 and back, over 0.45 seconds.
class UIProgressBar_TileColor_Circle : public UIProgressBar_TileColor {
    GP_OBJECT(UIProgressBar_TileColor_Circle, UIProgressBar_TileColor)

public:
    void OnTileAnimation(engine::Image* tile) override;
};

}  // namespace game
