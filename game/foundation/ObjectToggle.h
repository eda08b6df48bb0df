// game/foundation/ObjectToggle.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/MathTypes.h"

namespace game {

/// A two-state switch: writing `isActive` (or `Toggle`) calls SwitchObject; CheckActive takes
/// the first state from the scene when the component wakes.
class ObjectToggle : public engine::Component {
    GP_OBJECT(ObjectToggle, engine::Component)

public:
    bool isActive() const { return _active; }
    void set_isActive(bool value) {
        _active = value;
        SwitchObject();
    }
    void Toggle() {
        _active = !_active;
        SwitchObject();
    }

    virtual void CheckActive() {}
    virtual void SwitchObject() {}

    void Awake() override { CheckActive(); }
    bool WantsUpdate() const override { return false; }

    bool _active = false;
};

/// Every `activeObj` on and every `otherObj` off when active, the other way round when not.
class SceneObjectsToggle : public ObjectToggle {
    GP_OBJECT(SceneObjectsToggle, ObjectToggle)

public:
    std::vector<engine::Ref<engine::GameObject>> activeObj;  ///< At least one.
    std::vector<engine::Ref<engine::GameObject>> otherObj;
    void CheckActive() override;
    void SwitchObject() override;
};

/// One object each way, set only when its hierarchy state differs.
class SceneObjectToggle : public ObjectToggle {
    GP_OBJECT(SceneObjectToggle, ObjectToggle)

public:
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> otherObj;
    void CheckActive() override;
    void SwitchObject() override;
};

/// Graphics shown at the right end of `alphaRange` when active, at its left end when not; the
/// first state is the majority (at least half, integer division) of fully shown graphics.
class GraphicObjectToggle : public ObjectToggle {
    GP_OBJECT(GraphicObjectToggle, ObjectToggle)

public:
    std::vector<engine::Ref<engine::Graphic>> graphicObjects;
    FloatRange alphaRange = FloatRange().Init(0.0f, 1.0f);
    void CheckActive() override;
    void SwitchObject() override;
};

/// Drives child toggles; the first state is the majority of the active children.
class GroupToggle : public ObjectToggle {
    GP_OBJECT(GroupToggle, ObjectToggle)

public:
    std::vector<engine::Ref<ObjectToggle>> objectToggles;
    void CheckActive() override;
    void SwitchObject() override;
};

/// Invokes its content-wired event for the new state.
class EventToggle : public ObjectToggle {
    GP_OBJECT(EventToggle, ObjectToggle)

public:
    engine::UIEvent ActiveEvt;
    engine::UIEvent DeActiveEvt;
    void SwitchObject() override;
};

}  // namespace game
