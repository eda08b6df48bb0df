// game/data/GameUIController.h
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class INumberText;
class NotifyEvent;

/// An in-level HUD with two counters: the level number and a number that starts at 0.
/// The counters are components that implement INumberText. On the game-UI command
/// "StopTip" it shows the pooled "Effect/UI/StopTip" 150 units below the number.
class GameUIController : public engine::Component {
    GP_OBJECT(GameUIController, engine::Component)

public:
    static constexpr std::string_view kStopTip = "Effect/UI/StopTip";
    static constexpr float kStopTipDrop = 150;

    engine::Ref<engine::Component> levelNumber;
    engine::Ref<engine::Component> number;

    void Start() override;
    void OnDestroy() override;

    void OnGameUiCmd(NotifyEvent& event);
    void OnLevelCmd(NotifyEvent& event);

    /// Posts the effect's name as a game-UI command with the amount.
    static void CreateMoneyAdd(std::string_view effect, int amount);

    bool WantsUpdate() const override { return false; }

private:
    static void Show(engine::Component* text, int value, std::string_view field);

    bool subscribed_ = false;
};

}  // namespace game
