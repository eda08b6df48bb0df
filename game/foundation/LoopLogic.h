// game/foundation/LoopLogic.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

class LoopLogic;

/// One member of a staggered wave: when begun it plays from 0 to 1 over the logic's
/// ActorPlayTime, then settles at 1 and leaves the running list.
class LoopActor : public engine::Component {
    GP_OBJECT(LoopActor, engine::Component)

public:
    static constexpr int kIdle = 0, kRunning = 1, kFinishing = 2;
    bool WantsUpdate() const override { return false; }
    /// Leaves the running list, so the logic never reaches a destroyed actor.
    void OnDestroy() override;

    void Init(LoopLogic* owner);
    virtual void Begin();
    /// One frame; run by the logic.
    void Logic(float dt);

    engine::Ref<LoopLogic> logic;
    int status = kIdle;
    float tick = 0;

protected:
    virtual void step(float /*p*/) {}
};

/// A wave actor that applies its progress to an animator, with events.
class LoopActor_VxLerp : public LoopActor {
    GP_OBJECT(LoopActor_VxLerp, LoopActor)

public:
    void Awake() override;
    engine::Ref<VxLerpBase> lerp;

protected:
    void step(float p) override;
};

/// A staggered, endless wave over the actors on this object and below: every ActorMoveTime
/// the next actor begins, wrapping round to the first.
class LoopLogic : public engine::Component {
    GP_OBJECT(LoopLogic, engine::Component)

public:
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<LoopActor>> Actors;
    float ActorPlayTime = 0.5f;
    float ActorMoveTime = 0.3f;
    int id = 0;
    float tick = 0;
    bool IsReverse = false;
    std::vector<LoopActor*> RuningActors;

private:
    friend class LoopActor;
    std::vector<LoopActor*> pass_;
};

}  // namespace game
