// game/meta/UILuckyWheel.h
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/data/PropItemID.h"
#include "game/foundation/MathTypes.h"
#include "game/framework/UIAnimationRoot.h"

namespace engine {
class Button;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UIStatusImage;
class VxLerpBase;
class VxTextNumber;

/// The daily lucky wheel: a spin is paid by a rewarded video (or a free-spin button), the
/// prize is drawn by weight, granted and written to disk at once, and only then does the
/// wheel turn onto it, ticking its pointer over every slice. Closing the window mid-spin
/// loses nothing.
///
/// The slot arrays, the curve and the labels are content: one entry per label under `Wheel`,
/// in slot order, weights summing to at most 100. A template that breaks this is refused
/// with a message naming it, and its wheel does not spin.
class UILuckyWheel : public UIAnimationRoot {
    GP_OBJECT(UILuckyWheel, UIAnimationRoot)

public:
    /// The cells of the weighted table the weights are drawn from.
    static constexpr int kWeightCells = 100;
    static constexpr const char* kAdPlace = "LuckyWheel";
    static constexpr const char* kSpinButtonPath = "Bg/Btn_Start_Ad";
    static constexpr const char* kTipFormat = "Daily spin count:{0}/{1}";
    /// The coin amount whose icon stands for coins on the wheel.
    static constexpr int kMoneyIconAmount = 1600;
    static constexpr float kRotateAnimationSeconds = 0.25f;
    /// How fast a flicked pointer springs back, in percent per second.
    static constexpr float kPointerSpeed = 6;

    // --- Content: one entry per slot, in slot order ---
    std::vector<PropItemID> ItemTypes;
    std::vector<int> ItemCounts;
    std::vector<int> ItemWeights;
    engine::AnimationCurve RotateCurve;
    int CircleTimes = 2;         ///< Extra full turns of a spin.
    float TimePerCircle = 0.5f;  ///< Seconds per turn.

    engine::Ref<engine::RectTransform> Wheel;
    /// The labels under `Wheel`, slot i's at i; the parent image of each shows its icon.
    std::vector<engine::Ref<VxTextNumber>> CountTexts;
    std::optional<ProbabilityRandom> SpinRandom;
    bool isRotate = false;

    engine::Ref<UIStatusImage> ResultIco;
    engine::Ref<VxTextNumber> ResultText;
    engine::Ref<engine::Text> Text_Tip;
    engine::Ref<VxLerpBase> RotateAnimation;  ///< 1 while spinning, 0 at rest.
    engine::Ref<VxLerpBase> Pointer;          ///< The pointer's flick; 0 at rest.

    float PointerThreshold = 9;  ///< Degrees into a slice in which the pointer bends.
    float AngleSlice = 0;
    int PointerStatus = 0;  ///< 1 while a flick springs back.
    int PointerStartAngleSnap = 0;
    float PointerAngleRangeMin = 0;
    float PointerAngleRangeMax = 0;
    engine::Ref<engine::Button> BtnSpin;

    /// What a spin toward a target angle does, as RotateTo computes it.
    struct RotatePlan {
        float current = 0;  ///< c: the wheel's angle now, in [0, 360).
        float travel = 0;   ///< T: the angle travelled to, CircleTimes turns and more.
        float from = 0;     ///< The tweened value's start, c - 360.
        float to = 0;       ///< E: where the wheel rests.
        float seconds = 0;
    };
    static RotatePlan PlanRotate(float wheelZ, float target, int circleTimes, float timePerCircle);

    void OnOpen(const std::any& _data = {}) override;

    /// The video spin: a rewarded video, then the spin on its reward.
    void Spin();
    /// A spin without a video.
    void SpinFree();
    /// Draws and grants the prize, spends the spin, writes both to disk and starts the turn.
    void StartRotate();
    /// Turns the wheel onto the angle (degrees, the centre of a slice).
    void RotateTo(float target);
    /// One step of the turn: the wheel at angle `a`, the pointer bent, flicked or springing back.
    void UpdateWheelRotate(float a);
    void RotateEnd();
    /// The tip with the spins left, and the video button interactable only while one is.
    void RerfeshTip();

    static std::string GetFormat(PropItemID type);
    static int GetNumber(PropItemID type, int value);
    static std::shared_ptr<engine::Sprite> GetImageId(PropItemID type);
    /// The same residue modulo 360 on the negative side, further by whole turns.
    static float ReserveAngle(float x);

    /// Whether the template passed the checks at open (and the wheel can spin).
    bool isValid() const { return valid_; }

private:
    void Init();
    /// Why the content cannot spin; empty when it can.
    std::string Validate() const;
    /// Whether a spin may start now: the wheel valid, at rest, and a spin left.
    bool CanSpin() const;
    int SpinsLeft() const;

    bool valid_ = false;
    engine::Tween spin_;
};

}  // namespace game
