// engine/ui/Selectable.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// The tints of a control's states.
struct ColorBlock {
    GP_RECORD(ColorBlock)
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// Base of the controls: tracks the pointer and selection, works out the state and shows
/// it through a transition. A control is interactable when its own flag and every canvas
/// group above allow it; a disabled control takes no pointer events.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    GP_OBJECT(Selectable, UIBehaviour)

public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    /// The own flag and the canvas groups above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return state_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    virtual void OnSelect();
    virtual void OnDeselect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override { Evaluate(false); }

protected:
    /// Shows a state; the base tints the target graphic for ColorTint. Subclasses that
    /// tint more graphics or play effects override it (and usually call the base first).
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Recomputes the state and runs the transition when it changed (or when forced).
    void Evaluate(bool instant, bool force = false);

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
