// game/framework/UIAnimationRoot.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRes.h"
#include "game/framework/UIRoot.h"

namespace game {

/// A window with open and close animations, played by its UIAnimationRes. The touch cover
/// stays on until the open animation ends; closing the window before that releases it too.
class UIAnimationRoot : public UIRoot {
    GP_OBJECT(UIAnimationRoot, UIRoot)

public:
    engine::Ref<UIAnimationRes> uIAnimationRes;

    /// Starts the open animation; the cover is released when it ends.
    void OnOpen(const std::any& _data = {}) override;
    /// Starts the close animation; its end removes the window.
    void OnClose() override;
    /// Plays the open or close animation without opening or closing the window.
    virtual void Show();
    virtual void Hide();
    virtual void OnOpenAnimation() {}
    /// The base releases the cover.
    virtual void OnOpenAnimationEnd();
    virtual void OnCloseAnimation() {}
    /// The base removes the window from the canvas.
    virtual void OnCloseAnimationEnd();

    /// What a transition calls when the open animation ends: the cover off, then the hook.
    void OpenAnimationFinished();
    /// Between OnOpen and the end of the open animation.
    bool isOpening() const { return opening_; }

private:
    bool opening_ = false;
};

}  // namespace game
