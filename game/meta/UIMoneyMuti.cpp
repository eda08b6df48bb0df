/*
 * Turns the progress of a running animation into a multiplier on a base reward, frame by frame.
 * Start repairs the serialized arrays, gathers the zone labels and enters the sweeping state; each
 * LateUpdate then reads the sweep's percent, finds its zone, resizes the labels and writes the
 * multiplied amount. The zone in `id` carries over between frames and feeds both Muti and
 * ShownMoney, so it has to be updated before the amount is computed. After Stop it keeps its last
 * value, and ShownMoney still answers for that zone.
 */
#include "game/meta/UIMoneyMuti.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/VxDebug.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UIMoneyMuti, "UIMoneyMuti", "UIMoneyMuti") {
    t.Field("animation", &UIMoneyMuti::animation)
        .Field("IdInterval", &UIMoneyMuti::IdInterval)
        .Field("MutiArr", &UIMoneyMuti::MutiArr)
        .Field("FontBegin", &UIMoneyMuti::FontBegin)
        .Field("FontEnd", &UIMoneyMuti::FontEnd)
        .Field("BaseMoney", &UIMoneyMuti::BaseMoney)
        .Field("MoneyText", &UIMoneyMuti::MoneyText)
        .Field("MoneyIco", &UIMoneyMuti::MoneyIco)
        .Field("ScaleCurve", &UIMoneyMuti::ScaleCurve);
}

namespace {
// Eight bounds enclose seven zones, so this array is one longer than the other three. The middle
// zone, 0.377 to 0.62, is the widest and carries the highest multiplier, 5.
const std::vector<float> kIdInterval{0, 0.059f, 0.206f, 0.377f, 0.62f, 0.794f, 0.944f, 1.0f};
const std::vector<float> kMutiArr{2, 3, 4, 5, 4, 3, 2};
const std::vector<float> kFontBegin{20, 24, 24, 30, 24, 24, 20};
const std::vector<float> kFontEnd{26, 32, 32, 42, 32, 32, 26};
}  // namespace

UIMoneyMuti::UIMoneyMuti()
    : IdInterval(kIdInterval),
      MutiArr(kMutiArr),
      FontBegin(kFontBegin),
      FontEnd(kFontEnd),
      ScaleCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

void UIMoneyMuti::CheckArrays() {
    auto check = [](std::vector<float>& values, const std::vector<float>& defaults, const char* name) {
        // Only the length is compared: a template's own values are kept as long as there are
        // enough of them and no more.
        if (values.size() == defaults.size()) return;
        VxDebug::Error(engine::Format("UIMoneyMuti: {0} holds {1} values where the meter needs {2}; the defaults are used",
                                      name, values.size(), defaults.size()));
        values = defaults;
    };
    check(IdInterval, kIdInterval, "IdInterval");
    check(MutiArr, kMutiArr, "MutiArr");
    check(FontBegin, kFontBegin, "FontBegin");
    check(FontEnd, kFontEnd, "FontEnd");
}

float UIMoneyMuti::Muti() const {
    // An index outside the array yields 0, which makes ShownMoney 0 as well.
    return id >= 0 && id < static_cast<int>(MutiArr.size()) ? MutiArr[static_cast<size_t>(id)] : 0;
}

void UIMoneyMuti::Stop() {
    status = kStopped;
    if (VxLerpAnimation* sweep = animation.get()) sweep->Pause();
}

int UIMoneyMuti::ZoneOf(float p) const {
    // Bounded by the array as well as by kZones, so a short IdInterval is never read past its end;
    // an empty one gives -1 and the loop does not run. With the defaults, p = 0.5 lands in zone 3,
    // since 0.377 <= 0.5 < 0.62.
    const int zones = std::min(kZones, static_cast<int>(IdInterval.size()) - 1);
    for (int i = 0; i < zones; ++i)
        if (IdInterval[static_cast<size_t>(i)] <= p && p < IdInterval[static_cast<size_t>(i) + 1]) return i;
    return 0;
}

float UIMoneyMuti::FontSizeAt(int zone, float p) const {
    if (zone < 0 || zone + 1 >= static_cast<int>(IdInterval.size()) || zone >= static_cast<int>(FontBegin.size()) ||
        zone >= static_cast<int>(FontEnd.size()))
        return 0;
    const auto z = static_cast<size_t>(zone);
    const float width = IdInterval[z + 1] - IdInterval[z];
    // A zone of zero width would divide by zero, so it counts as not yet entered. In default zone
    // 3, p = 0.4985 gives 0.1215 / 0.243 = 0.5; the linear curve keeps 0.5 and the size is 30 + 12
    // * 0.5 = 36.
    const float t = width == 0 ? 0 : std::clamp((p - IdInterval[z]) / width, 0.0f, 1.0f);
    // A curve that overshoots cannot push the label beyond its two sizes.
    const float a = std::clamp(ScaleCurve.Evaluate(t), 0.0f, 1.0f);
    return FontBegin[z] + (FontEnd[z] - FontBegin[z]) * a;
}

int UIMoneyMuti::ShownMoney() const {
    // Multiplied in double, which holds every int exactly where float does not, and clamped before
    // the cast because converting an out-of-range value to int is undefined. A multiplier of 2.5
    // on 25 gives 62.5, shown as 62.
    const double shown = std::trunc(static_cast<double>(Muti()) * BaseMoney);
    return static_cast<int>(std::clamp(shown, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void UIMoneyMuti::SetLabelSize(int zone, float size) {
    if (zone < 0 || zone >= static_cast<int>(texts.size())) return;
    if (engine::Text* label = texts[static_cast<size_t>(zone)].get()) label->set_fontSize(size);
}

void UIMoneyMuti::Start() {
    CheckArrays();
    texts.clear();
    if (VxLerpAnimation* sweep = animation.get())
        for (engine::Text* label : sweep->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
            // Further texts below the sweep are ignored, which keeps the label index within
            // MutiArr when the labels are written.
            if (static_cast<int>(texts.size()) == kZones) break;
            texts.emplace_back(label);
        }
    if (static_cast<int>(texts.size()) < kZones)
        VxDebug::Warnning(engine::Format("UIMoneyMuti: {0} zone labels below the sweep, {1} zones", texts.size(), kZones));
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->set_text(engine::Format("x{0}", MutiArr[i]));
    // Forces the first LateUpdate to write the amount even if the text already reports the same
    // number.
    moneyShown_ = false;
    status = kSweeping;
}

void UIMoneyMuti::LateUpdate() {
    if (status != kSweeping) return;
    // Without an animation the needle counts as standing at 0, in the first zone.
    const float p = animation ? animation->percent : 0;
    const int old = id;
    id = ZoneOf(p);
    SetLabelSize(id, FontSizeAt(id, p));
    // The label just left would otherwise keep the size it had grown to, since only the current
    // zone's label is resized each frame.
    if (id != old && old >= 0 && old < static_cast<int>(FontBegin.size())) SetLabelSize(old, FontBegin[static_cast<size_t>(old)]);
    // Written only when it changes: the text is laid out again on every write.
    if (VxTextNumber* shown = MoneyText.get(); shown && (!moneyShown_ || shown->number() != ShownMoney())) {
        shown->set_number(ShownMoney());
        moneyShown_ = true;
    }
}

}  // namespace game
