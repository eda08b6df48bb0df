// game/framework/NotifySender.h
#pragma once
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Vector3.h"

namespace game {

/// Who posted a bus message: nothing, an engine object (read as null once destroyed), a
/// boxed 3D position (the coin-fly and hand-guide commands send one), or a registered data
/// record that outlives the message (the purchase commands send the gift pack they granted).
class NotifySender {
public:
    NotifySender() = default;
    NotifySender(std::nullptr_t) {}
    NotifySender(engine::Object* object) {
        if (object) value_ = engine::Ref<engine::Object>(object);
    }
    NotifySender(const engine::Vector3& position) : value_(position) {}
    /// A record of a GP_RECORD type; the sender keeps only its address, so the record must
    /// live at least as long as the message is read (table rows do).
    template <class T>
    static NotifySender Record(const T& record) {
        NotifySender sender;
        sender.value_ = RecordRef{&record, &T::StaticType()};
        return sender;
    }

    bool IsNull() const;
    /// The object, or null (also for a position or an object since destroyed).
    engine::Object* object() const;
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(object());
    }
    /// The boxed position, or null when the sender is not one.
    const engine::Vector3* position() const { return std::get_if<engine::Vector3>(&value_); }
    /// The record when the sender is one of type T, else null.
    template <class T>
    const T* AsRecord() const {
        const auto* ref = std::get_if<RecordRef>(&value_);
        return ref && ref->type == &T::StaticType() ? static_cast<const T*>(ref->record) : nullptr;
    }

    /// The object's name, "(x, y, z)" for a position, the type name for a record, "null"
    /// for no sender.
    std::string ToString() const;

private:
    struct RecordRef {
        const void* record;
        const engine::TypeInfo* type;
    };
    std::variant<std::monostate, engine::Ref<engine::Object>, engine::Vector3, RecordRef> value_;
};

}  // namespace game
