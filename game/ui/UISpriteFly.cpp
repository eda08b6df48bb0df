/*
 * Flies child images from a source image to a target, one after another. FlyOneByOne has ResetData
 * dress the images as hidden copies of the source, then gives each its own sequence: a delay, the
 * start of its move, a wait for the flight, and FlyOver. FlyOver counts landings in FlyCount, and
 * the one that reaches len calls Finish, which runs the callback and ends the effect. The target
 * and both callbacks stay on the object because the sequences read them long after FlyOneByOne has
 * returned.
 */
#include "game/ui/UISpriteFly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/VxDebug.h"
#include "game/ui/FlyLayout.h"

namespace game {

GP_REGISTER(UISpriteFly, "UISpriteFly", "UISpriteFly") {}

UISpriteFly::UISpriteFly() { live = 0; }

void UISpriteFly::Awake() {
    // The list is rebuilt from nothing, and an image on the effect's own object is left out so
    // that it is not flown as a copy.
    imgs.clear();
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject() != gameObject()) imgs.emplace_back(image);
}

void UISpriteFly::ResetData(engine::Image* source, const engine::Vector3& target, const engine::Vector3& scale,
                            int _len, std::function<void()> over, std::function<void()> stepBegin) {
    callback = std::move(over);
    StepBegin = std::move(stepBegin);
    targetPos = target;
    FlyCount = 0;
    const int count = static_cast<int>(imgs.size());
    // With 5 images, a _len of -1 or 8 gives 5, and a _len of 3 gives 3.
    len = _len < 0 ? count : std::min(_len, count);
    // The callbacks and counters are already set, so Finish can still report when there is no
    // source.
    if (!source) return;
    for (int i = 0; i < len; ++i) {
        engine::Image* image = imgs[static_cast<size_t>(i)].get();
        if (!image) continue;
        engine::Transform* t = image->transform();
        image->set_sprite(source->sprite());
        t->set_position(source->transform()->position());
        t->set_rotation(source->transform()->rotation());
        if (auto* rt = image->rectTransform()) rt->set_sizeDelta(source->rectTransform()->rect().size());
        t->set_localScale(scale);
        // Stays invisible through its delay; the start callback sets alpha to 1.
        UICommpentExtensionMethodes::SetAlpha(image, 0);
    }
}

float UISpriteFly::FlyOneByOne(engine::Image* source, const engine::Vector3& target, float speed, float delayP,
                               int _len, bool isSinScale, std::function<void()> over,
                               std::function<void()> stepBegin) {
    const engine::Vector3 sourceScale = source ? source->transform()->localScale() : engine::Vector3::One();
    ResetData(source, target, sourceScale, _len, std::move(over), std::move(stepBegin));
    const float rate = speed * FlyLayout::Scale();
    const float distance = source ? engine::Vector3::Distance(source->transform()->position(), target) : 0;
    // Written as a negation so that a NaN rate is caught as well.
    if (!(rate > 0)) VxDebug::Warnning("UISpriteFly: a speed of 0 or less lands at once");
    const float time = rate > 0 ? distance / rate : 0;
    if (!source || len == 0) {
        if (!source) VxDebug::Warnning("UISpriteFly: no source image");
        Finish();  // nothing will land: end now rather than never
        return time;
    }
    for (int i = 0; i < len; ++i) {
        engine::Image* image = imgs[static_cast<size_t>(i)].get();
        if (!image) {
            // A missing image counts as landed, otherwise FlyCount would not reach len and the
            // effect would not end.
            FlyOver(i);
            continue;
        }
        engine::Transform* t = image->transform();
        if (isSinScale) t->set_localScale(sourceScale);
        engine::Sequence sequence = engine::Tweens::Sequence();
        // With time 2 and delayP 0.25, images 0, 1 and 2 start at 0, 0.5 and 1 s.
        sequence.AppendInterval(time * static_cast<float>(i) * delayP);
        sequence.AppendCallback([this, image, t, time, isSinScale, sourceScale] {
            if (StepBegin) StepBegin();
            UICommpentExtensionMethodes::SetAlpha(image, 1);
            if (!isSinScale) Track(engine::DOScale(t, sourceScale, time));
            Track(engine::DOMove(t, targetPos, time));
        });
        // The move runs beside the sequence, not in it, so a step of the same length has to hold
        // FlyOver back until the image lands.
        if (isSinScale)
            sequence.Append(TransformExtensionMethods::DOScaleSin(t, sourceScale * 2.0f, time));
        else
            sequence.AppendInterval(time);
        sequence.AppendCallback([this, i] { FlyOver(i); });
        Track(sequence.SetLink(gameObject()));
    }
    // The last image's delay plus its flight: 3 images, time 2 and delayP 0.25 give 2 x 2 x 0.25 +
    // 2 = 3 s.
    return time * static_cast<float>(len - 1) * delayP + time;
}

void UISpriteFly::FlyOver(int index) {
    if (index >= 0 && index < static_cast<int>(imgs.size()))
        if (engine::Image* image = imgs[static_cast<size_t>(index)].get()) UICommpentExtensionMethodes::SetAlpha(image, 0);
    ++FlyCount;
    if (FlyCount >= len) Finish();
}

void UISpriteFly::Finish() {
    // Emptied before the call, so it runs once and a callback set from inside it is not wiped.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
    OnEffectOver();
}

}  // namespace game
