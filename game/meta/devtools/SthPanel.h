// game/meta/devtools/SthPanel.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the application's product name and version as the platform reports them.
class SthPanel : public engine::Component {
    GP_OBJECT(SthPanel, engine::Component)

public:
    engine::Ref<engine::Text> text_version;
    engine::Ref<engine::Text> text_name;

    void Start() override;
    bool WantsUpdate() const override { return false; }
    /// Hides the panel.
    void OnClickOKBtn();
};

}  // namespace game
