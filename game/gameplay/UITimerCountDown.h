// game/gameplay/UITimerCountDown.h
#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/IUpdater.h"

namespace game {

/// The HUD countdown: seconds left as minutes and seconds with a fill that empties and
/// changes colour; a warning pulse and tick sound near the end; a game command at 0.
/// Runs on game time, so a time scale of 0 stops it.
class UITimerCountDown : public engine::Component, public IUpdater {
    GP_OBJECT(UITimerCountDown, engine::Component)

public:
    enum Status { Stopped = 0, Running = 1, Warning = 2, Paused = 99 };

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> text;
    int TimeMax = 0;
    int status = Stopped;
    float tick = 0;
    float waring_tick = 0;
    engine::Vector3 animtionScaleStart = engine::Vector3::One();
    engine::Vector3 animtionScaleEnd = engine::Vector3::One();
    std::string TimeEndCmd = "GameCountdownOver";
    engine::Vector3 hslColor_Start{0.33f, 0.8f, 0.9f};  ///< Hue, saturation, value when full.
    engine::Vector3 hslColor_End{0.0f, 0.85f, 0.95f};   ///< ... and when empty.
    float waning_animation_speed = 1;
    int show_button_time = 15;
    int warning_animation_time = 10;
    bool isChangeTimeUpOnEnd = false;
    engine::Vector2 FontSize{42, 29};
    int _pause_status = 0;
    engine::Ref<engine::AudioSource> sound;

    int Time() const { return _Time; }

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void UpdateLogic(float unscaledDt) override;

    void SetInfo(int seconds, bool freshStart);
    void SetInfo(const std::string& hms);
    void Begin();
    void Stop();
    void Pause();
    void Resume();
    void TimeAdd(int seconds);
    engine::Color LerpColor(float p) const;

private:
    void Show();
    void StopSound();
    int _Time = 0;
    bool registered_ = false;
};

}  // namespace game
