// game/ui/UITabView.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class UITabView;

/// One tab of a UITabView: its button opens it; the open tab's button is not interactable and
/// the tab is drawn above its siblings.
class UITabChild : public engine::Component {
    GP_OBJECT(UITabChild, engine::Component)

public:
    engine::Ref<UITabView> tabView;
    int id = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Component> buttonAni;  ///< Not used.

    /// Lets the button's click open this tab (once, however often it runs).
    virtual void Init();
    /// Button not interactable, last among its siblings, then OnActive.
    void Active();
    /// Button interactable again, then OnDeactive.
    void Deactive();

    bool WantsUpdate() const override { return false; }

protected:
    /// Shows the tab's object.
    virtual void OnActive();
    /// Hides the tab's object.
    virtual void OnDeactive();

private:
    bool wired_ = false;
};

/// Tab pages: one of its UITabChild descendants is open at a time.
class UITabView : public engine::Component {
    GP_OBJECT(UITabView, engine::Component)

public:
    int index = 0;  ///< The open tab.
    std::vector<engine::Ref<UITabChild>> uITabs;
    bool autoInit = true;

    /// Gives every tab this view and its index, initialises it, then opens the tab `id`
    /// (a view without tabs opens nothing).
    void Init(int id);
    /// Closes the open tab and opens `child`.
    virtual void OnChange(UITabChild* child);
    /// Opens the tab at `index`; an index that is no tab's is ignored with a warning.
    void ChangeTo(int index);

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
