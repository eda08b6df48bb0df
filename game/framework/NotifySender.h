// game/framework/NotifySender.h
#pragma once
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

/// Who posted a bus message: nothing, an engine object (read as null once destroyed), or a
/// boxed 3D position (the coin-fly and hand-guide commands send one).
class NotifySender {
public:
    NotifySender() = default;
    NotifySender(std::nullptr_t) {}
    NotifySender(engine::Object* object) {
        if (object) value_ = engine::Ref<engine::Object>(object);
    }
    NotifySender(const engine::Vector3& position) : value_(position) {}

    bool IsNull() const;
    /// The object, or null (also for a position or an object since destroyed).
    engine::Object* object() const;
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(object());
    }
    /// The boxed position, or null when the sender is not one.
    const engine::Vector3* position() const { return std::get_if<engine::Vector3>(&value_); }

    /// The object's name, "(x, y, z)" for a position, "null" for no sender.
    std::string ToString() const;

private:
    std::variant<std::monostate, engine::Ref<engine::Object>, engine::Vector3> value_;
};

}  // namespace game
