// game/ui/UIObjectRenderBgSpriteFull.cpp
#include "game/ui/UIObjectRenderBgSpriteFull.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"

namespace game {

// Fits a sprite to the whole view of a camera. Start caches the renderer and sets its queue;
// Update works out the view's height and width at `distance`, takes over the camera's pose, and
// divides by the sprite's size and the parent's scale.
GP_REGISTER(UIObjectRenderBgSpriteFull, "UIObjectRenderBgSpriteFull", "Game.UI.UIObjectRenderBgSpriteFull") {
    t.Field("distance", &UIObjectRenderBgSpriteFull::distance);
    t.Field("camera", &UIObjectRenderBgSpriteFull::camera);
}

void UIObjectRenderBgSpriteFull::Start() {
    sprite_ = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* s = sprite_.get())
        if (engine::Material* m = s->material()) m->set_renderQueue(kRenderQueue);
}

void UIObjectRenderBgSpriteFull::Update() {
    engine::SpriteRenderer* s = sprite_.get();
    engine::Camera* cam = camera.get();
    if (!s || !s->sprite || !cam) return;
    const engine::Vector2 size = s->sprite->size();
    // Written as !(x > 0) so that NaN is skipped along with zero; both sizes are divisors below.
    if (!(size.x > 0) || !(size.y > 0)) return;
    float h, w;
    if (cam->orthographic) {
        h = 2 * cam->orthographicSize;
        // orthographicSize is half the view's height: 5 on a 1920×1080 screen gives h = 10 and w ≈
        // 17.78. With no screen height the view counts as square.
        w = engine::Screen::height > 0 ? h / static_cast<float>(engine::Screen::height) * static_cast<float>(engine::Screen::width) : h;
    } else {
        // The angle is halved because tan gives half the height: at 60 degrees and distance 1, h =
        // 2 × tan 30° ≈ 1.155.
        h = 2 * distance * std::tan(cam->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
        w = h * cam->aspect();
    }
    // Placed and turned in world space, so the backdrop faces the camera from wherever its
    // parent is; its scale undoes the parent's.
    engine::Transform* self = transform();
    engine::Transform* eye = cam->transform();
    self->set_position(eye->position() + eye->forward() * distance);
    self->set_rotation(eye->rotation());
    engine::Vector3 parentScale = self->parent() ? self->parent()->lossyScale() : engine::Vector3::One();
    auto undo = [](float want, float parent) { return parent != 0 ? want / parent : want; };
    self->set_localScale({undo(w / size.x, parentScale.x), undo(h / size.y, parentScale.y), undo(1, parentScale.z)});
}

}  // namespace game
