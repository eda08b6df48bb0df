// game/gameplay/SkinMaterial.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class GameManager;

/// Gives the ground the material of a board skin, taken from the material cache.
class SkinMaterial : public engine::Component {
    GP_OBJECT(SkinMaterial, engine::Component)

public:
    engine::Ref<engine::Renderer> Ground;
    int SkinId = -1;

    bool WantsUpdate() const override { return false; }

    /// A new skin id takes "<root of its SkinAsset row>/Ground" from the material cache; the
    /// current id does nothing. An id without a row, or a material not in the cache, is
    /// logged and leaves the ground as it is.
    void SetSkin(GameManager& board, int skinId);
};

}  // namespace game
