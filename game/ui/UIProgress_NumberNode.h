// game/ui/UIProgress_NumberNode.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One numbered step: a text (gold when lit, purple when not) and an image shown when lit.
class UIProgress_NumberNodeData : public engine::Component {
    GP_OBJECT(UIProgress_NumberNodeData, engine::Component)

public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;

    virtual void SetStatus(bool active);
    void SetData(const std::string& value);
    bool WantsUpdate() const override { return false; }
};

/// A row of numbered steps showing the group of three that holds step current + 1, with
/// the steps up to it lit.
class UIProgress_NumberNode : public engine::Component {
    GP_OBJECT(UIProgress_NumberNode, engine::Component)

public:
    std::vector<engine::Ref<UIProgress_NumberNodeData>> nodes;

    /// Finds the steps among the descendants.
    void Awake() override;
    void SetNumber(int current);
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
