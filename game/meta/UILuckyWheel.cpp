/*
 * Runs a prize wheel whose result is settled before it moves. Opening collects the slot labels,
 * checks the content arrays against them and builds the weighted draw. A spin then draws a slot,
 * grants the prize, spends the spin and saves, and a tween turns the wheel to the centre of that
 * slot while each step also moves the pointer. CanSpin guards the paid and the free way in, and
 * isRotate blocks further spins until RotateEnd clears it.
 */
#include "game/meta/UILuckyWheel.h"

#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_Shop.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "game/framework/VxDebug.h"
#include "game/services/PellAdHelper.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UILuckyWheel, "UILuckyWheel", "UILuckyWheel") {
    t.Field("ItemTypes", &UILuckyWheel::ItemTypes)
        .Field("ItemCounts", &UILuckyWheel::ItemCounts)
        .Field("ItemWeights", &UILuckyWheel::ItemWeights)
        .Field("RotateCurve", &UILuckyWheel::RotateCurve)
        .Field("CircleTimes", &UILuckyWheel::CircleTimes)
        .Field("TimePerCircle", &UILuckyWheel::TimePerCircle)
        .Field("Wheel", &UILuckyWheel::Wheel)
        .Field("ResultIco", &UILuckyWheel::ResultIco)
        .Field("ResultText", &UILuckyWheel::ResultText)
        .Field("Text_Tip", &UILuckyWheel::Text_Tip)
        .Field("RotateAnimation", &UILuckyWheel::RotateAnimation)
        .Field("Pointer", &UILuckyWheel::Pointer)
        .Field("PointerThreshold", &UILuckyWheel::PointerThreshold);
    t.Method("Spin", &UILuckyWheel::Spin).Method("SpinFree", &UILuckyWheel::SpinFree);
}

namespace {

// Null when the settings are not up, so callers must check. The cast relies on the name being
// registered with this node type.
SettingNode_LuckyWheel* WheelNode() {
    return GlobalSetting::I ? static_cast<SettingNode_LuckyWheel*>(GlobalSetting::I->Find("SettingNode_LuckyWheel"))
                            : nullptr;
}

SettingNode_Shop* ShopNode() {
    return GlobalSetting::I ? static_cast<SettingNode_Shop*>(GlobalSetting::I->Find("SettingNode_Shop")) : nullptr;
}

void ShowLabel(VxTextNumber* label, PropItemID type, int count) {
    if (!label) return;
    label->format = UILuckyWheel::GetFormat(type);
    label->set_number(UILuckyWheel::GetNumber(type, count));
}

}  // namespace

// --- Labels ---

std::string UILuckyWheel::GetFormat(PropItemID type) {
    switch (type) {
        case PropItemID::Prop_UAV:
        case PropItemID::Prop_Random:
            return "x{0}";
        case PropItemID::Power_InfinityInTime:
            return "{0}m";
        default:
            return "{0}";
    }
}

int UILuckyWheel::GetNumber(PropItemID type, int value) {
    // The time prize is counted in seconds but labelled in minutes: 1800 becomes 30, shown as
    // "30m". The division drops a remainder, so 90 shows as 1.
    return type == PropItemID::Power_InfinityInTime ? value / 60 : value;
}

std::shared_ptr<engine::Sprite> UILuckyWheel::GetImageId(PropItemID type) {
    // The money icon is chosen by amount, so one fixed amount gives every coin slot the same
    // picture.
    return type == PropItemID::Money ? GameHelper::GetPropItemIcon(type, kMoneyIconAmount)
                                     : GameHelper::GetPropItemIcon(type);
}

// --- Open ---

void UILuckyWheel::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    // Init comes first because it fills CountTexts, which sets the slice size below, and valid_,
    // which RerfeshTip reads along with BtnSpin.
    Init();
    if (engine::GameObject* button = engine::ObjectTree::Resolve(gameObject(), kSpinButtonPath))
        BtnSpin = button->GetComponent<engine::Button>();
    RerfeshTip();
    PointerAngleRangeMin = 0;
    const int slots = static_cast<int>(CountTexts.size());
    // Eight slots give a slice of 45 degrees and a pointer range of 0 to 22.5. Without slots the
    // slice is 0, which turns the pointer handling off.
    AngleSlice = slots > 0 ? static_cast<float>(360 / slots) : 0.0f;
    PointerAngleRangeMax = AngleSlice * 0.5f;
}

void UILuckyWheel::Init() {
    // Cleared so that reopening does not append the labels again. The order in which they are
    // found becomes the slot index.
    CountTexts.clear();
    if (Wheel)
        for (VxTextNumber* label : Wheel->gameObject()->GetComponentsInChildren<VxTextNumber>(true))
            CountTexts.emplace_back(label);
    isRotate = false;
    const std::string problem = Validate();
    valid_ = problem.empty();
    if (!valid_) VxDebug::Error("UI/UILuckyWheel: " + problem + "; the wheel does not spin");

    // Labels as far as both the labels and the arrays reach, so a broken template still draws.
    const size_t n = std::min({CountTexts.size(), ItemTypes.size(), ItemCounts.size()});
    for (size_t i = 0; i < n; ++i) {
        VxTextNumber* label = CountTexts[i].get();
        ShowLabel(label, ItemTypes[i], ItemCounts[i]);
        engine::Transform* parent = label ? label->transform()->parent() : nullptr;
        if (engine::Image* icon = parent ? parent->gameObject()->GetComponent<engine::Image>() : nullptr)
            icon->set_sprite(GetImageId(ItemTypes[i]));
    }
    // Built anew at each open from the current weights; StartRotate refuses to run while it is
    // empty.
    SpinRandom.emplace(ItemWeights, kWeightCells);
}

// The text returned goes into the error logged by Init, and an empty one means valid. Weights {50,
// 30, -5, 20} count as 100 and pass, while {60, 50} make 110 and are refused.
std::string UILuckyWheel::Validate() const {
    const size_t slots = CountTexts.size();
    if (slots == 0) return "the wheel has no slot labels";
    if (ItemTypes.size() != slots || ItemCounts.size() != slots || ItemWeights.size() != slots)
        return engine::Format("{0} slot labels but {1} ItemTypes, {2} ItemCounts and {3} ItemWeights", slots,
                              ItemTypes.size(), ItemCounts.size(), ItemWeights.size());
    long sum = 0;  // negative weights count as 0, as in the table
    for (int w : ItemWeights) sum += std::max(w, 0);
    if (sum > kWeightCells) return engine::Format("the weights sum to {0}, over {1}", sum, kWeightCells);
    return {};
}

// Must run after the spin count changes. The button ignores isRotate, so a tap during a turn is
// turned away by CanSpin instead.
void UILuckyWheel::RerfeshTip() {
    const int left = SpinsLeft();
    const data::GameConfig* config = GameDataAccess::Config("UILuckyWheel");
    if (Text_Tip) Text_Tip->set_text(engine::Format(kTipFormat, std::max(left, 0), config ? config->lucky_wheel_count : 0));
    if (BtnSpin) BtnSpin->set_interactable(valid_ && left > 0);
}

int UILuckyWheel::SpinsLeft() const {
    const SettingNode_LuckyWheel* node = WheelNode();
    // A missing node counts as no spins left, so CanSpin also proves that the node exists.
    return node ? node->SpinTimes : 0;
}

// --- Spins ---

bool UILuckyWheel::CanSpin() const { return valid_ && !isRotate && SpinsLeft() > 0; }

void UILuckyWheel::Spin() {
    // Checked before the video, so nobody watches one without a spin to use.
    if (!CanSpin()) return;
    engine::Ref<UILuckyWheel> self(this);
    PellAdHelper::ShowRewardVideo(
        [self] {
            // The reward may come after the window went; then nothing was spent either.
            if (UILuckyWheel* wheel = self.get()) wheel->StartRotate();
        },
        kAdPlace);
}

void UILuckyWheel::SpinFree() {
    if (!CanSpin()) return;
    StartRotate();
    if (SettingNode_LuckyWheel* node = WheelNode()) node->Save();
}

// The order matters: the prize is applied and the spin is spent and saved before the turn gets
// under way, so the animation has no part in the outcome.
void UILuckyWheel::StartRotate() {
    // Checked again: a video's reward arrives later, and two rewards must not spend twice.
    if (!CanSpin() || !SpinRandom) return;
    // Not null here, since CanSpin found spins left on it.
    SettingNode_LuckyWheel* node = WheelNode();
    const int i = SpinRandom->Random();
    if (i < 0 || i >= static_cast<int>(ItemTypes.size())) return;  // validated at open; kept for safety
    const PropItemID type = ItemTypes[static_cast<size_t>(i)];
    const int count = ItemCounts[static_cast<size_t>(i)];

    // The result waits hidden until the wheel rests on it.
    if (ResultText && ResultText->transform()->parent())
        ResultText->transform()->parent()->gameObject()->SetActive(false);
    ShowLabel(ResultText.get(), type, count);
    if (ResultIco) ResultIco->set_sprite(GetImageId(type));

    SettingNode_Shop* shop = ShopNode();
    if (shop) shop->ApplyItemFromType(static_cast<int>(type), count);
    else VxDebug::Error("UILuckyWheel: the shop node is not registered; the prize is not granted");
    if (GlobalSetting::PlayerSetting) GlobalSetting::PlayerSetting->Save();

    const float n = static_cast<float>(CountTexts.size());
    // The start of slot i plus half a slice. With eight slots, slot 2 gives 90 + 22.5 = 112.5
    // degrees.
    RotateTo(360.0f / n * static_cast<float>(i) + 360.0f / n * 0.5f);

    // RotateTo has already set isRotate, so a second reward arriving during the turn fails CanSpin
    // even if spins remain.
    node->SpinTimes -= 1;
    node->Save();
    // The prize and the spent spin reach the disk together, before the wheel turns.
    if (shop) shop->DumpAll();
    RerfeshTip();
    if (RotateAnimation) RotateAnimation->AnimationTo(1, kRotateAnimationSeconds);
}

// For 832.5, k is 720 and the result is 832.5 - 1440 - 360 = -967.5, which is the same direction
// as 112.5. Zero or negative input goes the other way: -90 gives 270.
float UILuckyWheel::ReserveAngle(float x) {
    const float k = 360.0f * std::trunc(std::fabs(x) / 360.0f);
    return x > 0 ? x - 2 * k - 360 : x + 2 * k + 360;
}

// From angle 0 to target 112.5 with 2 circles at 0.5 seconds, travel is 832.5, the tween runs from
// -360 to -967.5, and it takes 0.5 * 832.5 / 360, about 1.16 seconds.
UILuckyWheel::RotatePlan UILuckyWheel::PlanRotate(float wheelZ, float target, int circleTimes, float timePerCircle) {
    RotatePlan plan;
    plan.current = std::fmod(std::fabs(wheelZ), 360.0f);
    plan.travel = static_cast<float>(circleTimes) * 360.0f + target;
    // A wheel already at or past the target gets one more turn: from 200 to 112.5 the travel
    // becomes 1192.5 and the end -1327.5.
    if (plan.current >= target) plan.travel += 360.0f;
    plan.to = ReserveAngle(plan.travel);
    // For a wheel angle of zero or more this is the same orientation as now, so the wheel does not
    // jump when the tween begins.
    plan.from = plan.current - 360.0f;
    plan.seconds = timePerCircle * (plan.travel - plan.current) / 360.0f;
    return plan;
}

void UILuckyWheel::RotateTo(float target) {
    isRotate = true;
    const float z = Wheel ? Wheel->localEulerAngles().z : 0.0f;
    const RotatePlan plan = PlanRotate(z, target, CircleTimes, TimePerCircle);
    // A snap left by an earlier turn is moved to the slice this turn starts in, so that slice does
    // not tick. A snap of 0 is left alone.
    if (PointerStartAngleSnap != 0 && AngleSlice > 0)
        PointerStartAngleSnap = static_cast<int>(std::trunc((plan.current - 360.0f) / AngleSlice));

    // An earlier tween must stop first, or two would set the wheel's angle. The new one is linked
    // to the game object because its callbacks capture this.
    spin_.Kill();
    const float from = plan.from;
    spin_ = engine::Tweens::To([from] { return from; }, [this](float a) { UpdateWheelRotate(a); }, plan.to,
                               plan.seconds)
                .SetLink(gameObject())
                .OnComplete([this] { RotateEnd(); });
    // A curve without keys leaves the tween's own easing in place.
    if (!RotateCurve.keys().empty()) spin_.SetEase(RotateCurve);
}

void UILuckyWheel::UpdateWheelRotate(float a) {
    if (Wheel) {
        engine::Vector3 euler = Wheel->localEulerAngles();
        euler.z = a;
        Wheel->set_localEulerAngles(euler);
    }
    if (!(AngleSlice > 0)) return;
    // The angle runs downward through negative values, and truncation gives the last slice
    // boundary passed. At -500 with slices of 45, s is -11 and d is 5.
    const int s = static_cast<int>(std::trunc(a / AngleSlice));
    const float d = std::fabs(a - AngleSlice * static_cast<float>(s));
    if (d < PointerThreshold) {
        const float range = PointerAngleRangeMax - PointerAngleRangeMin;
        // In the first degrees of a slice the pointer bends with the wheel: 5 degrees of a 22.5
        // range give about 0.22.
        const float bend = range == 0 ? 0.0f : std::clamp((d - PointerAngleRangeMin) / range, 0.0f, 1.0f);
        if (Pointer) Pointer->SetInterpolation(bend);
    } else if (s != PointerStartAngleSnap && d < PointerAngleRangeMax) {
        PointerStatus = 1;
        PointerStartAngleSnap = s;
        if (SoundHelper::I) SoundHelper::I->PlaySound(SoundPack::ui_luckcy_whell);
    }
    if (PointerStatus == 1 && Pointer) {
        // The flick runs on from the current bend up to 1 and then wraps to 0. From 0.4 at 6 per
        // second that takes 0.1 seconds.
        const float p = Pointer->Interpolation() + engine::Time::deltaTime * kPointerSpeed;
        if (p >= 1) {
            Pointer->SetInterpolation(0);
            PointerStatus = 0;
        } else {
            Pointer->SetInterpolation(p);
        }
    }
}

void UILuckyWheel::RotateEnd() {
    // From here CanSpin may allow the next spin.
    isRotate = false;
    // The pointer stands straight at rest, even when the last flick had not sprung back.
    PointerStatus = 0;
    if (Pointer) Pointer->SetInterpolation(0);
    // Reveals the result that StartRotate filled in and hid.
    if (ResultText && ResultText->transform()->parent())
        ResultText->transform()->parent()->gameObject()->SetActive(true);
    if (RotateAnimation) RotateAnimation->AnimationTo(0, kRotateAnimationSeconds);
    if (SoundHelper::I) SoundHelper::I->PlaySound(SoundPack::ui_luckcy_whell_end);
    if (VibrationController::instance) VibrationController::instance->Impact(HapticTypes::LightImpact);
}

}  // namespace game
