// game/ui/UILabelFly.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/UIEffectNode.h"

namespace game {

/// A floating label ("-1" over the ticket count): shown, it rises 100 units in 0.35 s and
/// goes back to its pool.
class UILabelFly : public UIEffectNode {
    GP_OBJECT(UILabelFly, UIEffectNode)

public:
    engine::Ref<engine::Text> content;

    UILabelFly();
    UILabelFly* SetText(const std::string& text);
    UILabelFly* SetFontSize(float size);
    void ShowEffect(const engine::Vector3& pos) override;

    static constexpr float kRise = 100;
    static constexpr float kTime = 0.35f;
};

}  // namespace game
