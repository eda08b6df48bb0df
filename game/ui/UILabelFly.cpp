/*
 * Shows a text that rises from a given point and then recycles itself. The setters return the
 * label so that calls can be chained before ShowEffect starts the move.
 */
#include "game/ui/UILabelFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

GP_REGISTER(UILabelFly, "UILabelFly", "UILabelFly") {
    t.Field("content", &UILabelFly::content);
}

UILabelFly::UILabelFly() { live = 0; }

UILabelFly* UILabelFly::SetText(const std::string& text) {
    if (content) content->set_text(text);
    return this;
}

UILabelFly* UILabelFly::SetFontSize(float size) {
    if (content) content->set_fontSize(size);
    return this;
}

void UILabelFly::ShowEffect(const engine::Vector3& pos) {
    UIEffectNode::ShowEffect(pos);
    engine::Vector3 up = pos;
    // The rise counts from pos: a y of 50 ends at 150.
    up.y += kRise;
    Track(engine::DOMove(transform(), up, kTime).OnComplete([this] { Recycle(false); }));
}

}  // namespace game
