/*
 * Throws a set of trailed coins out from the effect's centre and sends them to a target, then
 * refreshes the money bar. FlyTo counts the usable trails first and gives each its own tween
 * sequence; each sequence ends in FlyEnd, which counts down. The call that brings the count to
 * zero refreshes the bar and ends the effect.
 */
#include "game/ui/UICoinFly.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/SoundHelper.h"
#include "game/ui/FlyLayout.h"

namespace game {

GP_REGISTER(UICoinFly, "UICoinFly", "UICoinFly") {
    t.Field("trails", &UICoinFly::trails);
}

UICoinFly::UICoinFly() { live = 0; }

void UICoinFly::Awake() {
    if (!trails.empty()) return;
    for (UITrail* trail : gameObject()->GetComponentsInChildren<UITrail>(true)) trails.emplace_back(trail);
}

void UICoinFly::FlyTo(const engine::Vector3& target, int /*count*/) {
    // Sizes and offsets in the burst's own units; the flight's speed in screen pixels.
    const float s = FlyLayout::LocalScale(transform());
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    const engine::Rect r = self ? self->rect() : engine::Rect();
    // Await the trails that fly: a child without a trail never arrives.
    flyCount = 0;
    for (const auto& trail : trails)
        if (trail) ++flyCount;
    if (flyCount == 0) {
        // With nothing to fly, this call takes the count to -1, which passes the check in FlyEnd
        // and finishes the effect at once.
        FlyEnd();
        return;
    }
    for (const auto& ref : trails) {
        UITrail* trail = ref.get();
        if (!trail) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(trail->transform());
        if (!rt) {
            // This trail was counted above but cannot fly, so it is counted as landed here;
            // otherwise the count would never reach zero.
            FlyEnd();
            continue;
        }
        trail->Clear();
        rt->set_anchoredPosition(engine::Vector2::Zero());
        rt->set_localScale({s, s, s});
        // A random point of the rect, scaled: with width 200, xMin -100 and s = 2, a draw of 150
        // gives x = 100, and the coin starts at a fifth of that, 20.
        const engine::Vector2 d{(engine::Random::Range(0.0f, r.width) + r.xMin()) * s,
                                (engine::Random::Range(0.0f, r.height) + r.yMin()) * s};
        rt->set_anchoredPosition(d * 0.2f);
        // Each coin spreads for 0.35 s and hangs 0.2 to 0.4 s; the last leg runs at a fixed speed,
        // so farther coins take longer. The callback holds a bare `this`, hence the link to the
        // effect's object.
        Track(engine::Tweens::Sequence()
                  .Append(TransformExtensionMethods::DOAnchoredMove(rt, d, 0.35f))
                  .AppendInterval(0.2f + engine::Random::Range(0.0f, 0.2f))
                  .Append(TransformExtensionMethods::DOMoveBySpeed(rt, target, FlyLayout::Scale() * kSpeed))
                  .AppendCallback([this] { FlyEnd(); })
                  .SetLink(gameObject()));
    }
    if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::ui_coin_fly);
}

void UICoinFly::FlyEnd() {
    --flyCount;
    if (flyCount > 0) return;
    MoneyBarSender::Refresh(true);
    OnEffectOver();
    // A further call would only count down from 999 instead of ending the effect a second time.
    flyCount = 999;
}

}  // namespace game
