// engine/ui/EventSystem.cpp
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Polls Input once a frame and turns each finger, or else the mouse, into pointer callbacks on
// game objects. Process loads a pointer's remembered objects, raycasts for the top graphic, then
// passes the same PointerEventData through HandleEnterExit, Press, Moved and Release before
// storing it again. The order matters: Press picks the objects that Moved and Release later
// notify, and Release clears them. Between frames the remembered objects live in weak Refs, so
// handlers may destroy them.
EventSystem::EventSystem() {
    // Input's frame must be closed even when no backend feeds it yet.
    if (Runtime::Exists()) Runtime::Get().System<InputSystem>();
}

// Refreshes the raw pointers from the weak Refs. It has to run before the event data is used in a
// frame, because an object destroyed since the last Store then reads as null here.
void EventSystem::Tracked::Load() {
    e.pointerEnter = enter.get();
    e.pointerPress = press.get();
    e.rawPointerPress = rawPress.get();
    e.pointerDrag = drag.get();
}

void EventSystem::Tracked::Store() {
    enter = e.pointerEnter;
    press = e.pointerPress;
    rawPress = e.rawPointerPress;
    drag = e.pointerDrag;
}

EventSystem* EventSystem::Get() {
    return Runtime::Exists() ? &Runtime::Get().System<EventSystem>() : nullptr;
}

GameObject* EventSystem::RaycastTop(const Vector2& screen) {
    Canvas::SortedRoots(canvases_);
    // Both loops run from the back, so the last canvas and its last graphic are tried first and
    // the first hit wins.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
        // Camera-mode canvases meet the pointer through their camera, as they are drawn.
        Vector2 point;
        if (!(*c)->ScreenToCanvasPoint(screen, point)) continue;
        (*c)->CollectGraphics(graphics_);
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g) {
            Graphic* gr = *g;
            if (!gr->raycastTarget || !gr->isActiveAndEnabled()) continue;
            if (!gr->Raycast(point)) continue;
            // A graphic whose group lets pointers through does not end the search; whatever lies
            // behind it can still be hit.
            if (!CanvasGroup::BlocksRaycasts(gr->gameObject())) continue;
            return gr->gameObject();
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Set before the callbacks, so a handler that asks for the current selection sees the new
    // object, and selecting that same object again from a handler returns early.
    selected_ = go;
    if (old)
        if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
    if (go)
        if (auto* s = go->GetComponent<Selectable>()) s->OnSelect();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The raycast result is only tested for null, not followed: it is a raw pointer left from the
    // last Process, and Load does not refresh it.
    return it != pointers_.end() && it->second.e.pointerCurrentRaycast;
}

void EventSystem::Process() {
    if (!sendNavigationEvents) return;
    // Any touch takes over the whole frame; the mouse is read only when there are none.
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            Tracked& tr = pointers_[t.fingerId];
            tr.Load();
            PointerEventData& e = tr.e;
            e.pointerId = t.fingerId;
            // A new finger has no earlier position, so its first delta is zero rather than a jump
            // from a stale point.
            e.delta = t.phase == TouchPhase::Began ? Vector2{} : t.position - e.position;
            e.position = t.position;
            GameObject* hit = RaycastTop(t.position);
            e.pointerCurrentRaycast = hit;
            switch (t.phase) {
                case TouchPhase::Began:
                    HandleEnterExit(e, hit);
                    Press(e, hit);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    HandleEnterExit(e, hit);
                    Moved(e, hit);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    // The last movement is sent before the release, so a drag gets its final
                    // OnDrag ahead of OnEndDrag.
                    Moved(e, hit);
                    // A canceled touch still sends pointer up and end drag, so handlers can reset
                    // themselves, but it must not click.
                    if (t.phase == TouchPhase::Canceled) e.eligibleForClick = false;
                    Release(e, hit);
                    // A lifted finger hovers over nothing, so the entered object gets its exit
                    // after the release events.
                    HandleEnterExit(e, nullptr);
                    break;
            }
            tr.Store();
        }
        // Fingers that have ended are forgotten.
        std::erase_if(pointers_, [](const auto& kv) {
            // An entry stays only while its finger is listed in a phase other than Ended or
            // Canceled. Fingers that vanished from the list are dropped too.
            for (const Touch& t : Input::touches())
                if (t.fingerId == kv.first && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                    return false;
            return true;
        });
        return;
    }
    if (!Input::mousePresent()) return;
    Tracked& tr = pointers_[0];
    tr.Load();
    PointerEventData& e = tr.e;
    Vector3 m = Input::mousePosition();
    Vector2 pos{m.x, m.y};
    e.pointerId = 0;
    e.button = 0;
    e.delta = pos - e.position;
    e.position = pos;
    GameObject* hit = RaycastTop(pos);
    e.pointerCurrentRaycast = hit;
    HandleEnterExit(e, hit);
    // Down is handled before up, so a press and release within one frame still make a click. Press
    // also zeroes the delta, so Moved sends no OnDrag in that frame.
    if (Input::GetMouseButtonDown(0)) Press(e, hit);
    Moved(e, hit);
    if (Input::GetMouseButtonUp(0)) Release(e, hit);
    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) {
        // The wheel value is set only while the scroll handler runs, so later events do not carry
        // an old scroll.
        e.scrollDelta = wheel;
        Execute<IScrollHandler>(GetEventHandler<IScrollHandler>(hit),
                                [&](IScrollHandler& h) { h.OnScroll(e); });
        e.scrollDelta = {};
    }
    tr.Store();
}

void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* hit) {
    GameObject* enter = GetEventHandler<IPointerEnterHandler>(hit);
    // Handlers are compared, not hit objects: moving between two children of one enter handler
    // sends nothing.
    if (enter == e.pointerEnter) return;
    if (e.pointerEnter)
        Execute<IPointerExitHandler>(e.pointerEnter, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    e.pointerEnter = enter;
    if (enter) Execute<IPointerEnterHandler>(enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
    e.used = false;
    e.eligibleForClick = true;
    e.delta = {};
    e.pressPosition = e.position;
    e.rawPointerPress = hit;
    GameObject* down = GetEventHandler<IPointerDownHandler>(hit);
    if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles only clicks has no down handler to take the press, so its click
    // handler is used; Release needs pointerPress to be set for a click.
    GameObject* press = down ? down : GetEventHandler<IPointerClickHandler>(hit);
    double now = Time::unscaledTime;
    e.clickCount = (press == e.pointerPress && now - e.clickTime < 0.3) ? e.clickCount + 1 : 1;
    e.clickTime = now;
    e.pointerPress = press;
    // Looked up from the hit on its own, so the drag target may be a different object from the
    // press target, such as a scrolling parent of a button.
    e.pointerDrag = GetEventHandler<IDragHandler>(hit);
    e.dragging = false;
    GameObject* select = nullptr;
    // The nearest Selectable at or above the pressed object becomes selected. With none, as when
    // pressing empty space, the selection is cleared.
    for (GameObject* o = press; o && !select; o = o->parentObject())
        if (o->GetComponent<Selectable>()) select = o;
    SetSelectedGameObject(select);
}

void EventSystem::Moved(PointerEventData& e, GameObject*) {
    if (!e.pointerDrag) return;
    // The distance is measured from the press point, not summed over frames. With a threshold of
    // 10, a press at (100, 100) becomes a drag at (106, 108), since the offset (6, 8) has length
    // 10.
    if (!e.dragging && (e.position - e.pressPosition).Magnitude() >= dragThreshold && e.rawPointerPress) {
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        if (e.pointerPress != e.pointerDrag) {  // the press became a drag of something else: no click
            // The pressed object gets its pointer up now, because clearing pointerPress below
            // means Release will not send one. Execute ignores a null target, so a drag without a
            // pressed object is fine here.
            Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
    }
    // A pointer held still sends no OnDrag, though the drag stays active.
    if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
        Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* hit) {
    // Pointer up goes to the object that took the press, wherever the pointer is now.
    if (e.pointerPress)
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to land on the object that took the press. Sliding off a button
    // before letting go sends up but no click.
    if (e.pointerPress && e.pointerPress == click && e.eligibleForClick) {
        e.pointerClick = click;
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        e.pointerClick = nullptr;
    }
    if (e.dragging && e.pointerDrag)
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

}  // namespace engine
