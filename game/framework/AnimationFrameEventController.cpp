// game/framework/AnimationFrameEventController.cpp
#include "game/framework/AnimationFrameEventController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/FrameworkTools.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(AnimationFrameFun, "AnimationFrameFun", "Vx.AnimationFrameFun") {
    t.Field("name", &AnimationFrameFun::name)
        .Field("progress", &AnimationFrameFun::progress)
        .Field("mEvent", &AnimationFrameFun::mEvent);
}

GP_REGISTER(AnimationFrameEventController, "AnimationFrameEventController",
            "Vx.AnimationFrameEventController") {
    t.Field("events", &AnimationFrameEventController::events)
        .Field("animator", &AnimationFrameEventController::animator)
        .Field("isPercent", &AnimationFrameEventController::isPercent)
        .Field("isQueue", &AnimationFrameEventController::isQueue)
        .Field("isDebug", &AnimationFrameEventController::isDebug)
        .Field("index", &AnimationFrameEventController::index);
    // Clip events call these methods by name, and Awake relies on "FrameFunEvent" being spelled
    // the same here.
    t.Method("FrameFunEvent", &AnimationFrameEventController::FrameFunEvent)
        .Method("FrameFunEventId", &AnimationFrameEventController::FrameFunEventId)
        .Method("EventCall", &AnimationFrameEventController::EventCall)
        .Method("Log", &AnimationFrameEventController::Log);
}

void AnimationFrameEventController::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    const engine::Animator* clips = animator.get();
    if (!clips) {
        // A missing animator is worth a warning only when there are entries that needed it.
        if (!events.empty())
            VxDebug::Warnning("AnimationFrameEventController on '" + gameObject()->name() + "': no animator");
        return;
    }
    const int id = GetInstanceID();
    for (size_t i = 0; i < events.size(); ++i) {
        engine::AnimationEvent e;
        e.functionName = "FrameFunEvent";
        // The text carries owner and index together: entry 1 of the component with id 42 becomes
        // "42,1". FrameFunEvent splits it again at the comma.
        const int owner[2] = {id, static_cast<int>(i)};
        e.stringParameter = FrameworkTools::IntArrayToString(owner);
        added_.Add(*clips, id, events[i].name, events[i].progress, isPercent, std::move(e));
    }
}

void AnimationFrameEventController::OnDestroy() {
    added_.RemoveAll(GetInstanceID());
}

void AnimationFrameEventController::FrameFunEvent(const std::string& text) {
    auto parts = FrameworkTools::stringToIntArray(text, ",");
    // Text that does not split into exactly two numbers is reported and dropped, so both reads
    // below are within bounds.
    if (!parts || parts->size() != 2) {
        VxDebug::Warnning("AnimationFrameEventController on '" + gameObject()->name() +
                          "': the clip event's text '" + text + "' is not \"<id>,<index>\"");
        return;
    }
    // Clips are shared between objects, so an id that belongs to another component is passed over
    // without a warning.
    if ((*parts)[0] == GetInstanceID()) Call((*parts)[1]);
}

// Takes the bare index with no id to compare, so whoever calls it reaches this component's entry
// directly. Call still checks the range.
void AnimationFrameEventController::FrameFunEventId(int i) {
    Call(i);
}

void AnimationFrameEventController::EventCall() {
    // Also covers an empty list; unlike Call, it returns without a warning.
    if (index < 0 || static_cast<size_t>(index) >= events.size()) return;
    const int called = index;
    // Moved on before the call, so a handler that reads or sets `index`, or calls EventCall again,
    // works from the next entry. With three entries and `index` 2, entry 2 is called and `index`
    // is already 0.
    index = called + 1 >= static_cast<int>(events.size()) ? 0 : called + 1;
    Call(called);
}

void AnimationFrameEventController::Log(const std::string& text) {
    if (isDebug) VxDebug::Info("AnimationFrameEventController on '" + gameObject()->name() + "': " + text);
}

// All three entry points end here, so this range check covers indices from clip texts and from
// direct callers alike.
void AnimationFrameEventController::Call(int i) {
    if (i < 0 || static_cast<size_t>(i) >= events.size()) {
        VxDebug::Warnning("AnimationFrameEventController on '" + gameObject()->name() + "': no entry " +
                          std::to_string(i));
        return;
    }
    const engine::UIEvent calls = events[static_cast<size_t>(i)].mEvent;  // a call may edit the list
    calls.Invoke();
}

}  // namespace game
