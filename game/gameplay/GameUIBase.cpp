/*
 * Drives the in-level HUD by forwarding level values and timer commands to the widgets wired in
 * the scene. Each widget reference may be empty, and its part is then skipped. MoveCount is the
 * shared state: SetLevelInfo fills it from the record and derives the countdown from it.
 */
#include "game/gameplay/GameUIBase.h"

#include "engine/core/GameObject.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/LevelJsonData.h"

namespace game {

GP_REGISTER(GameUIBase, "GameUIBase", "GameUIBase") {
    t.Field("Text_MoveCount", &GameUIBase::Text_MoveCount);
    t.Field("Text_Timer", &GameUIBase::Text_Timer);
    t.Field("Text_Level", &GameUIBase::Text_Level);
    t.Field("GameArea", &GameUIBase::GameArea);
    t.Field("isDisableButton", &GameUIBase::isDisableButton);
    t.Method("OnButtonClick", &GameUIBase::OnButtonClick);
}

GP_REGISTER(GameUINormal, "GameUINormal", "GameUINormal") {}

bool GameUIBase::Active() const {
    return gameObject()->activeInHierarchy();
}

// Compares the object's own flag, while Active also depends on its parents; under an inactive
// parent the two can differ.
void GameUIBase::set_Active(bool value) {
    if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
}

void GameUIBase::SetMoveCount(int moves) {
    MoveCount = moves;
    if (auto* text = Text_MoveCount.get()) text->set_number(moves);
}

void GameUIBase::ShowCountdown(bool countdown) {
    if (auto* timer = Text_Timer.get()) timer->gameObject()->SetActive(countdown);
    if (auto* moves = Text_MoveCount.get()) moves->gameObject()->SetActive(!countdown);
}

void GameUIBase::SetLevelInfo(const LevelJsonData& level) {
    SetMoveCount(level.moveCount == 0 ? 999 : level.moveCount);
    // Needs MoveCount from the line above: 20 moves give 20 * 3 = 60 seconds, and a record with 0
    // moves gives 999 * 3 = 2997.
    if (auto* timer = Text_Timer.get()) timer->SetInfo(MoveCount * kSecondsPerMove, true);
    if (auto* number = Text_Level.get()) number->Refresh();
}

void GameUIBase::Begin() {
    if (auto* timer = Text_Timer.get()) timer->Begin();
}

void GameUIBase::End() {
    if (auto* timer = Text_Timer.get()) timer->Stop();
}

void GameUIBase::Pause() {
    if (auto* timer = Text_Timer.get()) timer->Pause();
}

void GameUIBase::Resume() {
    if (auto* timer = Text_Timer.get()) timer->Resume();
}

void GameUIBase::TimeAdd(int seconds) {
    if (auto* timer = Text_Timer.get()) timer->TimeAdd(seconds);
}

// Button names other than these two are ignored.
void GameUIBase::OnButtonClick(const std::string& buttonName) {
    if (isDisableButton) return;
    auto* ui = UIManager::instance.get();
    if (!ui) return;
    if (buttonName == "Btn_Back")
        ui->OpenUI(std::string("UIGameBackTip"), {}, true);
    else if (buttonName == "Btn_Setting")
        ui->OpenUI(std::string("UISetting"), {}, true);
}

}  // namespace game
