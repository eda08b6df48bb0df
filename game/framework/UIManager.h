// game/framework/UIManager.h
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/foundation/Delegate.h"
#include "game/framework/DelegateEvent.h"
#include "game/framework/IResLoadCallback.h"
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UILoadParams.h"
#include "game/framework/UIRoot.h"

namespace game {

/// (window type name, window).
using UIEvent = Delegate<void(const std::string&, UIRoot*)>;

/// The window manager. Windows are opened by type from their templates at "UI/" + type name
/// (through the resource loader, so an uncached window opens in a later frame), kept in opening
/// order, ticked every frame and closed by themselves. From a request until the window has
/// opened (or its open animation ended) a full-screen cover blocks all UI input.
///
/// The framework main object finds or makes it among its children; the UI kit calls Init and
/// ticks it. Its canvases and cover come from the launch scene; a manager made empty builds
/// its own.
class UIManager : public engine::Component, public IResLoadCallback {
    GP_OBJECT(UIManager, engine::Component)

public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Canvas> cacheCanvas;
    engine::Ref<engine::CanvasGroup> CoverTouch;
    std::vector<engine::Ref<UIRoot>> uiList;
    std::vector<std::string> NameList;
    std::map<std::string, engine::Ref<UIRoot>, std::less<>> UICmds;
    std::map<std::string, engine::Ref<UIRoot>, std::less<>> UICacheDict;
    float scaleFactor = 1;
    DelegateEvent<const std::string&, UIRoot*> OnCloseEvents;
    DelegateEvent<const std::string&, UIRoot*> OnOpenEvents;
    std::function<void()> WaitCallback;
    int CacheCount = 0;

    /// Sets up both canvas scalers for the screen.
    void Init();
    /// Per-frame logic of the open windows, in opening order.
    void Logic();

    template <class T>
    void OpenUI(std::any _data = {}, bool _isSingle = true, std::function<void(UIRoot*)> _callback = nullptr) {
        OpenUI(T::StaticType().name, std::move(_data), _isSingle, std::move(_callback));
    }
    void OpenUI(const std::string& _name, std::any _data = {}, bool _isSingle = true,
                std::function<void(UIRoot*)> _callback = nullptr);
    void CloseUI(UIRoot* _root);

    /// Passes the event to the open window of type T that takes commands (dropped when none is
    /// open), then releases the event.
    template <class T>
    static void SendCmd(NotifyEvent* _event) {
        SendCmd(T::StaticType().fullName, _event);
    }
    template <class T>
    static void SendCmd(std::string_view _msg) {
        SendCmd<T>(Make(_msg));
    }
    template <class T>
    static void SendCmd(std::string_view _msg, int _intParams) {
        NotifyEvent* e = Make(_msg);
        e->ParamsInt = _intParams;
        SendCmd<T>(e);
    }
    template <class T>
    static void SendCmd(std::string_view _msg, engine::Object* _obj) {
        NotifyEvent* e = Make(_msg);
        e->Sender = NotifySender(_obj);
        SendCmd<T>(e);
    }
    template <class T>
    static void SendCmd(std::string_view _msg, const std::string& _stringParams) {
        NotifyEvent* e = Make(_msg);
        e->ParamsString = _stringParams;
        SendCmd<T>(e);
    }
    template <class T>
    static void SendCmd(std::string_view _msg, int _intParams, engine::Object* _obj) {
        NotifyEvent* e = Make(_msg);
        e->ParamsInt = _intParams;
        e->Sender = NotifySender(_obj);
        SendCmd<T>(e);
    }
    static void SendCmd(std::string_view fullTypeName, NotifyEvent* _event);

    /// Preloads a window into the cache; Wait runs its action once every cache load arrived.
    template <class T>
    void CacheUI() {
        CacheUI(T::StaticType().name);
    }
    void CacheUI(const std::string& _name);
    void Wait(std::function<void()> _callback) { WaitCallback = std::move(_callback); }

    /// Whether the cover blocks UI input; setting blocks or releases it.
    bool DisableUITouch() const;
    void set_DisableUITouch(bool value);

    float MatchWidthOrHeight() const { return _MatchWidthOrHeight; }
    /// Writes the match into both scalers and recomputes scaleFactor.
    void set_MatchWidthOrHeight(float value);
    engine::Vector2 referenceResolution() const;
    void set_referenceResolution(const engine::Vector2& value);
    engine::CanvasScaler* scaler() const { return scalerAll[0].get(); }
    void UpdateScaleFactor();

    bool isExist(std::string_view _name) const;
    void removeName(std::string_view _name);
    /// The window as a command target, or null.
    static IUIManagerCmd* GetIUICmd(UIRoot* _root) { return dynamic_cast<IUIManagerCmd*>(_root); }
    /// Parks a cached window under the cache canvas.
    void RecycleUI(UIRoot* _root);
    /// Detaches and destroys every open window and forgets the single names.
    void Clear();

    void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) override;
    bool WantsUpdate() const override { return false; }

private:
    static NotifyEvent* Make(std::string_view msg);
    void EnsureCanvases();
    void Open(UIRoot* window, UILoadParams& params);
    /// A request that did not end in an open window: the cover off and the name free.
    void Abandon(const UILoadParams& params);

    float _MatchWidthOrHeight = 0;
    engine::Ref<engine::CanvasScaler> scalerAll[2];
    std::vector<engine::Ref<UIRoot>> logicPass_;  ///< Reused by Logic.
};

}  // namespace game
