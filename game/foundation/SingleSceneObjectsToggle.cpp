/*
 * Keeps one selected index and switches list entries as it changes. Awake puts every entry into
 * DefaultStatus without looking at the index, so a selection made before waking is overwritten.
 */
#include "game/foundation/SingleSceneObjectsToggle.h"

#include "game/foundation/BehaviourExtensionMethods.h"

namespace game {

GP_REGISTER(SingleSceneObjectsToggle, "SingleSceneObjectsToggle", "SingleSceneObjectsToggle") {
    t.Field("toggles", &SingleSceneObjectsToggle::toggles);
    t.Field("DefaultStatus", &SingleSceneObjectsToggle::DefaultStatus);
    t.Method("set_Id", &SingleSceneObjectsToggle::set_Id);
}

void SingleSceneObjectsToggle::Awake() {
    for (const auto& entry : toggles)
        if (entry) BehaviourExtensionMethods::SetActiveEco(entry.get(), DefaultStatus);
}

void SingleSceneObjectsToggle::set_Id(int id) {
    // The first call hides nothing, as _id starts at -1. An index outside the list hides the old
    // entry and shows none.
    SetActive(_id, false);
    _id = id;
    SetActive(_id, true);
}

void SingleSceneObjectsToggle::SetActive(int index, bool isActive) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    if (engine::GameObject* entry = toggles[static_cast<size_t>(index)].get())
        BehaviourExtensionMethods::SetActiveEco(entry, isActive);
}

}  // namespace game
