/*
 * Runs a timed offer of a free prop in return for a rewarded ad. Show places it at a prop button,
 * and BeginRoutine moves it to the middle of the screen and then to its resting place, where
 * status 1 lets the countdown run and accepts a press. UpdateLogic, called while the offer is
 * listening, turns the light, pulses the scale and closes the offer when time runs out. A granted
 * reward goes through OverOnBuy, which flies the prop back to the button; other endings go through
 * Over.
 */
#include "game/gameplay/UIPropReward.h"

#include <cmath>
#include <string>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/GlobalSetting.h"
#include "game/data/PropItemID.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UpdaterManager.h"
#include "game/services/PellAdHelper.h"

namespace game {

GP_REGISTER(UIPropReward, "UIPropReward", "UIPropReward") {
    t.Field("Bg", &UIPropReward::Bg)
        .Field("PropIco", &UIPropReward::PropIco)
        .Field("Timer", &UIPropReward::Timer)
        .Field("Light", &UIPropReward::Light)
        .Field("ScaleRoot", &UIPropReward::ScaleRoot)
        .Field("scaleSpeed", &UIPropReward::scaleSpeed)
        .Field("layout", &UIPropReward::layout)
        .Field("UAV", &UIPropReward::UAV)
        .Field("Phase", &UIPropReward::Phase)
        .Field("DestReference", &UIPropReward::DestReference)
        .Field("TimeMax", &UIPropReward::TimeMax)
        .Field("PropSize", &UIPropReward::PropSize)
        .Field("ScaleImage", &UIPropReward::ScaleImage);
    t.Method("OnButtonClick", &UIPropReward::OnButtonClick);
}

namespace {

engine::RectTransform* Rect(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }

void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->set_color(c);
}

engine::Tween Fade(engine::Graphic* g, float a, float seconds) {
    return engine::DOFade([g] { return g->color(); }, [g](const engine::Color& c) { g->set_color(c); }, a, seconds)
        .SetTarget(g)
        .SetUpdate(true);
}

}  // namespace

void UIPropReward::Awake() {
    // The authored position is the resting place, so it is read before a show moves the offer. The
    // background's alpha is likewise saved before it is cleared.
    if (engine::RectTransform* rect = Rect(this)) EndingPos = rect->anchoredPosition();
    if (Bg) {
        bg_alpha = Bg->color().a;
        SetAlpha(Bg.get(), 0);
    }
    gameObject()->SetActive(false);
}

void UIPropReward::OnDestroy() {
    Listen(false);
}

bool UIPropReward::Shown() const {
    return gameObject()->activeSelf();
}

void UIPropReward::Listen(bool on) {
    // Repeated calls with the same value do nothing, so the updater is added and removed once per
    // change.
    if (on == listening_) return;
    listening_ = on;
    if (UpdaterManager* updaters = UpdaterManager::I.get()) {
        if (on)
            updaters->Add(this);
        else
            updaters->Remove(this);
    }
}

engine::Vector2 UIPropReward::GetCenter(float x, float y) const {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(transform()->parent());
    if (!parent) return {};
    const engine::Rect r = parent->rect();
    // Fractions count from the parent's left and top edges, and y is negated because it grows
    // upwards: in a 1000 by 2000 parent, (0.5, 0.45) gives (500, -900).
    return {r.width * x, -r.height * y};
}

void UIPropReward::SetBgAlpha(float a) { SetAlpha(Bg.get(), a); }

void UIPropReward::Show(int item, float seconds, const engine::Vector3& position) {
    if (Shown()) return;
    SetBgAlpha(0);
    SetAlpha(ScaleImage.get(), 1);
    gameObject()->SetActive(true);
    // Set before SwitchLayout, which picks the icon by this id.
    PropId = item;
    TimeMax = TimeTick = seconds;
    if (Timer) Timer->set_fillAmount(1);
    SwitchLayout(0);
    transform()->set_position(position);
    transform()->set_localScale(engine::Vector3::Zero());
    // Kept as the goal of the flight back after a grant.
    PropUIPos = position;
    tick = 0;
    status = 0;
    awaitingAd_ = false;
    Listen(true);
    engine::StartTask(this, BeginRoutine());
}

engine::Task UIPropReward::BeginRoutine() {
    engine::RectTransform* rect = Rect(this);
    if (!rect) co_return;
    engine::DOScale(rect, 1.0f, kMoveTime).SetTarget(this).SetUpdate(true);
    if (Bg) Fade(Bg.get(), bg_alpha, kMoveTime);
    co_await TransformExtensionMethods::DOAnchoredMove(rect, GetCenter(0.5f, 0.45f), kMoveTime).SetUpdate(true);
    co_await engine::DelayUnscaled(kHold);
    SwitchLayout(1);
    engine::DOScale(rect, kSmallScale, kMoveTime).SetTarget(this).SetUpdate(true);
    if (Bg) Fade(Bg.get(), 0, kMoveTime);
    co_await TransformExtensionMethods::DOAnchoredMove(rect, EndingPos, kMoveTime).SetUpdate(true);
    // Set only once the offer has come to rest, so until then presses are ignored and the
    // countdown stands still.
    status = 1;
}

void UIPropReward::OnButtonClick() {
    if (status != 1) return;
    // Leaving status 1 blocks a second press and stops the countdown while the ad runs.
    status = 0;
    awaitingAd_ = true;
    engine::Ref<UIPropReward> self(this);
    PellAdHelper::ShowRewardVideo(
        [self] {
            UIPropReward* offer = self.get();
            if (!offer) return;
            // Cleared before the grant, so that UpdateLogic does not take the finished ad for a
            // failed one.
            offer->awaitingAd_ = false;
            if (SettingNode_PlayerSetting* player = GlobalSetting::PlayerSetting)
                player->AddProp(static_cast<PropItemID>(offer->PropId), kGranted);
            offer->OverOnBuy();
        },
        "PropReward_" + std::string(PropItemIDName(static_cast<PropItemID>(PropId))));
}

void UIPropReward::OverOnBuy() {
    status = 0;
    // Ends the updates first, so the countdown and the pulse cannot interfere with the closing
    // animation.
    Listen(false);
    engine::StartTask(this, OverOnBuyRoutine());
}

engine::Task UIPropReward::OverOnBuyRoutine() {
    engine::RectTransform* rect = Rect(this);
    if (!rect) co_return;
    // Jumps to the middle at zero scale, then grows there in the grant layout with the timer
    // empty.
    rect->set_anchoredPosition(GetCenter(0.5f, 0.45f));
    SwitchLayout(2);
    SetBgAlpha(bg_alpha);
    SetAlpha(ScaleImage.get(), 0);
    rect->set_localScale(engine::Vector3::Zero());
    if (Timer) Timer->set_fillAmount(0);
    co_await engine::NextFrame();
    co_await engine::DOScale(rect, 1.0f, kMoveTime).SetTarget(this).SetUpdate(true);
    co_await engine::DelayUnscaled(kGrantHold);
    if (Bg) Fade(Bg.get(), 0, kMoveTime);
    engine::DOScale(rect, 0.0f, kMoveTime).SetTarget(this).SetUpdate(true);
    co_await engine::DOMove(rect, PropUIPos, kMoveTime).SetTarget(this).SetUpdate(true);
    // Posted after the flight, so the HUD button rereads its count and pulses as the prop arrives.
    // Deactivating the object then lets Show accept a new offer.
    PellNotifyMsgHelper::Send_GameCmd_Int("UpdateProp", PropId);
    gameObject()->SetActive(false);
}

void UIPropReward::Over() {
    status = 0;
    awaitingAd_ = false;
    Listen(false);
    engine::StartTask(this, OverRoutine());
}

engine::Task UIPropReward::OverRoutine() {
    co_await engine::DOScale(transform(), 0.0f, kMoveTime).SetTarget(this).SetUpdate(true);
    gameObject()->SetActive(false);
}

void UIPropReward::UpdateLogic(float dt) {
    if (Light) Light->set_localEulerAngles(Light->localEulerAngles() + engine::Vector3{0, 0, kLightSpeed * dt});
    // The absolute sine keeps the scale between 1 and 1 + kPulse, so the root never shrinks below
    // its normal size.
    if (ScaleRoot) ScaleRoot->set_localScale(engine::Vector3::One() * (1 + kPulse * std::fabs(std::sin(tick))));
    tick += scaleSpeed * dt;
    // An ad that ends without its reward (declined, failed, not ready) closes the offer.
    if (awaitingAd_ && engine::Time::timeScale != 0) {
        Over();
        return;
    }
    if (status == 2) {
        Over();
    } else if (status == 1) {
        // Drawn before the time is subtracted, so the first step shows a full ring; 5 of 10
        // seconds left gives 0.5. A TimeMax of 0 gives an empty ring instead of a division by
        // zero.
        if (Timer) Timer->set_fillAmount(TimeMax > 0 ? TimeTick / TimeMax : 0);
        TimeTick -= dt;
        // The offer closes on the next update; a press in between is refused because status is no
        // longer 1.
        if (TimeTick <= 0) status = 2;
    }
}

void UIPropReward::SwitchLayout(int id) {
    if (layout) layout->SwitchLayout(id);
    RefreshPropIco();
}

void UIPropReward::RefreshPropIco() {
    engine::Image* ico = PropIco.get();
    if (!ico) return;
    const bool phase = PropId == static_cast<int>(PropItemID::Prop_Random);
    const std::shared_ptr<engine::Sprite>& sprite = phase ? Phase : UAV;
    // Other ids keep the icon already shown.
    if (PropId != static_cast<int>(PropItemID::Prop_Random) && PropId != static_cast<int>(PropItemID::Prop_UAV)) return;
    ico->set_sprite(sprite);
    // Fitted to the offer's width, keeping the sprite's proportions.
    const float width = phase ? PropSize.x : PropSize.y;
    // A width of 100 with a 200 by 150 sprite gives 100 by 75; a sprite without width is not
    // fitted, as it would divide by zero.
    if (sprite && sprite->rect().width > 0)
        ico->rectTransform()->set_sizeDelta({width, width * sprite->rect().height / sprite->rect().width});
}

}  // namespace game
