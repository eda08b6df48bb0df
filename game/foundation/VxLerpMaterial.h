// game/foundation/VxLerpMaterial.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Renderer;
}

namespace game {

enum class MaterialParamsLerpType { Float = 0, Color = 1, HDRColor = 2, Vector4 = 3, UV = 4 };

/// A texture's scale ("tilling") and offset.
struct VxLerpMaterialUV {
    GP_RECORD(VxLerpMaterialUV)
    engine::Vector2 tilling;
    engine::Vector2 offset;
};

/// One animated shader parameter: its name, its kind and the start and end values of each
/// kind (entry 0 and 1), and the material slot a property block goes to.
struct VxLerpMaterialNode {
    GP_RECORD(VxLerpMaterialNode)
    std::string name;
    MaterialParamsLerpType type = MaterialParamsLerpType::Float;
    std::vector<engine::Color> hdrColorParams{engine::Color::White(), engine::Color::White()};
    std::vector<engine::Color> colorParams{engine::Color::White(), engine::Color::White()};
    std::vector<float> floatParams{0.0f, 1.0f};
    std::vector<engine::Vector4> vecParams{engine::Vector4(0, 0, 0, 0), engine::Vector4(1, 1, 1, 1)};
    std::vector<VxLerpMaterialUV> uvParams{VxLerpMaterialUV{}, VxLerpMaterialUV{}};
    int MatIndex = 0;
};

/// Drives shader parameters of a renderer, at p clamped to 0..1: directly on the renderer's
/// own material instance, or (block mode) through a property block on the node's material
/// slot. Every kind is written in both modes: `HDRColor` as a colour, `UV` as the scale and
/// offset of "_MainTex" (the node's name is not used). A node whose `MatIndex` is not one of
/// the renderer's slots writes nothing and warns once.
class VxLerpMaterial : public VxLerpBase {
    GP_OBJECT(VxLerpMaterial, VxLerpBase)

public:
    /// Null: the renderer on its own object (taken when it wakes).
    engine::Ref<engine::Renderer> renderer;
    std::string material_paramsName;  ///< Not used.
    std::vector<VxLerpMaterialNode> lerpData;
    engine::MaterialPropertyBlock PropBlock;
    bool isBlockMode = false;
    bool _isBlock = false;  ///< The mode in force, set by Init.

    void Awake() override;
    void Init() override;

protected:
    void _Lerp(float value, bool event) override;

private:
    void ApplyDirect(engine::Material& m, const VxLerpMaterialNode& node, float p) const;
    void ApplyBlock(engine::Renderer& r, const VxLerpMaterialNode& node, float p);
    std::vector<int> warnedSlots_;
};

}  // namespace game
