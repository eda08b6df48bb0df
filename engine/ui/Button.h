// engine/ui/Button.h
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// One call wired in content: a registered method of a target, by name, with an optional
/// argument (a number or a text). With `component` empty every component of the target
/// object that has the method is called (as a sent message); otherwise only components of
/// that registered type. Only registered methods can be called by name.
struct PersistentCall {
    GP_RECORD(PersistentCall)
    Ref<GameObject> target;
    std::string component;
    std::string method;
    nlohmann::json argument;  ///< null, a number, a string (or a boolean for SetActive).
    // Component "GameObject" with method "SetActive" switches the target object itself.
    /// Calls it; false (with a logged error) when the target is gone or has no such method.
    bool Invoke() const { return Invoke(MessageArg{}); }
    /// Calls it with `dynamicValue` when no argument is wired (a value event's new value).
    bool Invoke(const MessageArg& dynamicValue) const;
};

/// A click or value event: code listeners (in the order added) after the content-wired calls.
class UIEvent {
public:
    std::vector<PersistentCall> persistentCalls;
    void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const;
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    std::vector<std::function<void()>> listeners_;
};

/// Content-wired calls read as a list of calls, or as the editor writes an event:
/// {"persistentCalls": [...]}.
inline bool ReadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j, FieldReadContext& ctx) {
    if (j.is_object() && j.contains("persistentCalls")) {
        FieldPathScope scope(ctx, "persistentCalls");
        return FieldCodec<std::vector<PersistentCall>>::Read(out, j["persistentCalls"], ctx);
    }
    return FieldCodec<std::vector<PersistentCall>>::Read(out, j, ctx);
}

template <>
struct FieldCodec<UIEvent> {
    static bool Read(UIEvent& out, const nlohmann::json& j, FieldReadContext& ctx) {
        return ReadPersistentCalls(out.persistentCalls, j, ctx);
    }
    static void Write(const UIEvent& v, nlohmann::json& out, FieldWriteContext& ctx) {
        FieldCodec<std::vector<PersistentCall>>::Write(v.persistentCalls, out, ctx);
    }
};
template <>
struct FieldCodec<nlohmann::json> {
    static bool Read(nlohmann::json& out, const nlohmann::json& j, FieldReadContext&) {
        out = j;
        return true;
    }
    static void Write(const nlohmann::json& v, nlohmann::json& out, FieldWriteContext&) { out = v; }
};

/// Clicks: a press and release on it while interactable invokes onClick. The event data of
/// the click (with the clicked object in pointerClick) is kept for the listeners.
class Button : public Selectable, public IPointerClickHandler {
    GP_OBJECT(Button, Selectable)

public:
    UIEvent onClick;
    void OnPointerClick(PointerEventData& e) override;
    /// The click being handled, for listeners that route by the clicked object; null outside one.
    const PointerEventData* currentClick() const { return current_; }

private:
    const PointerEventData* current_ = nullptr;
};

}  // namespace engine
