/*
 * Builds a full-screen error page in code the first time a failure is reported and reuses it
 * afterwards. The static instance ties the calls together: Show creates the canvas, background and
 * two labels only while it is null, then sets the texts, logs them and calls the hook. OnDestroy
 * clears the instance so that a later Show can build a new page.
 */
#include "game/gameplay/UIBootError.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

GP_REGISTER(UIBootError, "UIBootError", "UIBootError") {
    t.Field("title", &UIBootError::title);
    t.Field("message", &UIBootError::message);
}

namespace {
// A size on stretched anchors is added to the anchored span: {0, 0} fills it, while {-80, 0}
// leaves 40 units free on each side because the pivot is centred.
engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 min, engine::Vector2 max, engine::Vector2 size) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->Set(min, max, {0, 0}, size, {0.5f, 0.5f});
    return rt;
}
engine::Text* Label(engine::Transform* parent, const char* name, float fontSize, engine::Vector2 min,
                    engine::Vector2 max) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(go, min, max, {-80, 0});
    auto* text = go->AddComponent<engine::Text>();
    text->set_fontSize(fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_wrap(true);
    text->set_richText(false);  // file names and JSON paths are shown as they are
    text->set_color({1, 1, 1, 1});
    text->raycastTarget = false;
    return text;
}
}  // namespace

UIBootError* UIBootError::Show(const std::string& text, const char* titleText) {
    if (!instance) {
        engine::GameObject* root = engine::GameObject::Create("UIBootError");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
        root->AddComponent<engine::CanvasScaler>();
        // The page outlives scene changes, so a later failure finds the same instance.
        engine::DontDestroyOnLoad(root);

        // Created before the labels so that they draw over it.
        engine::GameObject* bg = engine::GameObject::Create("Bg", root->transform());
        Place(bg, {0, 0}, {1, 1}, {0, 0});
        bg->AddComponent<engine::Image>()->set_color({0.10f, 0.11f, 0.18f, 1});  // also blocks presses below

        auto* screen = root->AddComponent<UIBootError>();
        screen->title = Label(root->transform(), "Title", 72, {0, 0.7f}, {1, 0.85f});
        screen->message = Label(root->transform(), "Message", 40, {0, 0.15f}, {1, 0.68f});
        instance = screen;
    }
    if (instance->title) instance->title->set_text(titleText);
    instance->message->set_text(text);
    // Logged and passed to the hook on each call, also when an existing page only changes its
    // texts.
    engine::Log::Error(std::string(titleText) + ": " + text);
    if (onShown) onShown(titleText, text);
    return instance.get();
}

std::string UIBootError::ShownMessage() {
    return instance && instance->message ? instance->message->text() : std::string();
}

void UIBootError::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
