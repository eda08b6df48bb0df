// game/meta/UIWinStreakButton.h
#pragma once
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "game/foundation/ObjectToggle.h"
#include "game/ui/VxTextNumber.h"

namespace game {

/// The lobby's win-streak button: the streak, and a lively or a resting animation as the
/// streak is unlocked or not.
class UIWinStreakButton : public engine::Component {
    GP_OBJECT(UIWinStreakButton, engine::Component)

public:
    static constexpr const char* kUnlockedAnimation = "StreakMainMenu";
    static constexpr const char* kLockedAnimation = "StreakMainMenuPassive";

    engine::Ref<VxTextNumber> WinStreakNum;
    engine::Ref<engine::SkeletonGraphic> Animation;
    engine::Ref<EventToggle> isLock;

    /// The lobby's refresh.
    void Refresh();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
