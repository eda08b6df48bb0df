/*
 * Flies a pooled hammer from one point to another and posts its landing once per flight. JumpTo
 * starts a move tween and a scale tween and raises flying_; whichever of OnEnd or Recycle first
 * finds the flag up lowers it and posts the command with the count.
 */
#include "game/gameplay/PoolNode_Hammer.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ColorTools.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(PoolNode_Hammer, "PoolNode_Hammer", "PoolNode_Hammer") {
    t.Field("renderer", &PoolNode_Hammer::renderer);
}

void PoolNode_Hammer::OnActive() {
    if (!renderer) return;
    // The block is read before it is written, so other overrides on the renderer survive the
    // colour change.
    renderer->GetPropertyBlock(PropBlock);
    PropBlock.SetColor(engine::ShaderProperty::ToId("_Color"), ColorTools::RandomHSV(-1, 1, 1));
    renderer->SetPropertyBlock(PropBlock);
}

void PoolNode_Hammer::JumpTo(const engine::Vector3& start, const engine::Vector3& end, int count) {
    engine::Transform* t = transform();
    t->set_localEulerAngles({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                             engine::Random::Range(0.0f, 360.0f)});
    t->set_position(start);
    // Starts from nothing and reaches kScale in 0.12 s, well before the 0.55 s jump ends.
    t->set_localScale(engine::Vector3::Zero());
    Count = count;
    flying_ = true;
    jump_ = engine::DOJump(t, end, kJumpPower, 1, kJumpSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { OnEnd(); })
                .SetLink(gameObject());
    scale_ = engine::DOScale(t, kScale, kScaleSeconds).SetEase(engine::Ease::Linear).SetLink(gameObject());
}

void PoolNode_Hammer::OnEnd() {
    if (!flying_) return;
    // Lowered before Recycle, which then takes its plain branch; otherwise both methods would post
    // the landing.
    flying_ = false;
    const int count = Count;
    Recycle();
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender(this), kLandCmd, count);
}

void PoolNode_Hammer::Recycle(bool _isChangeParent) {
    // Taken back before it landed (its life ran out, the pool was cleared): the hammers it
    // carries were paid, so its landing still counts, once.
    if (flying_) {
        flying_ = false;
        jump_.Kill();
        scale_.Kill();
        PoolNode::Recycle(_isChangeParent);
        NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender(this), kLandCmd, Count);
        return;
    }
    jump_.Kill();
    scale_.Kill();
    PoolNode::Recycle(_isChangeParent);
}

}  // namespace game
