/*
 * Sends one icon to a destination and recycles it at the landing. Fly and FlyScaleInLine each
 * start a routine on the effect, which resets the scale, runs its tweens through Track and waits
 * for the move to finish. Both routines end in Land. After each wait they test their handle first,
 * because the effect may have gone in the meantime.
 */
#include "game/ui/UISpriteSingle.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/AnimationCurveManager.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UISpriteSingle, "UISpriteSingle", "UISpriteSingle") {
    t.Field("img", &UISpriteSingle::img);
}

UISpriteSingle::UISpriteSingle() { live = 0; }

void UISpriteSingle::Awake() {
    // An image that is already assigned is kept.
    if (!img) img = gameObject()->GetComponent<engine::Image>();
}

void UISpriteSingle::Fly(UISpriteSingle* effect, const engine::Vector3& destination, std::function<void()> callback) {
    if (!effect) return;
    // Started on the effect, so a recycle (which deactivates it) ends the routine too.
    engine::StartTask(effect, FlyRoutine(effect, destination, std::move(callback)));
}

void UISpriteSingle::FlyScaleInLine(UISpriteSingle* effect, const engine::Vector3& destination,
                                    std::function<void()> callback) {
    if (!effect) return;
    engine::StartTask(effect, LineRoutine(effect, destination, std::move(callback)));
}

void UISpriteSingle::Land(std::function<void()>& callback) {
    // The callback belongs to the routine that Recycle may end, so it is moved into a local first
    // and outlives it.
    std::function<void()> done = std::move(callback);
    Recycle(false);
    if (done) done();
}

engine::Task UISpriteSingle::FlyRoutine(engine::Ref<UISpriteSingle> self, engine::Vector3 destination,
                                        std::function<void()> callback) {
    engine::Transform* t = self->transform();
    t->set_localScale(engine::Vector3::One());
    // On a screen 1000 wide, a destination at x 700 hops by +80; one at x 500 or less hops by -80.
    const float side = destination.x > static_cast<float>(engine::Screen::width) * 0.5f ? kHop : -kHop;
    engine::Vector3 hop = t->position();
    hop.x += side;
    co_await self->Track(engine::DOJump(t, hop, kHopPower, 1, kHopTime));
    // t belongs to the effect and must not be used once the effect is gone.
    if (!self) co_return;
    // Not awaited: it runs alongside the move and lasts just as long.
    self->Track(engine::DOScale(t, 0.0f, kFlyTime));
    co_await self->Track(engine::DOMove(t, destination, kFlyTime));
    if (!self) co_return;
    self->Land(callback);
}

engine::Task UISpriteSingle::LineRoutine(engine::Ref<UISpriteSingle> self, engine::Vector3 destination,
                                         std::function<void()> callback) {
    engine::Transform* t = self->transform();
    // An earlier Fly leaves the icon at scale 0, so a reused one must be restored.
    t->set_localScale(engine::Vector3::One());
    // Only the scaling depends on the curve; the move and the landing happen either way. Linear
    // easing leaves the curve's own shape unchanged.
    if (AnimationCurveManager* curves = AnimationCurveManager::I.get())
        self->Track(TransformExtensionMethods::DOScaleByCurve(t, curves->PropEffectFlyScale, kFlyTime)
                        .SetEase(engine::Ease::Linear));
    else
        VxDebug::Warnning("UISpriteSingle.FlyScaleInLine: no curve holder; the icon keeps its size");
    co_await self->Track(engine::DOMove(t, destination, kFlyTime));
    if (!self) co_return;
    self->Land(callback);
}

}  // namespace game
