// app/TapButton.cpp
#include "app/TapButton.h"


#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UIManager.h"

namespace gridpark {

namespace {

// Turns a control, given as an object or as a path in the open windows, into a queued tap or into
// an error that names it. TapButton finds the object and hands it to TapObject, which queues the
// tap only if TapPointOf accepts the control. TapPointOf runs its checks from the object outwards:
// its state, its canvas, its place on screen, then what a raycast at that place really hits. The
// first check that fails ends the call, so the error gives the earliest obstacle.
TapResult Fail(std::string error) {
    TapResult r;
    r.error = std::move(error);
    return r;
}

/// The object's path from its root, for messages ("CoverCanvas/CoverTouch").
std::string PathOf(const engine::GameObject* go) {
    // Walks from the object up to the root and puts each parent's name in front; a null object
    // gives an empty path.
    std::string path;
    for (const engine::GameObject* o = go; o; o = o->parentObject())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// The walk starts at the object itself, so a control counts as being within itself.
bool IsWithin(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::GameObject* o = go; o; o = o->parentObject())
        if (o == root) return true;
    return false;
}

/// A graphic on the control or below it that takes raycasts.
bool HasRaycastTarget(engine::GameObject* go) {
    // An inactive object ends the search of its whole branch, as nothing below it can be active
    // either.
    if (!go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->enabled() && g->raycastTarget) return true;
    for (engine::Transform* child : go->transform()->children())
        if (HasRaycastTarget(child->gameObject())) return true;
    return false;
}

}  // namespace

TapResult TapPointOf(engine::GameObject* control, std::string_view label) {
    const std::string name(label);
    if (!control) return Fail(name + " is missing");
    if (!control->activeInHierarchy()) return Fail(name + " is not active");
    auto* rect = dynamic_cast<engine::RectTransform*>(control->transform());
    if (!rect) return Fail(name + " has no rect");
    if (!HasRaycastTarget(control)) return Fail(name + " is not raycastable (no raycast target on it or below it)");
    engine::Canvas* canvas = nullptr;
    // Takes the nearest enabled canvas, starting at the control itself; a disabled one is passed
    // over and the walk goes on upwards.
    for (engine::GameObject* o = control; o && !canvas; o = o->parentObject())
        if (auto* c = o->GetComponent<engine::Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas) return Fail(name + " is on no canvas");
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the rect
    // is rotated: (100,40) and (300,100) give (200,70).
    const engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    engine::Vector2 screen;
    if (!canvas->CanvasToScreenPoint(centre, screen)) return Fail(name + " is not drawn on the screen");
    // The far edges are excluded: on a screen 800 wide, x = 799.5 passes and x = 800 fails.
    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(engine::Screen::width) ||
        screen.y >= static_cast<float>(engine::Screen::height))
        return Fail(name + " lies off screen");
    engine::EventSystem* events = engine::EventSystem::Get();
    if (!events) return Fail("no event system to route a tap on " + name);
    engine::GameObject* hit = events->RaycastTop(screen);
    if (!hit) return Fail(name + " takes no raycast at its centre (a canvas group lets pointers through)");
    // The topmost hit may be a child of the control, such as its label, so ancestry is tested
    // rather than equality.
    if (!IsWithin(hit, control)) return Fail(name + " is covered by " + PathOf(hit));
    TapResult r;
    r.ok = true;
    r.point = screen;
    return r;
}

engine::GameObject* FindInOpenWindows(std::string_view path) {
    game::UIManager* ui = game::UIManager::instance.get();
    if (!ui) return nullptr;
    // Walks the list from its end, so when two windows hold the same path the newer one wins;
    // empty entries are skipped.
    for (auto w = ui->uiList.rbegin(); w != ui->uiList.rend(); ++w)
        if (game::UIRoot* window = w->get())
            if (engine::GameObject* go = engine::ObjectTree::Resolve(window->gameObject(), path)) return go;
    return nullptr;
}

TapResult TapObject(engine::GameObject* control, std::string_view label) {
    TapResult r = TapPointOf(control, label);
    if (r) engine::ScriptedInput::Get().Tap(r.point);
    return r;
}

TapResult TapButton(std::string_view path) {
    engine::GameObject* control = FindInOpenWindows(path);
    if (!control) {
        std::string open;
        // The open windows are named in list order, oldest first, to show what the path was
        // searched in; without a UI manager the message says "none".
        if (game::UIManager* ui = game::UIManager::instance.get())
            for (const auto& w : ui->uiList)
                if (w) open += (open.empty() ? "" : ", ") + w->gameObject()->name();
        return Fail(std::string(path) + " is in no open window (open: " + (open.empty() ? "none" : open) + ")");
    }
    return TapObject(control, path);
}

}  // namespace gridpark
