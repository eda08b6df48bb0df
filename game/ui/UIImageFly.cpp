/*
 * Flies a burst of images to a money bar and adds to its number as they land. FlyRect and
 * FlyCircle differ in where the images wait and in size and timing; both write the waiting points
 * to points_ and start one tween per image through Launch. Each landing goes through FlyOver,
 * which counts in FlyCount, and the last one calls Finish. The bar must be set before a burst
 * starts, as Play does, because Finish drops it along with the alignment and the callback.
 */
#include "game/ui/UIImageFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/foundation/SystemExtensionMethods.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/VxDebug.h"
#include "game/ui/FlyLayout.h"
#include "game/ui/MoneyBar.h"

namespace game {

GP_REGISTER(UIImageFly, "UIImageFly", "UIImageFly") {
    t.Field("moneyBar", &UIImageFly::moneyBar)
        .Field("circle_r_range", &UIImageFly::circle_r_range)
        .Field("Alginment", &UIImageFly::Alginment);
}

UIImageFly::UIImageFly() { live = 0; }

void UIImageFly::Awake() {
    imgs.clear();
    // The true argument takes in inactive children too. The effect's own image is left out, and
    // the others stay transparent until Launch shows them.
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject() == gameObject()) continue;
        imgs.emplace_back(image);
        UICommpentExtensionMethodes::SetAlpha(image, 0);
    }
}

// Everything is stored and the effect moved before FlyRect, which reads the bar, the alignment and
// the effect's position.
void UIImageFly::Play(int number, engine::Transform* alignment, MoneyBar* bar, std::function<void()> _callback) {
    callback = std::move(_callback);
    Alginment = alignment;
    moneyBar = bar;
    FlyCount = 0;
    if (alignment) transform()->set_position(alignment->position());
    FlyRect(number);
}

engine::Transform* UIImageFly::Destination() const {
    MoneyBar* bar = moneyBar.get();
    return bar && bar->moneyIco ? bar->moneyIco->transform() : nullptr;
}

void UIImageFly::FlyRect(int number, const std::function<void()>& /*action*/) {
    const int n = static_cast<int>(imgs.size());
    FlyCount = 0;
    engine::Transform* target = Destination();
    if (n == 0 || !target) {
        if (!target) VxDebug::Warnning("UIImageFly: no coin bar to fly to");
        // Without images or a bar no landing would ever call Finish, and the callback would not
        // run.
        Finish();  // nothing can land: end now rather than never
        return;
    }
    QueueIndex.resize(static_cast<size_t>(n));
    SystemExtensionMethods::FillByIndex(std::span<int>(QueueIndex));
    // Whole-number division: 100 over 8 images adds 12 per landing, 96 in all. Finish refreshes
    // the bar afterwards.
    const int one = number / n;
    const float s = FlyLayout::Scale();
    // The images' sizes in the effect's own units, which its canvas already fits to the screen.
    const float local = FlyLayout::LocalScale(transform());
    engine::Vector2 size;
    float scale = 1;
    // An alignment rectangle gives both size and scale. An alignment without a rectangle gives
    // only the scale, and the first image gives the size; with no alignment the scale stays 1.
    if (auto* alignRect = Alginment ? dynamic_cast<engine::RectTransform*>(Alginment.get()) : nullptr) {
        size = alignRect->rect().size() * local;
        scale = Alginment->localScale().x;
    } else if (Alginment) {
        scale = Alginment->localScale().x;
        if (imgs[0]) size = imgs[0]->rectTransform()->rect().size() * local;
    } else if (imgs[0]) {
        size = imgs[0]->rectTransform()->rect().size() * local;
    }
    FlyLayout::Rect(transform()->position(), n, points_);
    // The bar's position is read once, so images already in flight don't follow a bar that moves.
    const engine::Vector3 end = target->position();
    for (int i = 0; i < n; ++i) {
        engine::Image* image = imgs[static_cast<size_t>(i)].get();
        if (!image) {
            // A destroyed image counts as landed, otherwise FlyCount would never reach the number
            // of images.
            FlyOver(i);
            continue;
        }
        image->rectTransform()->set_sizeDelta(size);
        Launch(i, scale, FlyLayout::kRectTiming, end, s, one);
    }
}

// The caller must have checked that image i exists and filled points_. The image starts at scale 0
// but opaque, so it becomes visible as it pops in.
void UIImageFly::Launch(int i, float scale, const FlyLayout::Timing& timing, const engine::Vector3& end, float s,
                        int one) {
    engine::Image* image = imgs[static_cast<size_t>(i)].get();
    engine::Transform* t = image->transform();
    t->set_position(points_[static_cast<size_t>(i)]);
    t->set_localScale(engine::Vector3::Zero());
    UICommpentExtensionMethodes::SetAlpha(image, 1);
    Track(FlyLayout::PopThenFly(t, i, scale, timing, end, s * kSpeed)
              .AppendCallback([this, i, one] {
                  // The bar is looked up again on landing because it may be gone by then; the
                  // landing is counted either way.
                  if (MoneyBar* bar = moneyBar.get()) bar->NumberAdd(one);
                  FlyOver(i);
              })
              .SetLink(gameObject()));
}

// Like FlyRect, but the images keep their own size and pop to scale 1.
void UIImageFly::FlyCircle(int number, const std::function<void()>& /*action*/) {
    const int n = static_cast<int>(imgs.size());
    FlyCount = 0;
    engine::Transform* target = Destination();
    if (n == 0 || !target) {
        if (!target) VxDebug::Warnning("UIImageFly: no coin bar to fly to");
        Finish();
        return;
    }
    const int one = number / n;
    const float s = FlyLayout::Scale();
    // The layout fills points_, which Launch reads by image index.
    FlyLayout::Circle(transform()->position(), n, circle_r_range.left, circle_r_range.right, QueueIndex, points_);
    const engine::Vector3 end = target->position();
    for (int i = 0; i < n; ++i) {
        if (!imgs[static_cast<size_t>(i)]) {
            FlyOver(i);
            continue;
        }
        Launch(i, 1.0f, FlyLayout::kCircleTiming, end, s, one);
    }
}

// Must run exactly once per image in a burst. With 8 images, the eighth call ends the effect.
void UIImageFly::FlyOver(int index) {
    if (index >= 0 && index < static_cast<int>(imgs.size()))
        if (engine::Image* image = imgs[static_cast<size_t>(index)].get()) UICommpentExtensionMethodes::SetAlpha(image, 0);
    ++FlyCount;
    if (FlyCount >= static_cast<int>(imgs.size())) Finish();
}

// Ends a burst, whether it flew or had nowhere to go.
void UIImageFly::Finish() {
    MoneyBarSender::Refresh(false);
    // The callback is moved out and cleared before it is called, so one stored callback runs once.
    // The bar and alignment are still set while it runs.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
    moneyBar.reset();
    Alginment.reset();
    OnEffectOver();
}

}  // namespace game
