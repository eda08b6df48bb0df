// game/foundation/VxTouchHelper.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/Delegate.h"

namespace game {

using VxTouchHelperTouchDown = Delegate<void(engine::Vector3)>;
using VxTouchHelperTouchUp = Delegate<void(engine::Vector3)>;
using VxTouchHelperTouchMove = Delegate<void(engine::Vector3, engine::Vector3)>;

/// Subscribers of one touch signal, called in subscription order. Raising copies the list into a
/// kept scratch list, so a handler may unsubscribe during the call and nothing is allocated
/// once the lists have grown.
template <class D>
class TouchEvent {
public:
    void Add(const D& d) {
        if (d) handlers_.push_back(d);
    }
    /// Removing a handler that is not there does nothing.
    void Remove(const D& d) {
        for (size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i] == d) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    int Count() const { return static_cast<int>(handlers_.size()); }
    template <class... Args>
    void Raise(Args... args) {
        scratch_.assign(handlers_.begin(), handlers_.end());
        for (const D& d : scratch_)
            if (!d.IsOwnerGone()) d(args...);
    }

private:
    std::vector<D> handlers_;
    std::vector<D> scratch_;
};

/// The full-screen pointer catcher under the windows: presses that start on its own element
/// become touch-down, drag and touch-up signals in screen pixels (z = 0). `IsAcitve` is the
/// game's master switch; switching it off keeps the tracked pointer, whose release still ends
/// the touch. The first catcher is kept across scene loads; one that a scene loaded again
/// brings along removes itself, so there is never a second catcher taking presses.
class VxTouchHelper : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
    GP_OBJECT(VxTouchHelper, engine::Component)

public:
    static inline engine::Ref<VxTouchHelper> I;

    TouchEvent<VxTouchHelperTouchDown> OnTouchDown;
    TouchEvent<VxTouchHelperTouchUp> OnTouchUp;
    TouchEvent<VxTouchHelperTouchMove> OnTouchMove;

    int TouchId = -1;
    bool isMutiTouch = true;
    bool IsInvokeTouchUpOnDeactive = true;

    const engine::Vector3& Position() const { return _position; }
    const engine::Vector3& TouchDownPosition() const { return _touchDownPostion; }
    bool IsTouch() const { return _isActive && _isTouch; }
    bool IsAcitve() const { return _isActive; }
    void set_IsAcitve(bool value) { _isActive = value; }
    engine::Vector3 GetPosition() const { return _position; }
    void Log(const std::string&) {}

    /// Pointer ids pressed on the catcher, in press order.
    const std::vector<int>& TouchIds() const { return _TouchIdList; }

    void Awake() override;
    bool WantsUpdate() const override { return false; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    /// The same steps with plain values; the pointer handlers call these.
    void Press(int pointerId, const engine::Vector3& position);
    void Release(int pointerId, const engine::Vector3& position);
    void Drag(int pointerId, const engine::Vector3& position, const engine::Vector3& delta);

private:
    engine::Vector3 PointerPosition(int pointerId) const;

    engine::Vector3 _position, _delta, _touchDownPostion;
    bool _isTouch = false;
    bool _isActive = true;
    std::vector<int> _TouchIdList;
};

}  // namespace game
