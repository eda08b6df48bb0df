// game/ui/UIProgress_NumberNode.cpp
#include "game/ui/UIProgress_NumberNode.h"

#include "engine/core/GameObject.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

// Shows a zero-based step as a page of numbered nodes. Awake collects the node components, and
// SetNumber finds the step's place in its group of three and gives each node its number and lit
// state. The node turns that state into a text colour and an image alpha.
GP_REGISTER(UIProgress_NumberNodeData, "UIProgress_NumberNodeData", "Game.UI.UIProgress_NumberNodeData") {
    t.Field("text", &UIProgress_NumberNodeData::text);
    t.Field("image", &UIProgress_NumberNodeData::image);
}

GP_REGISTER(UIProgress_NumberNode, "UIProgress_NumberNode", "Game.UI.UIProgress_NumberNode") {
    t.Field("nodes", &UIProgress_NumberNode::nodes);
}

namespace {
const engine::Color32 kLit{249, 184, 35, 255};
const engine::Color32 kUnlit{122, 89, 168, 255};
}  // namespace

void UIProgress_NumberNodeData::SetStatus(bool active) {
    if (engine::Image* i = image.get()) UICommpentExtensionMethodes::SetAlpha(i, active ? 1.0f : 0.0f);
    if (engine::Text* t = text.get()) t->set_color(engine::Color(active ? kLit : kUnlit));
}

void UIProgress_NumberNodeData::SetData(const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void UIProgress_NumberNode::Awake() {
    nodes.clear();
    for (auto* node : gameObject()->GetComponentsInChildren<UIProgress_NumberNodeData>()) nodes.emplace_back(node);
}

void UIProgress_NumberNode::SetNumber(int current) {
    // For current = 4, step is 1 and the group starts at 3, so three nodes show 4, 5 and 6 with
    // the first two lit. A fourth node would show 7 and stay unlit.
    const int step = current % 3;
    for (size_t k = 0; k < nodes.size(); ++k) {
        UIProgress_NumberNodeData* node = nodes[k].get();
        // The position still counts for an absent node, so the others keep their numbers.
        if (!node) continue;
        const int i = static_cast<int>(k);
        node->SetData(std::to_string(current - step + i + 1));
        node->SetStatus(step >= i);
    }
}

}  // namespace game
