// game/framework/AnimationFrameController.cpp
#include "game/framework/AnimationFrameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(AnimationFrameEvent, "AnimationFrameEvent", "Vx.AnimationFrameEvent") {
    t.Field("name", &AnimationFrameEvent::name)
        .Field("progress", &AnimationFrameEvent::progress)
        .Field("effect", &AnimationFrameEvent::effect)
        .Field("effectFun", &AnimationFrameEvent::effectFun)
        .Field("effectLive", &AnimationFrameEvent::effectLive);
}

GP_REGISTER(AnimationFrameController, "AnimationFrameController", "Vx.AnimationFrameController") {
    t.Field("events", &AnimationFrameController::events)
        .Field("animator", &AnimationFrameController::animator)
        .Field("isPercent", &AnimationFrameController::isPercent);
    // Clip events find the method by this name, so it must match the `functionName` set in Awake.
    t.Method("FrameEvent", &AnimationFrameController::FrameEvent);
}

void AnimationFrameController::Awake() {
    if (events.empty()) return;
    const engine::Animator* clips = animator.get();
    if (!clips) {
        VxDebug::Warnning("AnimationFrameController on '" + gameObject()->name() + "': no animator");
        return;
    }
    // Each event carries only the entry's index, so the order of `events` must not change after
    // this point, or a clip would show another entry's effect. An entry whose name fits no clip
    // adds nothing.
    for (size_t i = 0; i < events.size(); ++i) {
        engine::AnimationEvent e;
        e.functionName = "FrameEvent";
        e.intParameter = static_cast<int>(i);
        added_.Add(*clips, GetInstanceID(), events[i].name, events[i].progress, isPercent, std::move(e));
    }
}

void AnimationFrameController::OnDestroy() {
    // The instance id is the owner given in Awake, so other components' events on the same shared
    // clips stay.
    added_.RemoveAll(GetInstanceID());
}

void AnimationFrameController::FrameEvent(int i) {
    // The index comes back from a clip event and the list may have become shorter since Awake, so
    // it is checked before use.
    if (i < 0 || static_cast<size_t>(i) >= events.size()) {
        VxDebug::Warnning("AnimationFrameController on '" + gameObject()->name() + "': no entry " +
                          std::to_string(i));
        return;
    }
    // Copies: the message may change the list.
    const AnimationFrameEvent entry = events[static_cast<size_t>(i)];
    engine::GameObject* effect = entry.effect.get();
    if (!effect) return;
    // Turned on before the message, so `effectFun` is sent to an object that has been activated.
    effect->SetActive(true);
    if (!entry.effectFun.empty()) effect->transform()->SendMessage(entry.effectFun);
    if (entry.effectLive != 0) {
        // The delayed call holds a Ref instead of the raw pointer: if the effect is destroyed
        // during the wait, get() gives null and nothing is done.
        engine::Ref<engine::GameObject> shown(effect);
        BehaviourExtensionMethods::DelayToDo(
            this, entry.effectLive,
            [shown] {
                if (engine::GameObject* o = shown.get()) o->SetActive(false);
            },
            false);
    }
}

}  // namespace game
