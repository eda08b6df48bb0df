// game/services/SimulatedOverlay.cpp
#include "game/services/SimulatedOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Builds the shared parts of the simulated screens: a root canvas first, then placed objects and
// labels under it. The root survives scene changes, so whoever asked for it has to destroy it, as
// the ad and store views do in Close.
engine::GameObject* SimulatedOverlay::MakeCanvas(const char* name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    engine::DontDestroyOnLoad(root);
    return root;
}

// Adds a new rect transform at each call, so it is meant for a freshly created object, once. Where
// the anchors differ, the size is added to the span between them: anchors 0 to 1 across a 1080
// wide parent with a width of -80 give 1000, which is 40 free on each side with a centred pivot.
engine::RectTransform* SimulatedOverlay::Place(engine::GameObject* go, engine::Vector2 min, engine::Vector2 max,
                                               engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->Set(min, max, pos, size, pivot);
    return rt;
}

engine::Text* SimulatedOverlay::Label(engine::Transform* parent, const char* name, float fontSize,
                                      engine::Color color, engine::Vector2 min, engine::Vector2 max,
                                      engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(go, min, max, pos, size, pivot);
    auto* text = go->AddComponent<engine::Text>();
    text->set_fontSize(fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_wrap(true);
    text->set_richText(false);
    text->set_color(color);
    text->raycastTarget = false;
    return text;
}

}  // namespace game
