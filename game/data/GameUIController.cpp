// game/data/GameUIController.cpp
#include "game/data/GameUIController.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/INumberText.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/VxDebug.h"

namespace game {

// Fills two HUD counters at start and then listens for game-UI and level commands until it is
// destroyed. Of these, only "StopTip" has an effect, spawned through GameHelper's pool. Start and
// OnDestroy pair their observers through subscribed_.
GP_REGISTER(GameUIController, "GameUIController", "Game.GameUIController") {
    t.Field("levelNumber", &GameUIController::levelNumber).Field("number", &GameUIController::number);
}

void GameUIController::Start() {
    // The stored level counts from 0, so level 0 is shown as 1.
    Show(levelNumber.get(), GameDefine::level + 1, "levelNumber");
    Show(number.get(), 0, "number");
    NotifacitionManager::AddObserver(NotifyType::Msg_GameUiCmd, {this, &GameUIController::OnGameUiCmd});
    NotifacitionManager::AddObserver(NotifyType::Msg_LevelCmd, {this, &GameUIController::OnLevelCmd});
    subscribed_ = true;
}

void GameUIController::OnDestroy() {
    // Without a completed Start there is nothing to remove.
    if (!subscribed_) return;
    NotifacitionManager::RemoveObserver(NotifyType::Msg_GameUiCmd, {this, &GameUIController::OnGameUiCmd});
    NotifacitionManager::RemoveObserver(NotifyType::Msg_LevelCmd, {this, &GameUIController::OnLevelCmd});
    subscribed_ = false;
}

void GameUIController::OnGameUiCmd(NotifyEvent& event) {
    // Other commands on this channel pass through here too, including those CreateMoneyAdd posts,
    // and are ignored.
    if (event.Cmd != "StopTip") return;
    engine::Component* text = number.get();
    if (!text) {
        VxDebug::Warnning("GameUIController: no number text to place \"StopTip\" under");
        return;
    }
    // A world position, so the effect is not parented to the text and does not follow it. A text
    // at y 400 puts it at 250.
    engine::Vector3 at = text->transform()->position();
    at.y -= kStopTipDrop;
    GameHelper::CreateEffect(kStopTip, at);
}

void GameUIController::OnLevelCmd(NotifyEvent& /*event*/) {}

void GameUIController::CreateMoneyAdd(std::string_view effect, int amount) {
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, effect, amount);
}

void GameUIController::Show(engine::Component* text, int value, std::string_view field) {
    // An unassigned counter is allowed and skipped silently; only a component of the wrong kind is
    // warned about.
    if (!text) return;
    if (auto* counter = dynamic_cast<INumberText*>(text))
        counter->set_number(value);
    else
        VxDebug::Warnning("GameUIController: " + std::string(field) + " is no number text");
}

}  // namespace game
