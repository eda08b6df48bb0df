/*
 * Implements switches that share one boolean, _active, and differ in what they apply it to: scene
 * objects, graphic alpha, child toggles or events. Control runs two ways: at wake CheckActive
 * derives _active from the scene or the children, and later writes go through SwitchObject, which
 * pushes _active outwards. A missing reference throws as soon as the loop reaches it, so entries
 * before it have already been switched.
 */
#include "game/foundation/ObjectToggle.h"

#include <stdexcept>

#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(ObjectToggle, "ObjectToggle", "ObjectToggle") {
    t.Method("Toggle", &ObjectToggle::Toggle);
}
GP_REGISTER(SceneObjectsToggle, "SceneObjectsToggle", "SceneObjectsToggle") {
    t.Field("activeObj", &SceneObjectsToggle::activeObj);
    t.Field("otherObj", &SceneObjectsToggle::otherObj);
}
GP_REGISTER(SceneObjectToggle, "SceneObjectToggle", "SceneObjectToggle") {
    t.Field("activeObj", &SceneObjectToggle::activeObj);
    t.Field("otherObj", &SceneObjectToggle::otherObj);
}
GP_REGISTER(GraphicObjectToggle, "GraphicObjectToggle", "GraphicObjectToggle") {
    t.Field("graphicObjects", &GraphicObjectToggle::graphicObjects);
    t.Field("alphaRange", &GraphicObjectToggle::alphaRange);
}
GP_REGISTER(GroupToggle, "GroupToggle", "GroupToggle") {
    t.Field("objectToggles", &GroupToggle::objectToggles);
}
GP_REGISTER(EventToggle, "EventToggle", "EventToggle") {
    t.Field("ActiveEvt", &EventToggle::ActiveEvt);
    t.Field("DeActiveEvt", &EventToggle::DeActiveEvt);
}

namespace {
/// A referenced object that is missing is a content error.
template <class T>
T* Need(const engine::Ref<T>& ref, const char* what) {
    if (T* p = ref.get()) return p;
    throw std::runtime_error(std::string("toggle without its ") + what);
}
}  // namespace

void SceneObjectsToggle::CheckActive() {
    // The first entry is read below, so an empty list has to be stopped here.
    if (activeObj.empty()) throw std::runtime_error("SceneObjectsToggle needs at least one activeObj");
    // Only the first activeObj decides, and an inactive parent makes it count as off. The other
    // activeObj entries are left as they are until the next SwitchObject.
    _active = Need(activeObj[0], "activeObj")->activeInHierarchy();
    for (const auto& o : otherObj) Need(o, "otherObj")->SetActive(!_active);
}

void SceneObjectsToggle::SwitchObject() {
    for (const auto& o : activeObj) Need(o, "activeObj")->SetActive(_active);
    for (const auto& o : otherObj) Need(o, "otherObj")->SetActive(!_active);
}

void SceneObjectToggle::CheckActive() {
    _active = Need(activeObj, "activeObj")->activeInHierarchy();
    BehaviourExtensionMethods::SetActiveEco(Need(otherObj, "otherObj"), !_active);
}

void SceneObjectToggle::SwitchObject() {
    BehaviourExtensionMethods::SetActiveEco(Need(activeObj, "activeObj"), _active);
    BehaviourExtensionMethods::SetActiveEco(Need(otherObj, "otherObj"), !_active);
}

// A graphic counts as shown only at the right end of alphaRange: with 0..1, an alpha of 0.99 does
// not count.
void GraphicObjectToggle::CheckActive() {
    int shown = 0;
    for (const auto& g : graphicObjects)
        if (alphaRange.InverseLerp(Need(g, "graphic")->color().a) >= 1.0f) ++shown;
    // The half is rounded down: 2 of 4 shown graphics make it active, and so do 2 of 5.
    _active = shown >= static_cast<int>(graphicObjects.size()) / 2;
    // Snaps every graphic to the chosen end, so one that was half faded does not stay so.
    SwitchObject();
}

void GraphicObjectToggle::SwitchObject() {
    float alpha = alphaRange.Lerp(_active ? 1.0f : 0.0f);
    for (const auto& g : graphicObjects) UICommpentExtensionMethodes::SetAlpha(Need(g, "graphic"), alpha);
}

// Reads each child's _active as it stands, without calling the child's CheckActive, then imposes
// the result on all of them.
void GroupToggle::CheckActive() {
    int on = 0;
    for (const auto& child : objectToggles)
        if (Need(child, "child toggle")->_active) ++on;
    _active = on >= static_cast<int>(objectToggles.size()) / 2;
    SwitchObject();
}

void GroupToggle::SwitchObject() {
    for (const auto& child : objectToggles) {
        ObjectToggle* c = Need(child, "child toggle");
        // The state must be stored before SwitchObject, which reads it. A child that is itself a
        // group passes it further down.
        c->_active = _active;
        c->SwitchObject();
    }
}

// CheckActive is not overridden, so waking alone fires nothing. A GroupToggle holding this one
// does fire it, even when the state is unchanged.
void EventToggle::SwitchObject() {
    (_active ? ActiveEvt : DeActiveEvt).Invoke();
}

}  // namespace game
