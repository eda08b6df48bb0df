#include "game/meta/devtools/GameDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/NotifacitionManager.h"
#include "game/meta/devtools/GameDebugUI.h"
#include "game/meta/devtools/GameLogViewer.h"
#include "game/services/SdkHelper.h"

namespace game {

GP_REGISTER(GameDebug, "GameDebug", "GameDebug") {
    t.Field("logViewer", &GameDebug::logViewer)
        .Field("debugUI", &GameDebug::debugUI)
        .Field("uiAnimation", &GameDebug::uiAnimation)
        .Field("Active", &GameDebug::Active)
        .Method("OnButtonClick", &GameDebug::OnButtonClick)
        .Method("ToggleMenu", &GameDebug::ToggleMenuByButton);
}

void GameDebug::Awake() {
    I = engine::Ref<GameDebug>(this);
    engine::DontDestroyOnLoad(gameObject());
    NotifacitionManager::AddObserver(NotifyType::Msg_System, {this, &GameDebug::OnSysEvent});
}

void GameDebug::OnDestroy() {
    NotifacitionManager::RemoveObserver(NotifyType::Msg_System, {this, &GameDebug::OnSysEvent});
    if (I.get() == this) I = {};
}

void GameDebug::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) ToggleMenu();
}

void GameDebug::OnSysEvent(NotifyEvent& e) {
    if (GameDebugUI* panel = debugUI.get()) panel->OnSysEvent(e);
}

// Names are compared exactly, so the strings the buttons send must match these, "Acitve" included.
// An unmatched name does nothing.
void GameDebug::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "Console") {
        if (GameLogViewer* viewer = logViewer.get()) viewer->Toggle();
    } else if (buttonName == "MaxDebug") {
        SdkHelper::ShowAdDebug();
    } else if (buttonName == "MaxCmp") {
        // The consent tool of the mediation SDK has no stand-in here.
    } else if (buttonName == "Debug") {
        if (GameDebugUI* panel = debugUI.get()) panel->gameObject()->SetActive(!panel->gameObject()->activeSelf());
    } else if (buttonName == "Acitve") {
        ToggleMenu();
    }
}

void GameDebug::ToggleMenu(engine::GameObject* button) {
    // The Tab key passes no button, so Active is the one whose arrow is turned.
    if (!button) button = Active.get();
    VxLerpBase* slide = uiAnimation.get();
    if (!slide) return;
    float arrow = 0;
    // The slide's position decides the direction: 0 opens and 1 closes. A value between them, such
    // as 0.4, returns below, so a running slide is not reversed.
    if (slide->percent == 0) {
        slide_ = slide->AnimationTo(1, kSlideSeconds);
        arrow = -1;
    } else if (slide->percent == 1) {
        slide_ = slide->AnimationTo(0, kSlideSeconds);
        arrow = 1;
    } else {
        return;  // still sliding
    }
    if (button) {
        engine::Vector3 scale = button->transform()->localScale();
        // A negative x mirrors the button's arrow while the menu is open. The x scale is replaced
        // by -1 or 1, whereas y and z keep their values.
        scale.x = arrow;
        button->transform()->set_localScale(scale);
    }
}

}  // namespace game
