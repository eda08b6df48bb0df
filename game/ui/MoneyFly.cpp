/*
 * Flies a set of images from this component to the money bar's icon and adds a share of the amount
 * to the bar as each one lands. Each form of flight goes through Begin, which resets the shared
 * counters, then starts one tween per image, and each tween ends in Arrive. Arrive counts the
 * landings, and the last one writes the real total and runs the caller's callback. The callback,
 * share and landing count are held once per component, so one flight has to end before the next
 * begins.
 */
#include "game/ui/MoneyFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDefine.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/ui/FlyLayout.h"
#include "game/ui/MoneyBar.h"

namespace game {

GP_REGISTER(MoneyFly, "MoneyFly", "MoneyFly") {
    t.Field("imgs", &MoneyFly::imgs)
        .Field("moneyBar", &MoneyFly::moneyBar)
        .Field("circle_r_range", &MoneyFly::circle_r_range)
        .Field("Alginment", &MoneyFly::Alginment);
}

void MoneyFly::Start() {
    // The search also returns an image on this very object. It is skipped because the loop below
    // would switch this object off, and all its children with it.
    if (imgs.empty())
        for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (image->gameObject() != gameObject()) imgs.emplace_back(image);
    for (auto& image : imgs)
        if (image) image->gameObject()->SetActive(false);
}

void MoneyFly::Play(int amount, std::function<void()> callback) {
    // The move comes first because FlyRect lays its points out around the current position.
    if (Alginment) transform()->set_position(Alginment->position());
    FlyRect(amount, std::move(callback));
}

// On false the callback has already run through Arrive, so a caller must return without launching
// or calling it again.
bool MoneyFly::Begin(int amount, std::function<void()> callback) {
    callback_ = std::move(callback);
    landed_ = 0;
    const int n = static_cast<int>(imgs.size());
    // Integer division drops the remainder: 100 over 15 images gives 6 each, 90 in all. The
    // SetNumber at the end of Arrive makes up the missing 10.
    share_ = n > 0 ? amount / n : 0;
    if (n == 0 || !moneyBar || !moneyBar->moneyIco) {
        Arrive(-1);  // nothing can fly: the bar shows the total and the caller goes on
        return false;
    }
    return true;
}

void MoneyFly::FlyRect(int amount, std::function<void()> callback) {
    if (!Begin(amount, std::move(callback))) return;
    // LaunchAll reads points_ by image index, so the layout is asked for one point per slot, null
    // images included.
    FlyLayout::Rect(transform()->position(), static_cast<int>(imgs.size()), points_);
    LaunchAll(FlyLayout::kRectTiming);
}

void MoneyFly::FlyCircle(int amount, std::function<void()> callback) {
    if (!Begin(amount, std::move(callback))) return;
    FlyLayout::Circle(transform()->position(), static_cast<int>(imgs.size()), circle_r_range.left,
                      circle_r_range.right, queue_, points_);
    LaunchAll(FlyLayout::kCircleTiming);
}

void MoneyFly::LaunchAll(const FlyLayout::Timing& timing) {
    // The target is read once per launch, so a bar that moves later does not bend flights already
    // under way.
    const engine::Vector3 end = moneyBar->moneyIco->transform()->position();
    const float speed = kSpeed * FlyLayout::Scale();
    for (int i = 0; i < static_cast<int>(imgs.size()); ++i) {
        engine::Image* image = imgs[static_cast<size_t>(i)].get();
        // A null image counts as landed at once. Without this landed_ would never reach the image
        // count and the callback would not run.
        if (!image) {
            Arrive(i);
            continue;
        }
        engine::Transform* t = image->transform();
        image->gameObject()->SetActive(true);
        t->set_position(points_[static_cast<size_t>(i)]);
        t->set_localScale(engine::Vector3::Zero());
        // The callback captures this, so the sequence is linked to this component's object.
        FlyLayout::PopThenFly(t, i, 1.0f, timing, end, speed).AppendCallback([this, i] { Arrive(i); }).SetLink(gameObject());
    }
}

void MoneyFly::FlyBezier(int amount, std::function<void()> callback) {
    if (!Begin(amount, std::move(callback))) return;
    const int n = static_cast<int>(imgs.size());
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 end = moneyBar->moneyIco->transform()->position();
    engine::Vector3 along = end - start;
    const float length = along.Magnitude();
    // The direction turned a quarter to the left, at length 1: (3, 4) becomes (-0.8, 0.6). When
    // start and end coincide there is no direction, and the fixed vector avoids a division by
    // zero.
    const engine::Vector3 side = length > 0 ? engine::Vector3(-along.y, along.x, 0) / length : engine::Vector3::Right();
    for (int i = 0; i < n; ++i) {
        engine::Image* image = imgs[static_cast<size_t>(i)].get();
        if (!image) {
            Arrive(i);
            continue;
        }
        engine::Transform* t = image->transform();
        image->gameObject()->SetActive(true);
        t->set_position(start);
        t->set_localScale(engine::Vector3::One());
        // The control point lies 300 units off the midpoint, but it has weight one half at k =
        // 0.5, so the path itself bulges by 150. Even indexes bend to one side and odd ones to the
        // other.
        const engine::Vector3 control = (start + end) * 0.5f + side * (i % 2 == 0 ? 300.0f : -300.0f);
        // The getter gives a constant 0 and the end value is 1, so k is the progress along the
        // curve. The three weights sum to 1, which puts k = 0 on start and k = 1 on end.
        engine::Tweens::To([] { return 0.0f; },
                           [t, start, control, end](float k) {
                               const float u = 1 - k;
                               t->set_position(start * (u * u) + control * (2 * u * k) + end * (k * k));
                           },
                           1.0f, 0.8f)
            .SetLink(image->gameObject())
            .OnComplete([this, i] { Arrive(i); });
    }
}

// An index of -1 means no flight took place: it skips the share and the count and goes straight to
// the final total and callback.
void MoneyFly::Arrive(int index) {
    const int n = static_cast<int>(imgs.size());
    if (index >= 0 && index < n) {
        if (engine::Image* image = imgs[static_cast<size_t>(index)].get()) image->gameObject()->SetActive(false);
        if (MoneyBar* bar = moneyBar.get()) bar->NumberAdd(share_);
        ++landed_;
    }
    // With 3 images the first two landings stop here and the third goes on.
    if (index >= 0 && landed_ < n) return;
    if (MoneyBar* bar = moneyBar.get()) bar->SetNumber(GameDefine::money);
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another flight can store its own without losing it afterwards.
    std::function<void()> done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

}  // namespace game
