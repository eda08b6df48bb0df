#include "engine/core/ObjectTree.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kLayerCount = 32;  ///< Layers are bits of a camera's culling mask.
}  // namespace

struct ObjectTree::Builder {
    FieldReadContext& ctx;
    std::vector<std::unique_ptr<GameObject>> made;

    int templateDepth = 0;
    /// The pending references an embedding has already made relative to the tree's top:
    /// an outer embedding leaves those of the templates nested in it alone.
    std::vector<bool> rooted;

    GameObject* Node(const nlohmann::json& node, Transform* parent) {
        if (!node.is_object()) {
            ctx.Error("expected an object node");
            return nullptr;
        }
        if (auto t = node.find("template"); t != node.end()) return Embedded(node, *t, parent);
        // Each member is checked for its type, so a damaged file reports where it is damaged
        // and builds the rest (the name falls back) instead of throwing out of the build.
        std::string name = "GameObject";
        ReadName(node, name);
        auto owned = std::make_unique<GameObject>(std::move(name));
        GameObject* go = owned.get();
        made.push_back(std::move(owned));
        if (parent) go->transform()->AttachTo(parent, -1);
        ApplyNode(go, node, false);
        return go;
    }

    /// The node's name into `name` when it has a valid one.
    bool ReadName(const nlohmann::json& node, std::string& name) {
        auto it = node.find("name");
        if (it == node.end()) return false;
        if (it->is_string()) {
            name = it->get<std::string>();
            return true;
        }
        MemberError("name", "expected a text");
        return false;
    }

    /// Flags, components and children of a node onto an object (an embedded template's root
    /// also takes the node's name); `merge` sets the fields of an existing component of the
    /// same type instead of adding one.
    void ApplyNode(GameObject* go, const nlohmann::json& node, bool merge) {
        if (std::string name; merge && ReadName(node, name)) go->set_name(name);
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean())
                go->activeSelf_ = it->get<bool>();
            else
                MemberError("active", "expected true or false");
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string())
                go->set_tag(it->get<std::string>());
            else
                MemberError("tag", "expected a text");
        }
        if (auto it = node.find("layer"); it != node.end()) {
            if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < kLayerCount)
                go->set_layer(static_cast<int>(it->get<std::int64_t>()));
            else
                MemberError("layer", "expected a whole number from 0 to " + std::to_string(kLayerCount - 1));
        }

        if (auto comps = node.find("components"); comps != node.end()) {
            FieldPathScope scope(ctx, "components");
            if (!comps->is_array()) {
                ctx.Error("expected an array");
            } else {
                for (size_t i = 0; i < comps->size(); ++i) {
                    FieldPathScope item(ctx, i);
                    AddComponent(go, (*comps)[i], merge);
                }
            }
        }
        if (auto kids = node.find("children"); kids != node.end()) {
            FieldPathScope scope(ctx, "children");
            if (!kids->is_array()) {
                ctx.Error("expected an array");
            } else {
                for (size_t i = 0; i < kids->size(); ++i) {
                    FieldPathScope item(ctx, i);
                    Node((*kids)[i], go->transform());
                }
            }
        }
    }

    /// The path of `go` from the root of the tree being built, as references write it.
    static std::string PathFromTop(const GameObject* go) {
        std::string path;
        for (const GameObject* o = go; o->parentObject(); o = o->parentObject()) {
            std::string step = "#" + std::to_string(o->transform()->GetSiblingIndex());
            path = path.empty() ? step : step + "/" + path;
        }
        return path;
    }

    GameObject* Embedded(const nlohmann::json& node, const nlohmann::json& path, Transform* parent) {
        FieldPathScope scope(ctx, "template");
        if (!path.is_string()) {
            ctx.Error("expected a template's content path");
            return nullptr;
        }
        const std::string& name = path.get_ref<const std::string&>();
        if (templateDepth >= ObjectTree::kMaxTemplateDepth) {
            ctx.Error("template '" + name + "' embeds templates deeper than " +
                      std::to_string(ObjectTree::kMaxTemplateDepth) + " levels (does it embed itself?)");
            return nullptr;
        }
        std::string error = "no template source is installed";
        const nlohmann::json* inner = ObjectTree::templateSource ? ObjectTree::templateSource(name, error) : nullptr;
        if (!inner) {
            ctx.Error("template '" + name + "': " + error);
            return nullptr;
        }
        // The embedded tree's references are relative to its own root: move them under it
        // once it stands.
        const size_t firstRef = ctx.PendingRefs().size();
        ++templateDepth;
        GameObject* go = Node(*inner, parent);
        --templateDepth;
        if (!go) return nullptr;
        const std::string prefix = PathFromTop(go);
        rooted.resize(ctx.PendingRefs().size(), false);
        for (size_t i = firstRef; i < ctx.PendingRefs().size(); ++i) {
            if (rooted[i]) continue;
            rooted[i] = true;
            if (prefix.empty()) continue;
            std::string& ref = ctx.PendingRefs()[i].path;
            ref = ref.empty() ? prefix : prefix + "/" + ref;
        }
        ApplyNode(go, node, true);
        ApplyOverrides(go, node);
        return go;
    }

    /// The embedding node's "overrides": each names an object inside the embedded copy by
    /// its path from the copy's root, and tunes it as the node tunes the root.
    void ApplyOverrides(GameObject* go, const nlohmann::json& node) {
        auto it = node.find("overrides");
        if (it == node.end()) return;
        FieldPathScope scope(ctx, "overrides");
        if (!it->is_object()) {
            ctx.Error("expected an object of paths inside the template");
            return;
        }
        for (const auto& [path, patch] : it->items()) {
            FieldPathScope item(ctx, path);
            GameObject* target = ObjectTree::Resolve(go, path);
            if (!target || path.empty()) {
                ctx.Error("no object '" + path + "' inside the embedded template");
                continue;
            }
            if (!patch.is_object()) {
                ctx.Error("expected an object node");
                continue;
            }
            ApplyNode(target, patch, true);
        }
    }

    void MemberError(const char* member, const std::string& what) {
        FieldPathScope scope(ctx, member);
        ctx.Error(what);
    }

    void AddComponent(GameObject* go, const nlohmann::json& entry, bool merge = false) {
        if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) {
            ctx.Error("a component needs \"$type\"");
            return;
        }
        std::string typeName = entry["$type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->isComponent) {
            ctx.Error("unknown component type '" + typeName + "'");
            return;
        }
        Component* target = nullptr;
        if (merge && !type->IsA(Transform::StaticType()))
            for (const auto& c : go->components_)
                if (&c->GetType() == type) {
                    target = c.get();
                    break;
                }
        if (target) {
            // an embedded template's component: the node sets some of its fields
        } else if (type->IsA(Transform::StaticType())) {
            if (&go->transform()->GetType() == type) {
                target = go->transform();
            } else if (type->factory) {
                std::unique_ptr<Object> made = type->factory();
                auto* t = dynamic_cast<Transform*>(made.release());
                t->gameObject_ = go;
                t->TakeOverFrom(*go->transform());
                for (auto& p : go->components_)
                    if (p.get() == go->transform_) {
                        p->KillLife();
                        p.reset(t);
                    }
                go->transform_ = t;
                target = t;
            }
        } else if (type->factory) {
            std::unique_ptr<Object> made = type->factory();
            auto* c = dynamic_cast<Component*>(made.release());
            c->gameObject_ = go;
            go->components_.emplace_back(c);
            target = c;
        }
        if (!target) {
            ctx.Error("component type '" + typeName + "' cannot be created");
            return;
        }
        if (auto it = entry.find("$enabled"); it != entry.end()) {
            if (it->is_boolean())
                target->enabled_ = it->get<bool>();
            else
                MemberError("$enabled", "expected true or false");
        }
        ReadFields(*type, target, entry, ctx);
    }
};

namespace {

bool ParseIndex(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool PathOf(const GameObject* root, const Object* target, std::string& path) {
    auto* go = dynamic_cast<const GameObject*>(target);
    if (!go) return false;
    std::vector<int> indexes;
    for (const GameObject* o = go; o != root; o = o->parentObject()) {
        if (!o) return false;
        indexes.push_back(o->transform()->GetSiblingIndex());
    }
    path.clear();
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += '#' + std::to_string(*it);
    }
    return true;
}

void WriteNode(const GameObject* go, nlohmann::json& out, FieldWriteContext& ctx) {
    out = nlohmann::json::object();
    out["name"] = go->name();
    out["active"] = go->activeSelf();
    out["tag"] = go->tag();
    out["layer"] = go->layer();
    auto& comps = out["components"] = nlohmann::json::array();
    for (const auto& c : go->components()) {
        nlohmann::json entry = nlohmann::json::object();
        WriteFields(c->GetType(), c.get(), entry, ctx);
        entry["$type"] = c->GetType().name;
        entry["$enabled"] = c->enabled();
        comps.push_back(std::move(entry));
    }
    auto& kids = out["children"] = nlohmann::json::array();
    for (int i = 0; i < go->childCount(); ++i) {
        nlohmann::json child;
        WriteNode(go->GetChildObject(i), child, ctx);
        kids.push_back(std::move(child));
    }
}

}  // namespace

GameObject* ObjectTree::Resolve(GameObject* root, std::string_view path) {
    GameObject* current = root;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        int index = -1;
        if (part[0] == '#' && ParseIndex(part.substr(1), index)) {
            current = current->GetChildObject(index);
        } else {
            Transform* t = current->transform()->Find(part);
            current = t ? t->gameObject() : nullptr;
        }
    }
    return current;
}

GameObject* ObjectTree::Build(const nlohmann::json& node, Transform* parent, FieldReadContext& ctx) {
    Builder b{ctx, {}};
    GameObject* root = b.Node(node, nullptr);
    if (!root) return nullptr;

    for (auto& ref : ctx.PendingRefs()) {
        GameObject* found = Resolve(root, ref.path);
        Object* target = nullptr;
        if (found) target = ref.wanted->IsA(GameObject::StaticType()) ? static_cast<Object*>(found) : found->GetComponent(*ref.wanted);
        if (!target)
            ctx.Error("reference '" + ref.path + "' (" + ref.wanted->name + ") not found, at " + ref.where);
        ref.assign(target);
    }
    ctx.PendingRefs().clear();

    // Hand the objects to the runtime, then wake the tree up from its root.
    Runtime& rt = Runtime::Get();
    for (auto& o : b.made) {
        o->adopted_ = true;
        rt.objects_.push_back(std::move(o));
    }
    if (parent) {
        root->transform()->AttachTo(parent, -1);
        root->transform()->MarkDirty();
        root->UpdateActiveInHierarchy(parent->gameObject()->activeInHierarchy());
    } else {
        if (Scene* s = SceneManager::Get().TargetSceneForNewObjects()) {
            s->AddRoot(root);
            root->scene_ = s;
        }
        root->UpdateActiveInHierarchy(true);
    }
    return root;
}

void ObjectTree::Write(const GameObject* root, nlohmann::json& out, FieldWriteContext& ctx) {
    auto previous = ctx.pathOf;
    ctx.pathOf = [root](const Object* o, std::string& path) { return PathOf(root, o, path); };
    WriteNode(root, out, ctx);
    ctx.pathOf = previous;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    nlohmann::json tree;
    FieldWriteContext wctx;
    ObjectTree::Write(original, tree, wctx);
    FieldReadContext rctx("clone of " + original->name());
    rctx.externals = std::move(wctx.externals);
    GameObject* copy = ObjectTree::Build(tree, nullptr, rctx);
    if (!copy) return nullptr;
    copy->set_name(original->name() + "(Clone)");
    if (!parent) {
        copy->transform()->set_localPosition(original->transform()->position());
        copy->transform()->set_localRotation(original->transform()->rotation());
    } else {
        copy->transform()->SetParent(parent, worldPositionStays);
    }
    return copy;
}

}  // namespace engine
