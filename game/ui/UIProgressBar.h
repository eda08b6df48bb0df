// game/ui/UIProgressBar.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/IUIProgressObserve.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class NotifyEvent;

/// Base of the progress widgets: a fraction, an icon shown when exactly full, an optional
/// number (percent × `convert`), and a progress source it can follow. A source announces
/// itself on Msg_ProgressObserve with `pTag` as the command; the owner calls Logic to read it.
class UIProgressBar : public engine::Component {
    GP_OBJECT(UIProgressBar, engine::Component)

public:
    engine::Ref<engine::Image> maxIcon;
    std::string pTag;
    float percent = 0;
    int convert = 100;
    engine::Ref<VxTextNumber> number;

    /// The source followed, or null (also once it was destroyed).
    IUIProgressObserve* progressObserve() const;

    /// Makes `maxIcon` transparent.
    virtual void Init();
    /// Stores the fraction (NaN counts as 0) and fades `maxIcon` in when it is exactly 1.
    /// Variants call this first, then show `percent`.
    virtual void SetPercent(float t);
    /// number / max; a total of 0 or less shows 0.
    void SetPercent(int value, int max);
    /// A tween of `percent` to `value` over `time` scaled seconds, showing every step; an
    /// inactive tween when the bar is already full.
    engine::Tween AnimationTo(float value, float time);
    engine::Tween AnimationTo(int value, int max, float time);
    /// The number shows percent × convert, halves to even (12.5 shows 12, 13.5 shows 14).
    void UpdateNumber();
    virtual void Clear() {}
    /// Shows the followed source's percent.
    virtual void Logic();
    virtual void RegisterObserver();
    virtual void RemoveObserver();

    void Awake() override { RegisterObserver(); }
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

protected:
    /// number / max as a fraction; 0 when the total is 0 or less.
    static float Fraction(int value, int max);

private:
    void OnProgressObserve(NotifyEvent& e);
    engine::Ref<engine::Object> observed_;
    IUIProgressObserve* observe_ = nullptr;
};

}  // namespace game
