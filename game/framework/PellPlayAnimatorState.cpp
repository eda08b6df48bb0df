// game/framework/PellPlayAnimatorState.cpp
#include "game/framework/PellPlayAnimatorState.h"

#include "engine/core/GameObject.h"
#include "game/framework/CacheManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(PellPlayAnimatorState, "PellPlayAnimatorState", "PellPlayAnimatorState") {
    t.Field("animator", &PellPlayAnimatorState::animator)
        .Field("state", &PellPlayAnimatorState::state)
        .Field("readFromData", &PellPlayAnimatorState::readFromData);
}

namespace {

// The shared way to the group for the static calls. Without a cache manager it warns and gives
// null, which the callers must check.
CacheGroup* Group(bool create) {
    CacheManager* caches = CacheManager::instance.get();
    if (!caches) {
        VxDebug::Warnning(std::string("PellPlayAnimatorState: no cache manager for the group ") +
                          PellPlayAnimatorState::GroupName);
        return nullptr;
    }
    return caches->GetGroup(PellPlayAnimatorState::GroupName, create, true);
}

}  // namespace

void PellPlayAnimatorState::GolbalInit() {
    // The result is dropped: only the creation matters here.
    Group(true);
}

void PellPlayAnimatorState::GolbalSet(std::string_view _key, std::string_view _value) {
    if (CacheGroup* group = Group(true)) group->SetString(_key, _value);
}

void PellPlayAnimatorState::GolbalDel(std::string_view _key) {
    // Passes false so that deleting a key does not create the group just to find it empty.
    if (CacheGroup* group = Group(false)) group->Remove(_key);
}

void PellPlayAnimatorState::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PellPlayAnimatorState::Start() {
    // Skips Group() and its warning: a missing manager or group just leaves `state` as set in the
    // template. That value is also handed to GetString as the fallback, so with `state` "Idle" and
    // nothing stored, "Idle" is played.
    if (!readFromData.empty())
        if (CacheManager* caches = CacheManager::instance.get())
            if (const CacheGroup* group = caches->GetGroup(GroupName))
                state = group->GetString(readFromData, state);
    engine::Animator* a = animator.get();
    // Neither the template nor Awake supplied an animator, or it is gone since.
    if (!a) {
        VxDebug::Warnning("PellPlayAnimatorState on '" + gameObject()->name() + "': no animator");
        return;
    }
    a->Play(state);
}

}  // namespace game
