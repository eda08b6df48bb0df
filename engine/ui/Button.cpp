// engine/ui/Button.cpp
#include "engine/ui/Button.h"

#include "engine/core/Log.h"

namespace engine {

// Turns a pointer click into calls on other objects. The button filters the click and fires its
// event, which runs the content-wired calls before the code listeners. A wired call finds its
// method by name in the registered type information of the target's components.
GP_REGISTER(PersistentCall, "PersistentCall", "Engine.UI.PersistentCall") {
    t.Field("target", &PersistentCall::target);
    t.Field("component", &PersistentCall::component);
    t.Field("method", &PersistentCall::method);
    t.Field("argument", &PersistentCall::argument);
}

GP_REGISTER(Button, "Button", "Engine.UI.Button") {
    t.Field("onClick", &Button::onClick);
}

bool PersistentCall::Invoke(const MessageArg& dynamicValue) const {
    GameObject* go = target.get();
    if (!go) {
        Log::Error("UI event call '" + method + "': the target is gone");
        return false;
    }
    MessageArg arg = dynamicValue;
    // The integer test comes first because is_number also accepts integers, and a wired 3 would
    // arrive as 3.0f.
    if (argument.is_number_integer())
        arg = argument.get<int>();
    else if (argument.is_number())
        arg = argument.get<float>();
    else if (argument.is_string())
        arg = argument.get<std::string>();
    // The object's own switch, as a content-wired event may call it: "SetActive" with 1 or 0
    // (or true or false).
    if (component == "GameObject" && method == "SetActive") {
        // A wired boolean is not copied into arg, so it is read here directly; otherwise only a
        // non-zero int switches on, and no value at all switches off.
        const bool on = argument.is_boolean() ? argument.get<bool>() : std::holds_alternative<int>(arg) && std::get<int>(arg) != 0;
        go->SetActive(on);
        return true;
    }
    bool called = false;
    // Indexes and rereads the size on each pass, since a called method may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        const TypeInfo& type = c->GetType();
        if (!component.empty() && type.name != component && type.fullName != component) continue;
        if (const MethodInfo* m = type.FindMethod(method)) {
            m->call(c, arg);
            called = true;
        }
    }
    if (!called) Log::Error("UI event call: no registered method '" + method + "' on '" + go->name() + "'");
    return called;
}

void UIEvent::Invoke() const {
    for (const auto& call : persistentCalls) call.Invoke();
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]();  // listeners may add more
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    current_ = &e;
    onClick.Invoke();
    current_ = nullptr;
}

}  // namespace engine
