// engine/core/ObjectTree.h
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/core/FieldContext.h"

namespace engine {

class GameObject;
class Transform;

/// Builds object trees from JSON and writes them back; templates, scenes and clones all
/// go through here. A node is
///   {"name": "Bg", "active": true, "tag": "...", "layer": 0,
///    "components": [{"$type": "Image", "$enabled": true, <fields>...}, ...],
///    "children": [<node>...]}
/// A component whose type is a Transform sets up (or replaces) the node's transform.
/// References inside the tree are {"ref": "Child/Grandchild"} paths from the tree's root
/// (a segment "#2" picks a child by index); they are wired after the whole tree exists,
/// and only then does the tree wake up (Awake, OnEnable), so hooks see every field set.
///
/// A node may embed another template: {"template": "UI/Widget/MoneyBar", "name": ...,
/// "active": ..., "components": [...], "children": [...]} builds that template's tree in
/// its place (its own references stay relative to its own root), then applies the node:
/// name, active, tag and layer when given; each listed component sets its fields on the
/// embedded root's component of the same type (added when there is none); the children
/// are appended. Its "overrides" {"Reward/Btn_Claim": {<node members>}, ...} apply the
/// same way to objects inside the embedded copy, found by path from its root, so the
/// embedding tree can wire a nested button or field to itself; their references are the
/// embedding tree's own.
class ObjectTree {
public:
    /// Finds an embedded template's root node by content path; null (with `error` set)
    /// when there is none. The resources module installs it; the node must stay alive
    /// until the build returns.
    using TemplateSource = const nlohmann::json* (*)(std::string_view path, std::string& error);
    static inline TemplateSource templateSource = nullptr;
    /// Embedding deeper than this is refused (a template that embeds itself).
    static constexpr int kMaxTemplateDepth = 16;

    /// Builds under `parent` (null: a root of the scene being built, else the active one).
    /// Returns null and reports through the context when the node is unusable; field
    /// errors are reported but do not stop the build.
    static GameObject* Build(const nlohmann::json& node, Transform* parent, FieldReadContext& ctx);
    /// Writes a tree; references to objects outside it go into ctx.externals.
    static void Write(const GameObject* root, nlohmann::json& out, FieldWriteContext& ctx);
    /// Resolves a path from `root` as written in references; null when absent.
    static GameObject* Resolve(GameObject* root, std::string_view path);

private:
    struct Builder;
};

}  // namespace engine
