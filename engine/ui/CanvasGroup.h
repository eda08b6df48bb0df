// engine/ui/CanvasGroup.h
#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

/// Fades, disables and hides from pointers a whole subtree. Groups nest: alphas multiply
/// and the flags combine with "and", up to a group that ignores its parents.
class CanvasGroup : public UIBehaviour {
    GP_OBJECT(CanvasGroup, UIBehaviour)

public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool v);
    bool ignoreParentGroups = false;

    /// The combined state of the groups on `object` and above.
    static float EffectiveAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

    void OnEnable() override { Notify(); }
    void OnDisable() override { Notify(); }

private:
    /// Tells the UI components below that their group state changed.
    void Notify();
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
