/*
 * Answers questions about registered types by walking from a type up through its base links. The
 * registry holds plain pointers in registration order and searches them linearly, so a registered
 * TypeInfo must stay alive while lookups can reach it.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Log.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The derived type is searched first, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (base) base->ForEachField(visit);
    for (const auto& f : fields) visit(f);
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so static initializers elsewhere can register types in whatever
    // order they run.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo* type) {
    for (const TypeInfo* t : types_) {
        if (t->name == type->name || t->fullName == type->fullName) {
            Log::Error("Type registered twice: " + type->fullName);
            return;
        }
    }
    types_.push_back(type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // A full pass over short names comes first, so a short-name match wins even over an earlier
    // entry's full name.
    for (const TypeInfo* t : types_)
        if (t->name == name) return t;
    for (const TypeInfo* t : types_)
        if (t->fullName == name) return t;
    return nullptr;
}

}  // namespace engine
