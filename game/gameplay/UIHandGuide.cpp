/*
 * Moves, shows and hides a hand marker in answer to commands on the level channel. The static
 * calls only post; a component registered in Awake moves its own marker in OnLevelCmd, so callers
 * need no pointer to it. OnDestroy removes the same delegate that Awake added.
 */
#include "game/gameplay/UIHandGuide.h"

#include "engine/core/GameObject.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(UIHandGuide, "UIHandGuide", "UIHandGuide") {
    t.Field("trans", &UIHandGuide::trans);
}

void UIHandGuide::Awake() {
    NotifacitionManager::AddObserver(NotifyType::Msg_LevelCmd,
                                     EventListenerDelegate(this, &UIHandGuide::OnLevelCmd));
    if (trans) trans->gameObject()->SetActive(false);
}

void UIHandGuide::OnDestroy() {
    NotifacitionManager::RemoveObserver(NotifyType::Msg_LevelCmd,
                                        EventListenerDelegate(this, &UIHandGuide::OnLevelCmd));
}

void UIHandGuide::OnLevelCmd(NotifyEvent& e) {
    if (!trans) return;
    if (e.Cmd == "ShowHandGuide") {
        const engine::Vector3* at = e.Sender.position();
        if (!at) return;  // a show without a position has nowhere to point
        // Moved before it is activated, so the marker does not appear at its old place first.
        trans->set_position(*at);
        trans->gameObject()->SetActive(true);
    } else if (e.Cmd == "HideHandGuide") {
        trans->gameObject()->SetActive(false);
    }
}

void UIHandGuide::ShowHandGuide(const engine::Vector3& position) {
    NotifacitionManager::Post(NotifyType::Msg_LevelCmd, NotifySender(position), "ShowHandGuide");
}

void UIHandGuide::HideHandGuide() {
    NotifacitionManager::Post(NotifyType::Msg_LevelCmd, "HideHandGuide");
}

}  // namespace game
