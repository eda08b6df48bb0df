// engine/ui/EventSystem.h
#pragma once
#include <map>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class Canvas;
class Selectable;

/// One pointer's state, passed to every pointer handler. The mouse is pointer 0; touches
/// use their finger ids. Positions are screen pixels, y up from the bottom-left corner.
struct PointerEventData {
    int pointerId = 0;
    int button = 0;  ///< 0 left (touches), 1 right, 2 middle.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    GameObject* pointerCurrentRaycast = nullptr;  ///< Topmost raycast target under the pointer.
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;     ///< The object that took the press.
    GameObject* rawPointerPress = nullptr;  ///< The object hit at the press.
    GameObject* pointerDrag = nullptr;
    GameObject* pointerClick = nullptr;  ///< The clicked object, during the click.
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;  ///< A handler may mark the event as taken.
    int clickCount = 0;
    double clickTime = 0;
};

// Handlers a component implements to receive pointer events on its object (or, when no
// component of a child handles one, on the nearest ancestor that does).
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

/// Calls handlers of type H on an object's enabled components, in component order.
template <class H, class F>
bool Execute(GameObject* target, F&& call);
/// The object (target or an ancestor) that has an enabled handler of type H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* target);

/// Turns input into pointer events once a frame (after Update): press, release, click,
/// begin drag, drag, end drag and scroll go to the topmost raycast target under each
/// pointer, or the handler above it. A canvas group that does not block raycasts lets
/// pointers through its subtree; a press moving more than dragThreshold pixels starts a
/// drag, and a press that turned into a drag of another object does not click.
class EventSystem : public FrameSystem {
public:
    EventSystem();
    /// The system of the current runtime; null without a runtime.
    static EventSystem* Get();
    int Order() const override { return -100; }  ///< Before the other systems of the update phase.
    void OnUpdate() override { Process(); }

    float dragThreshold = 10.0f;
    /// False: pointers are ignored (a full-screen cover is the usual way to block them).
    bool sendNavigationEvents = true;

    /// Reads Input and sends the events of this frame.
    void Process();
    /// The topmost raycast target under a screen point, or null.
    GameObject* RaycastTop(const Vector2& screen);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    /// Whether any pointer is over a raycast target (the game's "touch is on the UI").
    bool IsPointerOverGameObject(int pointerId = 0) const;

private:
    void Press(PointerEventData& e, GameObject* hit);
    void Release(PointerEventData& e, GameObject* hit);
    void Moved(PointerEventData& e, GameObject* hit);
    void HandleEnterExit(PointerEventData& e, GameObject* hit);

    /// A pointer's data with weak copies of the objects it remembers across frames, so an
    /// object destroyed while pressed reads as null on the next frame.
    struct Tracked {
        PointerEventData e;
        Ref<GameObject> enter, press, rawPress, drag;
        void Load();
        void Store();
    };
    std::map<int, Tracked> pointers_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<int> seen_;
    Ref<GameObject> selected_;
    bool mouseDown_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    bool any = false;
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (auto* h = dynamic_cast<H*>(c); h && c->enabled()) {
            call(*h);
            any = true;
        }
    }
    return any;
}

template <class H>
GameObject* GetEventHandler(GameObject* target) {
    for (GameObject* o = target; o; o = o->parentObject())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->enabled()) return o;
    return nullptr;
}

}  // namespace engine
