// game/meta/UIMoneyMuti.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class VxLerpAnimation;
class VxTextNumber;

/// The win window's reward meter: a self-running sweep whose percent is the needle, seven
/// zones across it with their multipliers, the label of the zone under the needle growing
/// as the needle crosses it, and the multiplied reward shown live.
class UIMoneyMuti : public engine::Component {
    GP_OBJECT(UIMoneyMuti, engine::Component)

public:
    static constexpr int kZones = 7;
    static constexpr int kStopped = 0, kSweeping = 1;

    /// The sweep; its looping and timing are set on it.
    engine::Ref<VxLerpAnimation> animation;
    /// The zone labels, label i for zone i: the texts below `animation`, gathered at Start.
    std::vector<engine::Ref<engine::Text>> texts;
    int id = 0;  ///< The zone under the needle.
    std::vector<float> IdInterval;  ///< Zone bounds: zone i is [IdInterval[i], IdInterval[i+1]).
    std::vector<float> MutiArr;     ///< Multipliers by zone.
    std::vector<float> FontBegin;   ///< Label font size at rest.
    std::vector<float> FontEnd;     ///< Label font size at full growth.
    int BaseMoney = 0;
    engine::Ref<VxTextNumber> MoneyText;
    int status = kStopped;
    engine::Ref<engine::Image> MoneyIco;  ///< Only placed by the template.
    engine::AnimationCurve ScaleCurve;    ///< Label growth over a zone's width.

    UIMoneyMuti();

    /// The multiplier of zone `id`.
    float Muti() const;
    /// Stops the sweep where it stands; zone and label sizes stay as they are.
    void Stop();

    /// The zone of a needle percent: the first i with IdInterval[i] <= p < IdInterval[i+1],
    /// else 0 (p exactly 1, or outside [0, 1)).
    int ZoneOf(float p) const;
    /// The label size of zone `zone` with the needle at p.
    float FontSizeAt(int zone, float p) const;
    /// (int)(MutiArr[id] × BaseMoney), truncated toward zero and kept within the int range.
    int ShownMoney() const;

    void Start() override;
    /// Late: the sweep has moved this frame, so label and amount match the needle drawn.
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }

private:
    /// Puts back the defaults of arrays whose length a template broke (logged).
    void CheckArrays();
    void SetLabelSize(int zone, float size);

    bool moneyShown_ = false;  ///< MoneyText holds the live reward.
};

}  // namespace game
