// game/foundation/LoopLogic.cpp
#include "game/foundation/LoopLogic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

GP_REGISTER(LoopActor, "LoopActor", "Game.LoopActor") {}
GP_REGISTER(LoopActor_VxLerp, "LoopActor_VxLerp", "Game.LoopActor_VxLerp") {
    t.Field("lerp", &LoopActor_VxLerp::lerp);
}
GP_REGISTER(LoopLogic, "LoopLogic", "Game.LoopLogic") {
    t.Field("ActorPlayTime", &LoopLogic::ActorPlayTime)
        .Field("ActorMoveTime", &LoopLogic::ActorMoveTime)
        .Field("IsReverse", &LoopLogic::IsReverse);
}

void LoopActor::Init(LoopLogic* owner) {
    logic = engine::Ref<LoopLogic>(owner);
    // Puts the actor in its start pose right away, so those waiting for their turn do not show
    // some other state.
    step(0);
}

void LoopActor::OnDestroy() {
    // The running list holds raw pointers, so the entry has to go before the object does.
    if (LoopLogic* l = logic.get()) std::erase(l->RuningActors, this);
}

void LoopActor::Begin() {
    status = kRunning;
    tick = 0;
    if (LoopLogic* l = logic.get()) {
        // Begun again while still running: it starts over, listed once.
        if (std::find(l->RuningActors.begin(), l->RuningActors.end(), this) == l->RuningActors.end())
            l->RuningActors.push_back(this);
    }
    step(0);
}

void LoopActor::Logic(float dt) {
    LoopLogic* l = logic.get();
    if (status == kFinishing) {
        // Running frames step with the tick from before dt is added, so they can stop short of the
        // end. With a play time of 0.5 and dt 0.2 they give 0, 0.4 and 0.8; the tick is then 0.6,
        // and the next frame lands here on exactly 1.
        step(1);
        if (l) std::erase(l->RuningActors, this);
        status = kIdle;
    } else if (status == kRunning) {
        float playTime = l ? l->ActorPlayTime : 0.0f;
        // A play time of zero, or no logic, goes straight to 1 instead of dividing by zero.
        step(playTime > 0 ? engine::Mathf::Clamp01(tick / playTime) : 1.0f);
        tick += dt;
        if (tick > playTime) status = kFinishing;
    }
}

void LoopActor_VxLerp::Awake() {
    // A reference already set is kept; the lookup only fills an empty one.
    if (!lerp) lerp = engine::Ref<VxLerpBase>(GetComponent<VxLerpBase>());
}

void LoopActor_VxLerp::step(float p) {
    if (VxLerpBase* l = lerp.get()) l->Lerp(p, false, true);
}

void LoopLogic::Start() {
    Actors.clear();
    for (LoopActor* actor : gameObject()->GetComponentsInChildren<LoopActor>(false))
        Actors.push_back(engine::Ref<LoopActor>(actor));
    // Must come before Begin below, so that a reversed wave starts with the last actor found.
    if (IsReverse) std::reverse(Actors.begin(), Actors.end());
    // Every actor gets its logic before the first one begins, since Begin needs it to enter the
    // running list.
    for (auto& actor : Actors) actor->Init(this);
    id = 0;
    if (!Actors.empty()) Actors[0]->Begin();
}

void LoopLogic::Update() {
    const float dt = engine::Time::deltaTime;
    // Every running actor once, also when one finishes (and leaves the list) in this pass.
    pass_.assign(RuningActors.begin(), RuningActors.end());
    // An actor's step may destroy another actor that is still in the copy. Looking it up in the
    // live list first keeps a removed pointer from being followed.
    for (LoopActor* actor : pass_)
        if (std::find(RuningActors.begin(), RuningActors.end(), actor) != RuningActors.end())
            actor->Logic(dt);
    tick += dt;
    if (tick < ActorMoveTime || Actors.empty()) return;
    // The overshoot is dropped, and one frame starts at most one actor: with a move time of 0.3
    // and dt 0.2 an actor begins every 0.4.
    tick = 0;
    // A lone actor wraps to itself, so it is begun again even if it is still playing.
    id = (id + 1) % static_cast<int>(Actors.size());
    if (LoopActor* next = Actors[static_cast<size_t>(id)].get()) next->Begin();
}

}  // namespace game
