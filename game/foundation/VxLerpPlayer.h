// game/foundation/VxLerpPlayer.h
#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Time.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

/// The self-running part shared by the percent players (a group over time, a clip over
/// time): a pass of `time` seconds, loops (0 or less: endless), ping-pong, scaled or
/// unscaled time, events by percent or by time. `Base` is the animator it drives; a player
/// says what starting a pass applies in OnPassStart.
template <class Base>
class VxLerpPlayer : public Base {
public:
    static constexpr int kStopped = 0, kPlaying = 1;

    bool WantsUpdate() const override { return true; }
    void Update() override { Logic(ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime); }

    /// The animator's initialisation; with autoPlay, starts playing forward from 0.
    void Init() override {
        Base::Init();
        if (autoPlay) Play(loop);
    }

    /// Plays forward with `loop` passes from percent 0.
    void Play(int loop_) {
        loop = loop_;
        status = kPlaying;
        isForward = true;
        tick = 0;  // a pass cut short must not carry over into the new one
        OnPassStart();
    }
    void Play(float seconds, int loop_) {
        time = seconds;
        Play(loop_);
    }
    /// As Play, the pass starting `seconds` in.
    void PlayWithTime(float seconds, int loop_) {
        Play(loop_);
        tick = seconds;
    }
    /// One pass backward (ping-pong is turned on and stays on).
    void PlayBack() {
        isForward = false;
        pingPang = true;
        loop = 1;
        status = kPlaying;
        tick = 0;
        OnPassStart();
    }
    void Stop() { status = kStopped; }
    bool isPlaying() const { return status == kPlaying; }

    /// 1 - percent when moving backward with pingPang, else percent; with events.
    void LerpPingPang(float p) { this->Lerp(!isForward && pingPang ? 1 - p : p, false, true); }
    void AddEventByPercent(float progress, std::function<void()> action = {}) {
        VxLerpEvent e;
        e.progress = progress;
        if (action) e.mEvent.AddListener(std::move(action));
        this->eventData.push_back(std::move(e));
    }
    void AddEventByTime(float seconds, std::function<void()> action = {}) {
        AddEventByPercent(time > 0 ? seconds / time : 0, std::move(action));
    }

    /// One frame of playing.
    void Logic(float dt) {
        if (status != kPlaying) return;
        tick += TimeScale * dt * speed;
        tick = std::min(tick, time);
        float p = time > 0 ? tick / time : 1;  // a zero-length pass ends at once
        if (!isForward && pingPang) p = 1 - p;
        this->Lerp(p, false, true);
        if (tick < time) return;
        tick = 0;
        if (loop > 0 && --loop == 0) status = kStopped;
        isForward = !isForward;
        this->CleanExec(false);
    }

    bool autoPlay = true;
    float time = 1;
    bool ignoreTimeScale = false;
    int loop = -1;
    bool pingPang = false;
    float TimeScale = 1;
    int status = kStopped;
    float tick = 0;
    bool isForward = false;
    float speed = 1;

protected:
    /// What starting a pass applies (percent 0, with or without events).
    virtual void OnPassStart() = 0;
};

}  // namespace game
