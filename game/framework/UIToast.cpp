/*
 * Runs a toast's whole life from one call to Begin: text, scale and position are set first, then a
 * tween sequence plays, and its completion destroys the object, so the caller has nothing to clean
 * up.
 */
#include "game/framework/UIToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

GP_REGISTER(UIToast, "UIToast", "VxFramework.Core.UIToast") {
    t.Field("group", &UIToast::group);
    t.Field("text", &UIToast::text);
}

void UIToast::Begin(const std::string& message) {
    if (text) text->set_text(message);
    // Only the height starts at zero, so the growth to full scale unfolds the toast vertically.
    transform()->set_localScale({1, 0, 1});
    float x = static_cast<float>(engine::Screen::width / 2);
    float y = 0.7f * static_cast<float>(engine::Screen::height);
    transform()->set_position({x, y, transform()->position().z});
    CallAnimation();
}

void UIToast::CallAnimation() {
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(transform(), engine::Vector3::One(), 0.35f));
    sequence.AppendInterval(0.5f);
    // Without a group the same 0.6 s pass as a plain wait, so the toast still lasts 1.45 s.
    if (engine::CanvasGroup* g = group.get())
        sequence.Append(engine::Tweens::To([g] { return g->alpha(); }, [g](float a) { g->set_alpha(a); }, 0.0f, 0.6f));
    else
        sequence.AppendInterval(0.6f);
    engine::GameObject* go = gameObject();
    sequence.OnComplete([go] { engine::Destroy(go); });
    sequence.SetTarget(gameObject());
}

}  // namespace game
