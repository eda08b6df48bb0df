// game/framework/IGPUInstance_Object.h
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// One instance a painter draws: where it is, its size, colour and rotation.
class IGPUInstance_Object {
public:
    virtual ~IGPUInstance_Object() = default;
    virtual void set_position(const engine::Vector3& value) = 0;
    virtual engine::Vector3 position() const = 0;
    virtual void set_scale(const engine::Vector3& value) = 0;
    virtual engine::Vector3 scale() const = 0;
    virtual void set_color(const engine::Color& value) = 0;
    virtual engine::Color color() const = 0;
    virtual void set_rotate(const engine::Quaternion& value) = 0;
    virtual engine::Quaternion rotate() const = 0;
};

}  // namespace game
