// game/framework/PellMaterialChange.h
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/framework/IResLoadCallback.h"

namespace game {

/// Puts on its renderer the material named by the text under `key` in the "Default" cache
/// group, loaded from "<path>/<name>" before the first frame. Without a renderer set it takes
/// the one on its object.
class PellMaterialChange : public engine::Component, public IResLoadCallback {
    GP_OBJECT(PellMaterialChange, engine::Component)

public:
    engine::Ref<engine::Renderer> renderer;
    std::string path = "Material";
    std::string key = "HairName";

    /// True for a name that stays inside `path`: not empty, no "..", no "/" or "\".
    static bool IsPlainName(std::string_view name);

    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
    /// The renderer's material becomes a copy of the object when it is a material, else none.
    void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) override;
};

}  // namespace game
