// tests/game/framework/GpuInstanceDot.h
#pragma once
#include "game/framework/IGPUInstance_Object.h"

namespace game::testing {

/// A plain drawn instance for the painter tests.
class GpuInstanceDot : public IGPUInstance_Object {
public:
    void set_position(const engine::Vector3& v) override { position_ = v; }
    engine::Vector3 position() const override { return position_; }
    void set_scale(const engine::Vector3& v) override { scale_ = v; }
    engine::Vector3 scale() const override { return scale_; }
    void set_color(const engine::Color& v) override { color_ = v; }
    engine::Color color() const override { return color_; }
    void set_rotate(const engine::Quaternion& v) override { rotate_ = v; }
    engine::Quaternion rotate() const override { return rotate_; }

private:
    engine::Vector3 position_;
    // One in each axis, so a dot whose scale was never set still has an area. The pixel test sets
    // only position and colour and counts on this for its 10 x 10 px squares.
    engine::Vector3 scale_{1, 1, 1};
    engine::Color color_ = engine::Color::White();
    // No turn by default, so those squares stay aligned with the pixel grid.
    engine::Quaternion rotate_ = engine::Quaternion::Identity();
};

}  // namespace game::testing
