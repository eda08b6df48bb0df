// game/ui/UIObjectRenderBgSpriteFull.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// A backdrop sprite that fills a camera's view `distance` in front of it, every frame,
/// whatever its parent; drawn just before the transparent queue (2980).
class UIObjectRenderBgSpriteFull : public engine::Component {
    GP_OBJECT(UIObjectRenderBgSpriteFull, engine::Component)

public:
    static constexpr int kRenderQueue = 2980;

    float distance = 1;
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
};

}  // namespace game
