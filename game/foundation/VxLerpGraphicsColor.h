// game/foundation/VxLerpGraphicsColor.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Tints a UI graphic from `start` to `end` at p clamped to 0..1.
class VxLerpGraphicsColor : public VxLerpBase {
    GP_OBJECT(VxLerpGraphicsColor, VxLerpBase)

public:
    engine::Color start = engine::Color::White();
    engine::Color end = engine::Color::White();
    /// Null: the UI graphic on its own object (taken when it wakes).
    engine::Ref<engine::Graphic> graphic;

    void Awake() override;

protected:
    void _Lerp(float value, bool event) override;
};

/// Tints a sprite renderer from `start` to `end` at p clamped to 0..1.
class VxLerpSpriteColor : public VxLerpBase {
    GP_OBJECT(VxLerpSpriteColor, VxLerpBase)

public:
    engine::Color start = engine::Color::White();
    engine::Color end = engine::Color::White();
    /// Null: the sprite renderer on its own object (taken when it wakes).
    engine::Ref<engine::SpriteRenderer> graphic;

    void Awake() override;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
