// app/LobbyAnswers.cpp
#include "app/LobbyAnswers.h"

#include "app/TapButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/framework/UIManager.h"
#include "game/meta/MainMenu.h"
#include "game/meta/UIPowerPopUp.h"
#include "game/meta/UI_WinStreak_Reward.h"
#include "game/services/SimulatedAdView.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace gridpark {

namespace {

StreakAnswer Tap(engine::GameObject* control, const std::string& label) {
    StreakAnswer answer;
    // Set before anything can fail, so the caller knows a window is in the way even when no tap
    // was made.
    answer.standing = true;
    if (!control) {
        answer.error = label + " is missing";
        return answer;
    }
    // Busy input is no error: the answer comes back with neither a tap nor a reason, and the
    // caller can ask again later.
    if (!engine::ScriptedInput::Get().idle()) return answer;
    const TapResult tap = TapObject(control, label);
    if (tap)
        answer.tapped = label;
    else
        answer.error = tap.error;
    return answer;
}

}  // namespace

StreakAnswer AnswerStreakWindows(game::MainMenu& lobby) {
    // An open UIWinStreak is answered before the reward panel inside the lobby, and the first
    // match in the list ends the search.
    if (game::UIManager* ui = game::UIManager::instance.get())
        for (const auto& window : ui->uiList)
            if (window && window->GetType().name == std::string_view("UIWinStreak")) {
                // Its buttons wait for its opening (the touch cover) and for its own box routine.
                if (ui->DisableUITouch()) return {true, {}, "UIWinStreak is opening"};
                return Tap(engine::ObjectTree::Resolve(window->gameObject(), "Bg/Btn_Close"), "UIWinStreak/Bg/Btn_Close");
            }
    engine::Transform* panel = lobby.transform()->FindDeep("UI_WinStreak_Reward");
    // An empty answer means that no streak window stands over the lobby.
    if (!panel || !panel->gameObject()->activeInHierarchy()) return {};
    auto* reward = panel->gameObject()->GetComponent<game::UI_WinStreak_Reward>();
    // A panel without this component has no flag to wait for and is tapped directly.
    if (reward && !reward->CanTouch) return {true, {}, "the box reward panel is opening"};
    return Tap(engine::ObjectTree::Resolve(panel->gameObject(), "Btn_Close"), "UI_WinStreak_Reward/Btn_Close");
}

StreakAnswer AnswerPowerPopUp(bool& videoTapped) {
    // The ad the video asked for covers everything: its close is offered after its countdown.
    auto* network = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current());
    // With another ad network in use the cast gives null and the ad step is skipped. An open ad is
    // handled before the pop-up is even looked for, so nothing beneath it is tapped.
    if (auto* ad = network ? dynamic_cast<game::SimulatedAdView*>(network->screen()) : nullptr; ad && ad->isOpen()) {
        engine::Button* close = ad->closeButton();
        // While the close button is missing or inactive the answer still stands, which keeps the
        // caller waiting.
        if (!close || !close->gameObject()->activeInHierarchy()) return {true, {}, "the simulated ad plays"};
        return Tap(close->gameObject(), "SimulatedAd/Btn_Close");
    }
    game::UIManager* ui = game::UIManager::instance.get();
    game::UIRoot* popup = nullptr;
    // The loop does not stop at a match, so of several such pop-ups the last in the list is
    // answered.
    if (ui)
        for (const auto& window : ui->uiList)
            if (dynamic_cast<game::UIPowerPopUp*>(window.get())) popup = window.get();
    if (!popup) {
        // The flag belongs to one opening of the pop-up; clearing it once the window is gone lets
        // the next one have its video tapped.
        videoTapped = false;
        return {};
    }
    // Once the video is tapped the pop-up is left alone until it goes, so the video is not asked
    // for twice. ui is not null here, as the pop-up was found through it.
    if (videoTapped || ui->DisableUITouch()) return {true, {}, "the energy pop-up is opening or paying"};
    StreakAnswer answer = Tap(engine::ObjectTree::Resolve(popup->gameObject(), "Bg/Btn_Video"), "UIPowerPopUp/Bg/Btn_Video");
    // Set only when the tap landed; after a failed tap or busy input the flag stays false and the
    // next call tries again.
    videoTapped = !answer.tapped.empty();
    return answer;
}

}  // namespace gridpark
