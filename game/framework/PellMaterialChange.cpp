// game/framework/PellMaterialChange.cpp
#include "game/framework/PellMaterialChange.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/framework/CacheManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(PellMaterialChange, "PellMaterialChange", "PellMaterialChange") {
    t.Field("renderer", &PellMaterialChange::renderer)
        .Field("path", &PellMaterialChange::path)
        .Field("key", &PellMaterialChange::key);
}

bool PellMaterialChange::IsPlainName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" fails as well as "../a", while "Hair_01" passes.
    return !name.empty() && name.find("..") == std::string_view::npos &&
           name.find_first_of("/\\") == std::string_view::npos;
}

void PellMaterialChange::Awake() {
    // Only fills a gap: a renderer set in the template is kept.
    if (!renderer) renderer = GetComponent<engine::Renderer>();
}

void PellMaterialChange::Start() {
    const CacheGroup* group = CacheManager::Default();
    if (!group) {
        VxDebug::Warnning("PellMaterialChange on '" + gameObject()->name() + "': no cache manager");
        return;
    }
    const std::string name = group->GetString(key);
    // No name stored under `key`: the renderer keeps the material it has.
    if (name.empty()) return;
    // The name comes from stored data: it must pick a material in `path`, never walk out of it.
    if (!IsPlainName(name)) {
        VxDebug::Error("PellMaterialChange on '" + gameObject()->name() + "': the material name '" + name +
                       "' under '" + key + "' is not a plain name; nothing loaded");
        return;
    }
    ResManager* loader = ResManager::instance.get();
    if (!loader) {
        VxDebug::Warnning("PellMaterialChange on '" + gameObject()->name() + "': no resource loader");
        return;
    }
    // With the default fields and a stored "Red" this asks for "Material/Red". Passing `this`
    // makes OnLoad receive the result, so the material is not set here.
    loader->LoadRes<engine::Material>(path + "/" + name, 1, this, false);
}

void PellMaterialChange::OnLoad(const std::string&, const ResObject& _obj, const std::any&) {
    engine::Renderer* target = renderer.get();
    // The renderer is held by reference and may be missing or gone by the time the load is
    // answered.
    if (!target) return;
    std::shared_ptr<engine::Material> material = _obj.assetAs<engine::Material>();
    // The renderer gets its own copy, so later changes made through it do not reach the loaded
    // asset. A result that is not a material clears the renderer's material.
    target->set_sharedMaterial(material ? std::make_shared<engine::Material>(*material) : nullptr);
}

}  // namespace game
