// game/meta/LevelEvn_ObjRenderBlack.h
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/gameplay/GameEffectAsset.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

/// One building of the lobby's town, revealed from the ground up: its mesh renderers draw
/// with "Custom/HeightReveal", and `Percent` moves each renderer's "_Height" from the
/// building's lowest point (0) to its highest (1). Its animators and "Fx_" objects run
/// only while it stands complete; its "Point_Fx" children are where the smoke puffs.
class LevelEvn_ObjRenderBlack : public engine::Component {
    GP_OBJECT(LevelEvn_ObjRenderBlack, engine::Component)

public:
    static constexpr std::string_view kSmokePath = GameEffectAsset::Game_BuildingComplete;

    std::vector<engine::Ref<engine::MeshRenderer>> renderer;
    float Min = 0;  ///< Lowest world y of the renderers' bounds.
    float Max = 0;  ///< Highest world y.
    engine::Vector3 Center;
    /// Per renderer: the local y of world height `Min` and of world height `Max`.
    std::vector<engine::Vector2> renderParams;
    std::vector<engine::Ref<engine::Transform>> EffectPoints;
    std::vector<engine::Ref<engine::Animator>> Animators;
    std::vector<engine::Ref<engine::GameObject>> FxObjects;

    float Percent() const { return percent_; }
    void set_Percent(float value) {
        percent_ = value;
        UpdateShader();
    }

    /// Collects the renderers, their heights and centre, the animators, the effect objects
    /// and the effect points from the children (what the town's authoring would store).
    void SetUp();
    /// Writes each renderer's "_Height" for the current `Percent`, clamped to 0 … 1.
    void UpdateShader();
    /// Animators enabled and effect objects shown exactly when `show`.
    void SetAnimationStatus(bool show);
    /// Smoke at every effect point, then the completion sound.
    void PlayEffect();

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    float percent_ = 0;
    engine::MaterialPropertyBlock PropBlock;
};

}  // namespace game
