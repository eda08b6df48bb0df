// game/foundation/VxLerpProperty_Float.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
struct FieldInfo;
}

namespace game {

/// Sets one float of a component to p: the registered float field named `Property` of the
/// component's type (through its setter when the type has one). A name that is no registered
/// float field of that type, or a missing component, does nothing.
class VxLerpProperty_Float : public VxLerpBase {
    GP_OBJECT(VxLerpProperty_Float, VxLerpBase)

public:
    engine::Ref<engine::Component> component;
    std::string Property;
    /// The field found by Init, null when there is none.
    const engine::FieldInfo* _propertyInfo = nullptr;

    /// Clears the marks and, once, looks the field up.
    void Init() override;

protected:
    void _Lerp(float value, bool event) override;

private:
    bool lookedUp_ = false;
};

}  // namespace game
