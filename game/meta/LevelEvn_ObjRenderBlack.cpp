/*
 * Reveals a building by height and runs its effects. SetUp measures the active renderers and
 * gathers animators, effect objects and effect points; UpdateShader then turns the percent into a
 * height for each renderer, using the ranges SetUp stored. Awake does both in that order, since
 * without the ranges there is nothing to write. SetAnimationStatus and PlayEffect work on the same
 * gathered lists and skip entries that have gone.
 */
#include "game/meta/LevelEvn_ObjRenderBlack.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/gameplay/TakePiece.h"
#include "game/framework/PoolNode_RecordTransform.h"
#include "game/framework/SoundHelper.h"

namespace game {

// Everything it holds is collected from its children when it wakes.
GP_REGISTER(LevelEvn_ObjRenderBlack, "LevelEvn_ObjRenderBlack", "LevelEvn_ObjRenderBlack") {}

namespace {
const int kHeightId = engine::ShaderProperty::ToId("_Height");

/// Every descendant: a switched-off "Fx_" object is an effect object, an active "Point_Fx…"
/// object's direct children are effect points; the walk goes into every child.
void CollectEffects(engine::Transform* t, LevelEvn_ObjRenderBlack& building) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        engine::GameObject* go = child->gameObject();
        const std::string_view name = go->name();
        // Effect objects are recognised by being switched off, so SetUp has to run before
        // SetAnimationStatus shows them; a shown one would not be collected.
        if (!go->activeSelf() && name.starts_with("Fx_")) building.FxObjects.emplace_back(go);
        if (go->activeSelf() && name.starts_with("Point_Fx"))
            for (int k = 0; k < child->childCount(); ++k) building.EffectPoints.emplace_back(child->GetChild(k));
        CollectEffects(child, building);
    }
}
}  // namespace

void LevelEvn_ObjRenderBlack::Awake() {
    SetUp();
    UpdateShader();
}

void LevelEvn_ObjRenderBlack::SetUp() {
    renderer.clear();
    renderParams.clear();
    EffectPoints.clear();
    Animators.clear();
    FxObjects.clear();
    // Only the active parts: the effect objects shown once it stands (a flag on the roof) are
    // not part of its height.
    std::vector<engine::MeshRenderer*> found = gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    // The limits start reversed so that the first renderer's bounds replace both. The lower one is
    // the negated max because a float's min() is a tiny positive number.
    Min = std::numeric_limits<float>::max();
    Max = -std::numeric_limits<float>::max();
    engine::Vector3 centres;
    for (engine::MeshRenderer* r : found) {
        const engine::Bounds b = r->bounds();
        Min = std::min(Min, b.min().y);
        Max = std::max(Max, b.max().y);
        centres = centres + b.center;
        renderer.emplace_back(r);
    }
    // With no renderer the limits would stay reversed and the average would divide by zero, so the
    // object's own position stands in for all three values.
    if (found.empty()) {
        Min = Max = transform()->position().y;
        Center = transform()->position();
    } else {
        Center = centres / static_cast<float>(found.size());
    }
    // A second pass, because it needs the final Min and Max of the whole building. An unrotated,
    // unscaled renderer at height 2 in a building from 0 to 6 gets the local range -2 to 4.
    for (engine::MeshRenderer* r : found) {
        const engine::Transform* t = r->transform();
        renderParams.emplace_back(t->InverseTransformPoint({0, Min, 0}).y, t->InverseTransformPoint({0, Max, 0}).y);
    }
    for (engine::Animator* a : gameObject()->GetComponentsInChildren<engine::Animator>()) Animators.emplace_back(a);
    CollectEffects(transform(), *this);
}

void LevelEvn_ObjRenderBlack::UpdateShader() {
    const float p = engine::Mathf::Clamp01(percent_);
    for (size_t i = 0; i < renderer.size() && i < renderParams.size(); ++i) {
        engine::MeshRenderer* r = renderer[i].get();
        if (!r) continue;
        // One block, filled and handed to each renderer in turn.
        r->GetPropertyBlock(PropBlock);
        // For a local range of -2 to 4, a percent of 0.5 writes a height of 1. Each renderer has
        // its own range, so the parts share one reveal line in the world.
        PropBlock.SetFloat(kHeightId, renderParams[i].x + p * (renderParams[i].y - renderParams[i].x));
        r->SetPropertyBlock(PropBlock);
    }
}

void LevelEvn_ObjRenderBlack::SetAnimationStatus(bool show) {
    for (const auto& a : Animators)
        if (a && a->enabled() != show) a->set_enabled(show);
    for (const auto& fx : FxObjects)
        if (fx) fx->SetActive(show);
}

void LevelEvn_ObjRenderBlack::PlayEffect() {
    for (const auto& point : EffectPoints) {
        if (!point) continue;
        auto* smoke = TakePiece<PoolNode>(kSmokePath);
        if (!smoke) continue;
        // A piece that records its transform can be parented to the point; another kind is only
        // moved to the point's position.
        if (auto* recorded = dynamic_cast<PoolNode_RecordTransform*>(smoke)) {
            recorded->SetParentWithRecord(point.get());
        } else {
            smoke->transform()->set_position(point->position());
        }
        if (auto* ps = smoke->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
    if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::ui_building_complete);
}

}  // namespace game
