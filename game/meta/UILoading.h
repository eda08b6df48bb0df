// game/meta/UILoading.h
#pragma once
#include <any>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

/// The start-up loading bar. Once its open animation ends the bar fills at `speed`
/// (1 / Duration per second, growing by speedAdd per second); the window closes 50 ms after
/// MaxTimes completions, a completion being the bar reaching full or "Close" on
/// `Msg_OnLoadingUICmd` (which also speeds the bar up), and once a filling bar is full.
/// Other loading commands are ignored.
class UILoading : public UIAnimationRoot {
    GP_OBJECT(UILoading, UIAnimationRoot)

public:
    static constexpr int kIdle = 0, kFilling = 1, kFull = 2;
    static constexpr float kCloseDelaySeconds = 0.05f;
    static constexpr float kCloseSpeedAdd = 5;

    int status = kIdle;
    /// The bar as a percent animator (optional); `bar` shows the same percent as a fill.
    engine::Ref<VxLerpAnimation> loading;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Transform> ball;  ///< Decoration only.
    float Duration = 8;
    float speed = 0;
    float speedAdd = 0;
    int Times = 0;
    int MaxTimes = 1;

    /// Collects the widgets; a bar image without a sprite gets a plain one, which a fill
    /// needs to cut.
    void OnInit() override;
    void OnOpen(const std::any& _data = {}) override;
    void OnOpenAnimationEnd() override;
    void OnLogic() override;
    void OnClose() override;
    void OnDestroy() override;
    virtual void OnNotifyEvent(NotifyEvent& event);
    virtual void InitChildCommpent() {}
    void OnOpenAnimation() override {}
    void OnCloseAnimation() override {}

    /// The progress shown, 0 to 1.
    float Percent() const;
    /// True once the close has been scheduled.
    bool closing() const { return closing_; }

protected:
    /// One completion; the MaxTimes-th schedules the close.
    void OnComplete();
    void SetPercent(float value);

private:
    engine::Task CloseLater();
    void StopListening();

    float percent_ = 0;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace game
