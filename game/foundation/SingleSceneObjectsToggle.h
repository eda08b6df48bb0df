// game/foundation/SingleSceneObjectsToggle.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Shows one entry of a list by index: writing `Id` hides the old entry and shows the new one.
class SingleSceneObjectsToggle : public engine::Component {
    GP_OBJECT(SingleSceneObjectsToggle, engine::Component)

public:
    std::vector<engine::Ref<engine::GameObject>> toggles;
    bool DefaultStatus = false;

    int Id() const { return _id; }
    void set_Id(int id);
    /// Nothing for an index outside the list.
    void SetActive(int index, bool isActive);

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    int _id = -1;
};

}  // namespace game
