/*
 * Counts whole seconds down on game time and shows them as text and as a fill that shrinks and
 * changes colour. SetInfo loads the time and Begin sets it going; UpdateLogic, reached through
 * UpdaterManager once Start has registered the object, then gathers frame time in tick, takes off
 * a second at a time and sends TimeEndCmd at zero. The status field gates all of this: frames
 * count in Running and Warning alone, so Stop and Pause freeze the time left.
 */
#include "game/gameplay/UITimerCountDown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UpdaterManager.h"

namespace game {

GP_REGISTER(UITimerCountDown, "UITimerCountDown", "UITimerCountDown") {
    t.Field("fill", &UITimerCountDown::fill);
    t.Field("text", &UITimerCountDown::text);
    t.Field("TimeEndCmd", &UITimerCountDown::TimeEndCmd);
    t.Field("hslColor_Start", &UITimerCountDown::hslColor_Start);
    t.Field("hslColor_End", &UITimerCountDown::hslColor_End);
    t.Field("waning_animation_speed", &UITimerCountDown::waning_animation_speed);
    t.Field("show_button_time", &UITimerCountDown::show_button_time);
    t.Field("warning_animation_time", &UITimerCountDown::warning_animation_time);
    t.Field("isChangeTimeUpOnEnd", &UITimerCountDown::isChangeTimeUpOnEnd);
    t.Field("FontSize", &UITimerCountDown::FontSize);
    t.Field("sound", &UITimerCountDown::sound);
}

void UITimerCountDown::Start() {
    // The flag keeps a repeated Start from adding the object twice, and tells OnDestroy whether
    // there is anything to remove.
    if (UpdaterManager::I && !registered_) {
        UpdaterManager::I->Add(this);
        registered_ = true;
    }
}

void UITimerCountDown::OnDestroy() {
    if (registered_ && UpdaterManager::I) UpdaterManager::I->Remove(this);
    registered_ = false;
}

void UITimerCountDown::Show() {
    if (text) text->set_text(TimeTools::Time2MS(_Time));
    // The casts avoid integer division: 45 of 60 gives 0.75. A TimeMax of 0 gives an empty fill
    // instead of a division by zero.
    const float amount = TimeMax > 0 ? static_cast<float>(_Time) / static_cast<float>(TimeMax) : 0.0f;
    if (fill) {
        if (!fill->sprite()) fill->set_sprite(engine::Sprite::White());  // a plain bar fills too
        fill->set_fillAmount(amount);
        fill->set_color(LerpColor(amount));
    }
}

void UITimerCountDown::SetInfo(int seconds, bool freshStart) {
    _Time = seconds;
    // Without a fresh start the full mark can only grow: at 50 of 60, adding 30 makes it 80 of 80,
    // while at 20 of 60 it makes 50 of 60.
    TimeMax = freshStart ? seconds : std::max(TimeMax, seconds);
    if (text) text->set_fontSize(FontSize.x);
    Show();
    if (fill) fill->set_color(LerpColor(1));
}

void UITimerCountDown::SetInfo(const std::string& hms) {
    SetInfo(TimeTools::HMS2Time(hms), true);
}

void UITimerCountDown::StopSound() {
    if (sound) sound->Stop();
}

void UITimerCountDown::Begin() {
    status = Running;
    // The scale at this moment becomes the pulse's rest size and its peak is 15% above it, so
    // Begin expects the object at its normal size.
    animtionScaleStart = transform()->localScale();
    animtionScaleEnd = animtionScaleStart * 1.15f;
    if (text) text->set_fontSize(FontSize.x);
    StopSound();
}

void UITimerCountDown::Stop() {
    status = Stopped;
    StopSound();
}

void UITimerCountDown::Pause() {
    // Resume returns to this status, so a countdown paused during the warning goes on pulsing.
    _pause_status = status;
    status = Paused;
    if (sound) sound->volume = 0;
}

void UITimerCountDown::Resume() {
    status = _pause_status;
    if (sound) sound->volume = 1;
}

void UITimerCountDown::TimeAdd(int seconds) {
    SetInfo(_Time < 0 ? seconds : _Time + seconds, false);
    if (status == Warning) {
        status = Running;
        transform()->set_localScale(animtionScaleStart);
        if (_Time > warning_animation_time) StopSound();
    } else if (status == Stopped) {
        Begin();
    }
}

engine::Color UITimerCountDown::LerpColor(float p) const {
    p = std::clamp(p, 0.0f, 1.0f);
    engine::Vector3 hsv = engine::Vector3::Lerp(hslColor_End, hslColor_Start, p);
    return engine::Color::HSVToRGB(hsv.x, hsv.y, hsv.z);
}

void UITimerCountDown::UpdateLogic(float /*unscaledDt*/) {
    if (status != Running && status != Warning) return;
    const float dt = engine::Time::deltaTime;  // game time: a time scale of 0 stops it
    tick += dt;
    if (tick >= 1) {
        // Subtracting keeps the remainder, so a tick of 1.02 carries 0.02 into the next second and
        // no time is lost.
        tick -= 1;
        --_Time;
        Show();
        if (_Time <= 0) {
            status = Stopped;
            if (isChangeTimeUpOnEnd && text) {
                text->set_fontSize(FontSize.y);
                text->set_text("Time's Up!");
            }
            PellNotifyMsgHelper::Send_GameCmd(TimeEndCmd);
            return;
        }
        // An equality test after the decrement: with the default of 10, the warning starts on the
        // step from 11 to 10.
        if (_Time != show_button_time && _Time == warning_animation_time && isChangeTimeUpOnEnd) {
            if (status == Running && sound) {
                sound->volume = 1;
                sound->Play();
            }
            status = Warning;
        }
    }
    if (status == Warning) {
        waring_tick += dt * waning_animation_speed;
        // Clamping drops the sine's negative half: at speed 1 the object swells and shrinks for
        // one second, peaking at 0.5, then rests for one.
        const float b = std::clamp(std::sin(waring_tick * engine::Mathf::PI), 0.0f, 1.0f);
        transform()->set_localScale(animtionScaleStart + (animtionScaleEnd - animtionScaleStart) * b);
    }
}

}  // namespace game
