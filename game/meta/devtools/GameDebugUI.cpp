/*
 * Carries out the cheat panel's buttons. A click arrives as a button name, and OnClick runs the
 * matching branch, which reads a drop-down where it needs one and then acts on the stored settings
 * or on objects found in the active scene. FillDropDowns supplies three of the lists, either from
 * Awake when the car table already has rows or on the "InitLoadOver" event; the level and window
 * lists are left as they are. The index picked in a list is itself the value applied, so the order
 * of the options matters.
 */
#include "game/meta/devtools/GameDebugUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "game/data/CarAssets.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/DataTables.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameHelper.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SceneHelper.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/EvnMaterials.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/StringDefine.h"
#include "game/meta/devtools/GameDebugUI_LevelChoose.h"
#include "game/meta/devtools/GameLogViewer.h"

namespace game {

GP_REGISTER(GameDebugUI, "GameDebugUI", "GameDebugUI") {
    t.Field("levelDropDown", &GameDebugUI::levelDropDown)
        .Field("uiDropDown", &GameDebugUI::uiDropDown)
        .Field("skinDropDown", &GameDebugUI::skinDropDown)
        .Field("gameModeDropDown", &GameDebugUI::gameModeDropDown)
        .Field("GroundMatDropDown", &GameDebugUI::GroundMatDropDown)
        .Field("logViewer", &GameDebugUI::logViewer)
        .Field("LevelChoose", &GameDebugUI::LevelChoose)
        .Method("OnClick", &GameDebugUI::OnClick);
}

namespace {

/// The first component of the type in the active scene, inactive objects included.
template <class T>
T* FindInScene() {
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    if (!scene) return nullptr;
    // Roots are tried in order and the search stops at the first match, so with two components of
    // the type the one under the earlier root wins.
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// An unassigned drop-down counts as index 0, so the caller goes on with its first choice instead
// of failing.
int Selected(const engine::Ref<engine::Dropdown>& dropDown) {
    const engine::Dropdown* d = dropDown.get();
    return d ? d->value() : 0;
}

// Replaces the old options instead of adding to them, because FillDropDowns can run twice: from
// Awake and again on "InitLoadOver".
void Fill(const engine::Ref<engine::Dropdown>& dropDown, const std::vector<std::string>& options) {
    if (engine::Dropdown* d = dropDown.get()) {
        d->ClearOptions();
        d->AddOptions(options);
    }
}

}  // namespace

void GameDebugUI::Awake() {
    if (GameDebugUI_LevelChoose* keypad = LevelChoose.get()) keypad->gameObject()->SetActive(false);
    // Placed in a scene that loads after the boot, the overlay never hears its end.
    if (data::DataTables::I && !data::DataTables::I->GetArray<data::CarAssets>().empty()) FillDropDowns();
}

void GameDebugUI::OnSysEvent(const NotifyEvent& e) {
    if (e.Cmd == "InitLoadOver") FillDropDowns();
}

// Without the data tables the skin list ends up empty, while the two fixed lists are still filled.
void GameDebugUI::FillDropDowns() {
    std::vector<std::string> skins;
    if (data::DataTables::I)
        for (const data::CarAssets& row : data::DataTables::I->GetArray<data::CarAssets>()) skins.push_back(row.car);
    // The options must keep the table's row order: SetSkin stores the chosen index as SkinBallId,
    // so picking the third car stores 2.
    Fill(skinDropDown, skins);
    // ChangeGameMode tests the index, not the label: 0 has to stay the move counter, and anything
    // after it means the timer.
    Fill(gameModeDropDown, {"MoveCount", "Timer"});
    Fill(GroundMatDropDown, {"Default", "New Material 1", "New Material 2"});
}

void GameDebugUI::OnClick(const std::string& buttonName) {
    if (buttonName == "OpenUI") {
        const engine::Dropdown* windows = uiDropDown.get();
        // With no options there is no entry to index, so the click is dropped before the list is
        // read.
        if (!windows || windows->options.empty()) return;
        if (UIManager* ui = UIManager::instance.get())
            ui->OpenUI(windows->options[static_cast<size_t>(windows->value())].text, {}, true);
    } else if (buttonName == "ChangeGroundMat") {
        if (EvnMaterials* looks = FindInScene<EvnMaterials>()) looks->Change(Selected(GroundMatDropDown));
    } else if (buttonName == "RemoveAds") {
        if (SettingNode_PlayerSetting* player = GameDataAccess::Player()) player->isRemoveAds = true;
    } else if (buttonName == "JumpLevel") {
        LevelSetting* levels = LevelSetting::GetInstance();
        levels->type = LevelType::Normal;
        // The drop-down's index is used directly as the normal level index, so its first entry
        // jumps to index 0.
        levels->SetLevelId(LevelType::Normal, Selected(levelDropDown), true);
        // Sent last, so that whoever handles the reset finds the new type and level already
        // stored.
        PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Reset);
    } else if (buttonName == "AddPower") {
        GameHelper::UpdatePower(kAddPower, false);
        // Changing the amount and redrawing its bar are two steps here, as they are for money
        // below; the ticket branch needs only the first.
        EnergyBarSender::Refresh(true);
    } else if (buttonName == "OpenConsole") {
        if (GameLogViewer* viewer = logViewer.get()) viewer->Toggle();
    } else if (buttonName == "SetSkin") {
        // Without player settings no skin is stored, but the reset is still sent.
        if (SettingNode_PlayerSetting* player = GameDataAccess::Player()) player->SkinBallId = Selected(skinDropDown);
        PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Reset);
    } else if (buttonName == "AddMoney") {
        GameHelper::AddMoney(kAddMoney, false);
        MoneyBarSender::Refresh(true);
    } else if (buttonName == "AddVideoTicket") {
        GameHelper::UpdateTicket(kAddVideoTicket, false);  // refreshes the ticket display
    } else if (buttonName == "ChangeGameMode") {
        ChangeGameMode(Selected(gameModeDropDown));
    } else if (buttonName == "OpenScene") {
        SceneHelper::LoadScene(kTestScene);
    }
}

// Works on the live board only and does nothing when the active scene has no GameManager.
void GameDebugUI::ChangeGameMode(int mode) {
    GameManager* board = FindInScene<GameManager>();
    if (!board) return;
    if (GameUIBase* hud = board->GameUI.get()) {
        // The title background and the timer swap places: mode 0 shows the first and hides the
        // second, and any other mode does the reverse.
        if (engine::Transform* title = hud->transform()->FindDeep("TitleBg")) title->gameObject()->SetActive(mode == 0);
        if (engine::Transform* timer = hud->transform()->FindDeep("Timer")) timer->gameObject()->SetActive(mode != 0);
    }
    // Set outside the HUD check, so the rule changes even on a board without a HUD. In mode 0 a
    // move costs 1; in the others it costs 0.
    board->MoveCost = mode == 0 ? 1 : 0;
}

}  // namespace game
