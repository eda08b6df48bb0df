// engine/ui/CanvasGroup.cpp
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Combines the canvas groups on and above an object into one alpha and two flags, and tells the UI
// below when a group changes. The setters store a value only when it differs and then notify the
// subtree. Nothing combined is cached: the static queries walk up from the object on each call.
GP_REGISTER(CanvasGroup, "CanvasGroup", "Engine.UI.CanvasGroup") {
    t.Field("alpha", &CanvasGroup::alpha_, &CanvasGroup::set_alpha);
    t.Field("interactable", &CanvasGroup::interactable_);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::set_alpha(float a) {
    // Clamped before the comparison, so setting 1.5 on a group at 1 notifies nobody.
    a = Mathf::Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    Notify();
}

void CanvasGroup::set_interactable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    Notify();
}

void CanvasGroup::set_blocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    Notify();
}

namespace {
void NotifyTree(GameObject* go) {
    for (const auto& c : go->components())
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->isActiveAndEnabled())
            b->OnCanvasGroupChanged();
    // Descends past groups that ignore their parents too, so a component may hear of a change that
    // leaves its own state as it was.
    for (int i = 0; i < go->childCount(); ++i) NotifyTree(go->GetChildObject(i));
}

/// Walks the groups from `object` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            f(*g);
            // Only noted here, so other groups on the same object still count before the walk
            // ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::Notify() {
    if (gameObject()) NotifyTree(gameObject());
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    // Half alpha inside half alpha gives 0.25; with no group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool v = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool v = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

}  // namespace engine
