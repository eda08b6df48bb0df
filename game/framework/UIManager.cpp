/*
 * Turns a window request into an open window and back again. OpenUI raises the touch cover, then
 * opens the cached window or asks the resource loader for one, which arrives in OnLoad; both paths
 * meet in Open, and a request that fails ends in Abandon. CloseUI undoes Open: it raises the close
 * event, lets the window remove itself and drops it from the open list and the command table. Init
 * has to run before the scaler setters have an effect, because it fills the scalerAll array they
 * loop over.
 */
#include "game/framework/UIManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/ResManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIManager, "UIManager", "VxFramework.Core.UIManager") {
    t.Field("canvas", &UIManager::canvas);
    t.Field("cacheCanvas", &UIManager::cacheCanvas);
    t.Field("CoverTouch", &UIManager::CoverTouch);
}

namespace {
engine::Vector2 DesignSize() {
    return FrameworkMain::instance ? FrameworkMain::instance->screenSize : engine::Vector2{1080, 1920};
}

engine::Canvas* MakeCanvas(engine::Transform* parent, const char* name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return canvas;
}

void Stretch(engine::GameObject* go) {
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->Set({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
}
}  // namespace

void UIManager::EnsureCanvases() {
    // The launch scene sets these; a manager made empty builds the same three pieces.
    if (!canvas) canvas = MakeCanvas(transform(), "Canvas", 0);
    if (!cacheCanvas) {
        cacheCanvas = MakeCanvas(transform(), "CacheCanvas", 0);
        cacheCanvas->gameObject()->SetActive(false);  // parked windows are not drawn
    }
    if (!CoverTouch) {
        // Above every window, so that it takes every press while it blocks.
        engine::Canvas* coverCanvas = MakeCanvas(transform(), "CoverCanvas", 30000);
        engine::GameObject* cover = engine::GameObject::Create("CoverTouch", coverCanvas->transform());
        Stretch(cover);
        auto* image = cover->AddComponent<engine::Image>();
        image->set_color({0, 0, 0, 0});
        CoverTouch = cover->AddComponent<engine::CanvasGroup>();
        CoverTouch->set_blocksRaycasts(false);
    }
}

void UIManager::Init() {
    EnsureCanvases();
    scalerAll[0] = canvas->GetComponent<engine::CanvasScaler>();
    scalerAll[1] = cacheCanvas->GetComponent<engine::CanvasScaler>();
    set_referenceResolution(DesignSize());
    engine::Vector2 ref = referenceResolution();
    float screenRatio = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // With a 1080 x 1920 design the limit is about 1.78. A 1536 x 2048 screen gives 1.33, so the
    // height is matched; a 1080 x 2400 screen gives 2.22, so the width is matched.
    set_MatchWidthOrHeight(screenRatio < ref.y / ref.x ? 1.0f : 0.0f);
}

engine::Vector2 UIManager::referenceResolution() const {
    engine::CanvasScaler* s = scaler();
    return s ? s->referenceResolution : DesignSize();
}

// Only stores the value. Handle and the new scaleFactor come from set_MatchWidthOrHeight, which is
// why Init calls that one second.
void UIManager::set_referenceResolution(const engine::Vector2& value) {
    for (const auto& s : scalerAll)
        if (s) s->referenceResolution = value;
}

void UIManager::set_MatchWidthOrHeight(float value) {
    _MatchWidthOrHeight = value;
    for (const auto& s : scalerAll)
        if (s) {
            s->matchWidthOrHeight = value;
            s->Handle();
        }
    UpdateScaleFactor();
}

void UIManager::UpdateScaleFactor() {
    engine::Vector2 ref = referenceResolution();
    float m = std::clamp(_MatchWidthOrHeight, 0.0f, 1.0f);
    float w = std::log2(static_cast<float>(engine::Screen::width) / ref.x);
    float h = std::log2(static_cast<float>(engine::Screen::height) / ref.y);
    scaleFactor = std::pow(2.0f, w * (1 - m) + h * m);
}

bool UIManager::DisableUITouch() const {
    return CoverTouch && CoverTouch->blocksRaycasts();
}

void UIManager::set_DisableUITouch(bool value) {
    if (CoverTouch) CoverTouch->set_blocksRaycasts(value);
}

void UIManager::Logic() {
    // A window that closes during the pass leaves the list; the others keep their turn.
    logicPass_.assign(uiList.begin(), uiList.end());
    // The pass walks a copy, so a window opened during it gets its first tick in the next pass,
    // and the open_ test skips one that was closed earlier in this pass.
    for (const auto& ref : logicPass_) {
        UIRoot* window = ref.get();
        if (window && window->open_) window->OnLogic();
    }
    logicPass_.clear();
}

void UIManager::OpenUI(const std::string& _name, std::any _data, bool _isSingle,
                       std::function<void(UIRoot*)> _callback) {
    // The name is reserved when the window is requested, not when it opens, so a second single
    // request is dropped even while the first is still loading. It returns before the cover goes
    // up, and its callback is not run.
    if (_isSingle) {
        if (isExist(_name)) return;
        NameList.push_back(_name);
    }
    set_DisableUITouch(true);
    UILoadParams params{std::move(_data), std::move(_callback), false, _name};

    auto cached = UICacheDict.find(_name);
    // A cached window opens before OpenUI returns; an entry whose reference is empty falls through
    // to the loader.
    if (cached != UICacheDict.end() && cached->second) {
        try {
            Open(cached->second.get(), params);
        } catch (const std::exception& e) {
            VxDebug::Error("Res Load Error: UI/" + _name + "  " + e.what());
            Abandon(params);
        }
        return;
    }
    if (!ResManager::instance) {
        VxDebug::Error("Res Load Error: UI/" + _name + "  no resource loader");
        Abandon(params);
        return;
    }
    ResManager::instance->LoadRes<engine::Template>("UI/" + _name, 1, this, true, std::move(params));
}

void UIManager::CacheUI(const std::string& _name) {
    ++CacheCount;
    UILoadParams params{std::any(_name), nullptr, true, _name};
    if (!ResManager::instance) {
        VxDebug::Error("Res Load Error: UI/" + _name + "  no resource loader");
        --CacheCount;
        return;
    }
    ResManager::instance->LoadRes<engine::Template>("UI/" + _name, 1, this, true, std::move(params));
}

void UIManager::OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) {
    const auto* stored = std::any_cast<UILoadParams>(&_data);
    if (!stored) return;  // not one of ours
    // Copied because _data is const while Open takes the request by non-const reference.
    UILoadParams params = *stored;
    engine::GameObject* go = _obj.gameObject();
    UIRoot* window = go ? go->GetComponent<UIRoot>() : nullptr;

    if (params.isCache) {
        // Counted down before the window is checked, so a failed preload does not hold up the
        // action given to Wait.
        --CacheCount;
        if (window) {
            UICacheDict[params.name] = window;
            // Makes RemoveFormCanvas park the window on closing instead of destroying it, so the
            // cache entry can be opened again.
            window->isCacheMode = true;
            RecycleUI(window);
        } else {
            VxDebug::Error("Res Load Error: " + path);
            if (go) engine::Destroy(go);
        }
        if (CacheCount <= 0 && WaitCallback) {
            // Moved out and cleared before the call, so the action runs once and may itself call
            // Wait for a later batch.
            auto callback = std::move(WaitCallback);
            WaitCallback = nullptr;
            callback();
        }
        return;
    }

    if (!window) {
        // No template (or no window on it): say so and let the game go on.
        VxDebug::Error("Res Load Error: " + path);
        if (go) engine::Destroy(go);
        Abandon(params);
        return;
    }
    try {
        Open(window, params);
    } catch (const std::exception& e) {
        VxDebug::Error("Res Load Error: " + path + "  " + e.what());
        Abandon(params);
    }
}

void UIManager::Open(UIRoot* window, UILoadParams& params) {
    window->transform()->SetParent(canvas ? canvas->transform() : transform(), false);
    window->transform()->SetAsLastSibling();
    // Set before OnOpen, so the window already counts as open inside its own hook. If the hook
    // throws, the flag goes back and the window does not enter uiList.
    window->open_ = true;
    try {
        window->OnOpen(params.data);
    } catch (...) {
        window->open_ = false;
        throw;
    }
    uiList.emplace_back(window);
    if (IUIManagerCmd* cmd = GetIUICmd(window)) {
        // The key is the full type name because SendCmd looks windows up by it; NameList,
        // UICacheDict and the open and close events use the short name.
        const std::string& key = window->GetType().fullName;
        auto it = UICmds.find(key);
        if (it != UICmds.end() && it->second && it->second.get() != window)
            VxDebug::Error("UIManager: a second command window " + key + " is open; the first keeps the commands");
        else
            UICmds[key] = window;
        (void)cmd;
    }
    // Runs after the window has been listed and registered for commands, so the callback can
    // already send commands to it.
    if (params.callback) params.callback(window);
    OnOpenEvents.Raise("UIManager.OnOpenEvents", window->GetType().name, window);
}

void UIManager::Abandon(const UILoadParams& params) {
    set_DisableUITouch(false);
    removeName(params.name);
}

void UIManager::CloseUI(UIRoot* _root) {
    if (!_root || !_root->open_) return;  // not open: closing twice does nothing
    const std::string name = _root->GetType().name;
    OnCloseEvents.Raise("UIManager.OnCloseEvents", name, _root);
    // Cleared before OnClose, so a CloseUI for the same window from inside that hook returns at
    // the guard above.
    _root->open_ = false;
    _root->OnClose();
    auto it = std::find_if(uiList.begin(), uiList.end(), [_root](const auto& r) { return r.get() == _root; });
    if (it != uiList.end()) uiList.erase(it);
    if (GetIUICmd(_root)) {
        auto cmd = UICmds.find(_root->GetType().fullName);
        // Only the window that holds the entry may erase it: closing a second window of the same
        // type must leave the first one's commands working.
        if (cmd != UICmds.end() && cmd->second.get() == _root) UICmds.erase(cmd);
    }
    if (_root->isSingle) removeName(name);
}

NotifyEvent* UIManager::Make(std::string_view msg) {
    NotifyEvent* e = NotifacitionManager::AllocateEvent();
    e->Cmd = msg;
    return e;
}

// Takes over the caller's reference to the event: it is released whether a window handled it, none
// was open or the handler threw. The caller must not use the event afterwards.
void UIManager::SendCmd(std::string_view fullTypeName, NotifyEvent* _event) {
    if (!_event) return;
    UIManager* self = instance.get();
    if (self) {
        auto it = self->UICmds.find(fullTypeName);
        if (it != self->UICmds.end())
            if (IUIManagerCmd* cmd = GetIUICmd(it->second.get())) {
                try {
                    cmd->OnUICmd(*_event);
                } catch (...) {
                    if (_event->Release()) NotifacitionManager::FreeEvent(_event);
                    throw;
                }
            }
    }
    if (_event->Release()) NotifacitionManager::FreeEvent(_event);
}

bool UIManager::isExist(std::string_view _name) const {
    return std::find(NameList.begin(), NameList.end(), _name) != NameList.end();
}

void UIManager::removeName(std::string_view _name) {
    auto it = std::find(NameList.begin(), NameList.end(), _name);
    if (it != NameList.end()) NameList.erase(it);
}

void UIManager::RecycleUI(UIRoot* _root) {
    _root->transform()->SetParent(cacheCanvas ? cacheCanvas->transform() : transform(), false);
}

void UIManager::Clear() {
    std::vector<engine::Ref<UIRoot>> open = std::move(uiList);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    uiList.clear();
    for (const auto& ref : open)
        if (UIRoot* window = ref.get()) {
            // With open_ off, a later CloseUI does nothing, and isDestory keeps RemoveFormCanvas
            // from destroying an uncached window twice. OnClose and the close event are not raised
            // here.
            window->open_ = false;
            window->isDestory = true;
            window->transform()->SetParent(nullptr, false);
            engine::Destroy(window->gameObject());
        }
    UICmds.clear();
    NameList.clear();
}

}  // namespace game
