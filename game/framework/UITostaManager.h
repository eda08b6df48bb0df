// game/framework/UITostaManager.h
#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/framework/IResLoadCallback.h"

namespace game {

/// Shows toasts on its own canvas. Each toast is a copy of "FrameworkRes/Toast/Toast" made
/// through the resource loader, so it appears after the loads queued before it; toasts are not
/// pooled and several can be on screen at once.
///
/// The framework main object finds or makes it among its children.
class UITostaManager : public engine::Component, public IResLoadCallback {
    GP_OBJECT(UITostaManager, engine::Component)

public:
    static inline engine::Ref<UITostaManager> instance;
    static constexpr const char* kToastPath = "FrameworkRes/Toast/Toast";
    engine::Ref<engine::Canvas> canvas;

    /// Called once by the UI kit: takes (or makes) the toast canvas and fits it to the screen.
    void Init();
    void ShowToast(const std::string& _text);
    void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) override;
    bool WantsUpdate() const override { return false; }
};

/// Takes the first canvas among a manager's children (made when there is none) and sets its
/// scaler to the design resolution, matching the height on screens wider than it.
engine::Canvas* SetUpManagerCanvas(engine::Component* manager);

}  // namespace game
