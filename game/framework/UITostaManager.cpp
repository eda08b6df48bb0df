/*
 * Loads one toast per request: ShowToast sends the text through the resource loader as the
 * request's data, and OnLoad takes it back out, attaches the toast to the canvas and calls Begin.
 * The canvas comes from SetUpManagerCanvas, which works for any component acting as a manager. If
 * Init has not run, toasts go directly under the manager's own transform.
 */
#include "game/framework/UITostaManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIToast.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UITostaManager, "UITostaManager", "VxFramework.Core.UITostaManager") {}

engine::Canvas* SetUpManagerCanvas(engine::Component* manager) {
    engine::Canvas* canvas = nullptr;
    // Each turn overwrites canvas, so it is null after the loop exactly when no child held one.
    for (engine::Transform* child : manager->transform()->children())
        if ((canvas = child->gameObject()->GetComponentInChildren<engine::Canvas>(true))) break;
    if (!canvas) {
        engine::GameObject* go = engine::GameObject::Create("Canvas", manager->transform());
        go->AddComponent<engine::RectTransform>();
        canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 100;  // above the windows
    }
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    engine::Vector2 ref = FrameworkMain::instance ? FrameworkMain::instance->screenSize : engine::Vector2{1080, 1920};
    scaler->referenceResolution = ref;
    float screenRatio = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // For a 1080 x 1920 design, a 1200 x 1600 screen has a ratio of 1.33, below 1.78, and gets 1
    // (height); a 1080 x 2340 screen has 2.17 and gets 0 (width).
    scaler->matchWidthOrHeight = screenRatio < ref.y / ref.x ? 1.0f : 0.0f;
    scaler->Handle();
    return canvas;
}

void UITostaManager::Init() {
    canvas = SetUpManagerCanvas(this);
}

void UITostaManager::ShowToast(const std::string& _text) {
    if (!ResManager::instance) {
        VxDebug::Error(std::string("Res Load Error: ") + kToastPath + "  no resource loader");
        return;
    }
    ResManager::instance->LoadRes<engine::Template>(kToastPath, 1, this, true, std::any(_text));
}

void UITostaManager::OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) {
    engine::GameObject* go = _obj.gameObject();
    UIToast* toast = go ? go->GetComponent<UIToast>() : nullptr;
    if (!toast) {
        VxDebug::Error("Res Load Error: " + path);
        if (go) engine::Destroy(go);
        return;
    }
    // Attached before Begin, so the change of parent cannot disturb the scale and position that
    // Begin sets.
    go->transform()->SetParent(canvas ? canvas->transform() : transform(), false);
    const auto* text = std::any_cast<std::string>(&_data);
    toast->Begin(text ? *text : std::string());
}

}  // namespace game
