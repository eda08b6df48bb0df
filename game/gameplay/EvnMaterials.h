// game/gameplay/EvnMaterials.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class GameManager;

/// Switches the board's look between groups of materials: the labels, the site flags, the
/// ground and three background layers each take their material of the chosen group.
class EvnMaterials : public engine::Component {
    GP_OBJECT(EvnMaterials, engine::Component)

public:
    /// One material, the renderers it goes on, and (for labels) the text colour.
    struct EvnMaterialParams {
        GP_RECORD(EvnMaterialParams)
        std::shared_ptr<engine::Material> material;
        std::vector<engine::Ref<engine::Renderer>> RefRenderers;
        std::string RendererPath;  ///< not read
        engine::Color TextColor = engine::Color::White();
    };
    /// One look of the whole board.
    struct EvnGroup {
        GP_RECORD(EvnGroup)
        EvnMaterialParams Block, Parking, Ground, GameBg0, GameBg1, GameBg2;
    };

    std::vector<EvnGroup> Groups;
    engine::Ref<GameManager> manager;

    bool WantsUpdate() const override { return false; }

    /// Puts on the group at `id`, clamped to the list; nothing without groups.
    void Change(int id);

private:
    static void Apply(const EvnMaterialParams& params);
};

}  // namespace game
