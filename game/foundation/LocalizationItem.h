// game/foundation/LocalizationItem.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace game {

/// One localized component: the component to write, its text key and the kind of it.
struct LocalizationItemNode {
    GP_RECORD(LocalizationItemNode)
    engine::Ref<engine::Component> script;
    std::string Id;
    std::string type;  ///< "Text", "TextMesh", "VxTextNumber", "VxTextNumber_GameDataPkg", "VxTextNumberSpace".
};

/// Writes text keys into its components when it is created, while localization is on:
/// the text of texts, the format of number texts. With localization off it does nothing.
class LocalizationItem : public engine::Component {
    GP_OBJECT(LocalizationItem, engine::Component)

public:
    std::vector<LocalizationItemNode> localizationItems;

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
