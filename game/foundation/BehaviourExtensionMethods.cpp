/*
 * Gathers small operations on components and scene objects: switching them on or off, adding
 * components by name and running an action later. The component overloads resolve to a scene
 * object, either their own or their parent's, and the conditional forms compare its state before
 * setting it. Delayed calls run as coroutines, owned by the component or free depending on whether
 * its object is active.
 */
#include "game/foundation/BehaviourExtensionMethods.h"

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace game {

namespace {
engine::GameObject* ParentObject(engine::Component* c) {
    engine::Transform* parent = c->transform()->parent();
    // Throwing here spares the root forms a null check of their own.
    if (!parent) throw std::runtime_error("the object " + c->gameObject()->name() + " has no parent");
    return parent->gameObject();
}

// The action is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle by the time it is called.
engine::Task RealtimeCall(float delay, std::function<void()> action) {
    co_await engine::DelayRealtime(delay);
    if (action) action();
}

engine::Task EndFrameCall(std::function<void()> action) {
    co_await engine::EndOfFrame();
    if (action) action();
}
}  // namespace

void BehaviourExtensionMethods::SetActive(engine::Component* c, bool active) {
    c->gameObject()->SetActive(active);
}

void BehaviourExtensionMethods::SetActiveSelfEco(engine::Component* c, bool active) {
    SetActiveSelfEco(c->gameObject(), active);
}

void BehaviourExtensionMethods::SetActiveSelfEco(engine::GameObject* go, bool active) {
    if (go->activeSelf() != active) go->SetActive(active);
}

void BehaviourExtensionMethods::SetActiveEco(engine::GameObject* go, bool active) {
    // An object whose own flag is on under an inactive parent reads as inactive. Passing false
    // then does nothing, and the object appears once the parent is activated; SetActiveSelfEco
    // would clear the flag.
    if (go->activeInHierarchy() != active) go->SetActive(active);
}

void BehaviourExtensionMethods::SetRootActive(engine::Component* c, bool active) {
    ParentObject(c)->SetActive(active);
}

void BehaviourExtensionMethods::SetRootActiveSelfEco(engine::Component* c, bool active) {
    SetActiveSelfEco(ParentObject(c), active);
}

void BehaviourExtensionMethods::SetRootActiveEco(engine::Component* c, bool active) {
    SetActiveEco(ParentObject(c), active);
}

void BehaviourExtensionMethods::ToggleActive(engine::GameObject* go) {
    // Flips the object's own flag, so under an inactive parent the visible state does not change.
    go->SetActive(!go->activeSelf());
}

void BehaviourExtensionMethods::SetPosition(engine::Component* c, const engine::Vector3& world) {
    c->transform()->set_position(world);
}

void BehaviourExtensionMethods::AddComponent(engine::Component* c, std::string_view typeName) {
    // The result is dropped, so callers that must know whether the name was found should use
    // AddComponentByString.
    AddComponentByString(c->gameObject(), typeName);
}

engine::Component* BehaviourExtensionMethods::AddComponentByString(engine::GameObject* go, std::string_view typeName) {
    // Only names the registry knows as component types; anything else is quietly nothing.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
    if (!type || !type->isComponent || !type->factory) return nullptr;
    return go->AddComponent(typeName);
}

void BehaviourExtensionMethods::DelayToDo(engine::Component* c, float delay, std::function<void()> action,
                                          bool isTimeScale) {
    // The free task can outlive the component, so an action passed for an inactive object must not
    // assume that c still exists when it runs.
    if (c->gameObject()->activeInHierarchy())
        engine::StartTask(c, DelayToCall(delay, std::move(action), isTimeScale));
    else
        engine::StartTask(RealtimeCall(delay, std::move(action)));
}

engine::Task BehaviourExtensionMethods::DelayToCall(float delay, std::function<void()> action, bool isTimeScale) {
    if (isTimeScale)
        co_await engine::Delay(delay);
    else
        co_await engine::DelayRealtime(delay);
    if (action) action();
}

void BehaviourExtensionMethods::WaitForEndFrame(engine::Component* c, std::function<void()> action) {
    if (!c->gameObject()->activeInHierarchy()) return;
    engine::StartTask(c, EndFrameCall(std::move(action)));
}

}  // namespace game
