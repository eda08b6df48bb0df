/*
 * Reads back what a message's sender holds and gives it a text form. An engine object destroyed
 * since then counts as null.
 */
#include "game/framework/NotifySender.h"

#include "engine/format/Format.h"

namespace game {

bool NotifySender::IsNull() const {
    // Asks object() instead of the variant's kind, because a reference to a destroyed object still
    // occupies the variant.
    return !position() && !object() && !std::holds_alternative<RecordRef>(value_);
}

engine::Object* NotifySender::object() const {
    const auto* ref = std::get_if<engine::Ref<engine::Object>>(&value_);
    return ref ? ref->get() : nullptr;
}

std::string NotifySender::ToString() const {
    if (const engine::Vector3* p = position())
        return engine::Format("({0:F2}, {1:F2}, {2:F2})", p->x, p->y, p->z);
    if (const engine::Object* o = object()) return o->name();
    if (const auto* r = std::get_if<RecordRef>(&value_)) return r->type->name;
    return "null";
}

}  // namespace game
