// game/framework/UIRoot.h
#pragma once
#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/UIBase.h"

namespace game {

/// Base of every window: the component on the root of a template at "UI/" + its type name.
/// It collects its widgets when it wakes and ticks them while open.
class UIRoot : public UIBase {
    GP_OBJECT(UIRoot, UIBase)

public:
    /// The window's widgets: every UIBase below it, inactive ones too.
    std::vector<engine::Ref<UIBase>> uiComments;
    bool isSingle = true;
    bool isCacheMode = false;
    bool isDestory = false;

    void OnInit() override;
    void OnLogic() override;
    /// The base releases the touch cover at once.
    virtual void OnOpen(const std::any& _data = {});
    /// Parks a cached window, otherwise detaches and destroys it (once).
    virtual void RemoveFormCanvas();
    /// The base removes the window at once.
    virtual void OnClose();
    /// Closes this window through the window manager.
    void Close();

protected:
    friend class UIManager;
    bool open_ = false;  ///< In the manager's open list.
};

}  // namespace game
