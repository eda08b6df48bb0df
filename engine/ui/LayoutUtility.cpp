// engine/ui/LayoutUtility.cpp
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Answers size queries by combining the layout components on an object, and runs the rebuild that
// uses those answers. Marking a rect climbs to the top of its chain of groups and queues that root
// with the UI system. A rebuild makes four walks over the tree, calculating and then applying the
// horizontal axis before the vertical one. Calculation goes from children to parents, application
// from parents to children.
GP_REGISTER(RectOffset, "RectOffset", "Engine.UI.RectOffset") {
    t.Field("left", &RectOffset::left);
    t.Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top);
    t.Field("bottom", &RectOffset::bottom);
}

namespace {

bool Live(const Component* c) {
    return c->enabled();
}

// Disabled elements and negative values are passed over, so a high-priority element that gives -1
// does not hide a lower one that gives 30. At equal priority the larger value wins.
template <class F>
float Combined(const RectTransform* rect, F value, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float best = fallback;
    int bestPriority = -1 << 30;
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !Live(c.get())) continue;
        float v = value(*e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combined(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Combined(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Combined(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : Combined(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combined(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Combined(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// A rect that is null or has no object counts as ignored, so callers need not place it.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return true;
    for (const auto& c : rect->gameObject()->components())
        if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get()); i && Live(c.get()) && i->ignoreLayout())
            return true;
    return false;
}

namespace {

// Controllers of their own rect don't count, since they don't place children; a parent with only a
// ContentSizeFitter ends the climb in MarkLayoutForRebuild.
bool HasGroup(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* lc = dynamic_cast<const ILayoutController*>(c.get());
            lc && !lc->controlsSelf() && c->enabled())
            return true;
    return false;
}

bool HasLayout(const GameObject* go) {
    for (const auto& c : go->components())
        if ((dynamic_cast<const ILayoutController*>(c.get()) ||
             dynamic_cast<const ILayoutElement*>(c.get())) &&
            c->enabled())
            return true;
    return false;
}

// Children go first because a group's totals are summed from their results. An object with no
// enabled layout component stops the descent, so anything below it is not calculated.
void Calculate(RectTransform* rect, bool horizontal) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy() || !HasLayout(go)) return;
    for (Transform* child : rect->children())
        if (auto* rc = dynamic_cast<RectTransform*>(child)) Calculate(rc, horizontal);
    for (const auto& c : go->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->enabled())
            horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform* rect, bool horizontal) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    bool any = false;
    // A group divides its rect's current size, so a fitter on the same object has to set that size
    // beforehand.
    for (int pass = 0; pass < 2; ++pass)  // own-size controllers first, then groups
        for (const auto& c : go->components())
            if (auto* lc = dynamic_cast<ILayoutController*>(c.get());
                lc && c->enabled() && lc->controlsSelf() == (pass == 0)) {
                horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical();
                any = true;
            }
    if (!any && !HasLayout(go)) return;
    // Descends only after this object's controllers have run, as nested groups need the sizes just
    // given to them.
    for (Transform* child : rect->children())
        if (auto* rc = dynamic_cast<RectTransform*>(child)) Control(rc, horizontal);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    RectTransform* root = rect;
    // For a group inside a group inside a plain rect, the outer group becomes the root. Without
    // any parent group, the root is the rect itself.
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        auto* rp = dynamic_cast<RectTransform*>(p);
        if (!rp || !HasGroup(rp->gameObject())) break;
        root = rp;
    }
    if (UISystem* ui = UISystem::Get()) ui->QueueLayout(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    // Widths are final before heights are calculated, so an element's height may depend on its
    // width.
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
}

}  // namespace engine
