// game/framework/UIBase.h
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace game {

enum class UITouchType { Press = 0, Up = 1, Click = 2 };

/// Base of every UI component of the game, widgets and windows alike: pointer press, release
/// and click become one hook, and the window drives a per-frame hook. OnInit runs when the
/// component wakes.
class UIBase : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerClickHandler {
    GP_OBJECT(UIBase, engine::Component)

public:
    /// True between pointer down and up.
    bool isTouched = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    /// Activates or deactivates the object.
    virtual void SetVisible(bool _true);
    virtual void OnInit() {}
    /// Called every frame by the open window that holds this widget.
    virtual void OnLogic() {}
    virtual void OnTouchEvent(UITouchType /*_type*/, engine::PointerEventData& /*e*/) {}

    void Awake() override { OnInit(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
