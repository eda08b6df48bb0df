/*
 * Moves reflected fields between objects and JSON, and encodes pointers to other objects. A target
 * that ctx.pathOf can name is written as a path, with a type when it is a component; one it cannot
 * name goes into ctx.externals and is written as an index. Reading accepts both forms, and an
 * index only makes sense with a list in the same order as the one written.
 */
#include "engine/core/FieldCodec.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

bool ReadFields(const TypeInfo& type, void* object, const nlohmann::json& j, FieldReadContext& ctx) {
    bool ok = true;
    type.ForEachField([&](const FieldInfo& f) {
        auto it = j.find(f.name);
        if (it == j.end()) return;  // missing members keep their defaults
        // The read comes before `&& ok`, so a failed field does not stop the ones after it from
        // being read.
        ok = f.read(object, *it, ctx) && ok;
    });
    return ok;
}

void WriteFields(const TypeInfo& type, const void* object, nlohmann::json& out, FieldWriteContext& ctx) {
    type.ForEachField([&](const FieldInfo& f) { f.write(object, out[f.name], ctx); });
}

void WriteObjectRef(const Object* target, nlohmann::json& out, FieldWriteContext& ctx) {
    if (!target || !target->IsAlive()) {
        out = nullptr;
        return;
    }
    const Object* anchor = target;
    if (auto* c = dynamic_cast<const Component*>(target)) anchor = c->gameObject();
    std::string path;
    if (ctx.pathOf && ctx.pathOf(anchor, path)) {
        out = nlohmann::json{{"ref", path}};
        // The type picks the component again on reading, also for a field of a base type.
        if (anchor != target) out["type"] = target->GetType().name;
        return;
    }
    // Nothing looks for an earlier entry: a target written twice takes two indexes, and the first
    // in an empty list is 0.
    ctx.externals.push_back(const_cast<Object*>(target));
    out = nlohmann::json{{"ext", ctx.externals.size() - 1}};
}

// `assign` is not called on the paths that return false, so a bad reference assigns nothing.
bool ReadObjectRef(const TypeInfo& wanted, const nlohmann::json& j, FieldReadContext& ctx,
                   std::function<void(Object*)> assign) {
    if (j.is_null()) {
        assign(nullptr);
        return true;
    }
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        // {"ref": "Panel", "type": "CanvasGroup"}: that component of the object, for a
        // field whose type many components share.
        const TypeInfo* type = &wanted;
        if (auto t = j.find("type"); t != j.end()) {
            const TypeInfo* named = t->is_string() ? TypeRegistry::Instance().Find(t->get<std::string>()) : nullptr;
            if (!named || !named->IsA(wanted)) {
                ctx.Error("reference type " + t->dump() + " is no " + wanted.name);
                return false;
            }
            type = named;
        }
        // True here means the request was handed over, not that the path was found.
        ctx.RequestRef(j["ref"].get<std::string>(), type, std::move(assign));
        return true;
    }
    // A negative index is not an unsigned number, so it ends at the error below.
    if (j.is_object() && j.contains("ext") && j["ext"].is_number_unsigned()) {
        size_t index = j["ext"].get<size_t>();
        if (index >= ctx.externals.size()) {
            ctx.Error("reference to an unknown outside object");
            return false;
        }
        Object* target = ctx.externals[index];
        if (target && !target->GetType().IsA(wanted)) {
            // A component reference written from a component keeps its own type.
            if (auto* go = dynamic_cast<GameObject*>(target)) target = go->GetComponent(wanted);
        }
        assign(target);
        return true;
    }
    ctx.Error("expected a reference {\"ref\": \"path\"} or null");
    return false;
}

}  // namespace engine
