/*
 * Switches the look of the level by handing one group's materials to the board pieces and the
 * backgrounds. Change picks the group, recolours the number labels, block chips and parking flags
 * found through the manager, then passes the ground and background sets to Apply. Without a
 * manager only those sets change. The tiling comes last, since it depends on the level's grid
 * size.
 */
#include "game/gameplay/EvnMaterials.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"
#include "engine/render/text/TextMesh.h"
#include "game/foundation/FrameworkTools.h"
#include "game/gameplay/GameManager.h"

namespace game {

GP_REGISTER(EvnMaterials::EvnMaterialParams, "EvnMaterials.EvnMaterialParams", "EvnMaterials.EvnMaterialParams") {
    t.Field("material", &EvnMaterials::EvnMaterialParams::material)
        .Field("RefRenderers", &EvnMaterials::EvnMaterialParams::RefRenderers)
        .Field("RendererPath", &EvnMaterials::EvnMaterialParams::RendererPath)
        .Field("TextColor", &EvnMaterials::EvnMaterialParams::TextColor);
}

GP_REGISTER(EvnMaterials::EvnGroup, "EvnMaterials.EvnGroup", "EvnMaterials.EvnGroup") {
    t.Field("Block", &EvnMaterials::EvnGroup::Block)
        .Field("Parking", &EvnMaterials::EvnGroup::Parking)
        .Field("Ground", &EvnMaterials::EvnGroup::Ground)
        .Field("GameBg0", &EvnMaterials::EvnGroup::GameBg0)
        .Field("GameBg1", &EvnMaterials::EvnGroup::GameBg1)
        .Field("GameBg2", &EvnMaterials::EvnGroup::GameBg2);
}

GP_REGISTER(EvnMaterials, "EvnMaterials", "EvnMaterials") {
    t.Field("Groups", &EvnMaterials::Groups).Field("manager", &EvnMaterials::manager);
}

void EvnMaterials::Apply(const EvnMaterialParams& params) {
    // Empty renderer slots are skipped. The shared material is assigned, so renderers in a set use
    // the same one.
    for (const auto& ref : params.RefRenderers)
        if (engine::Renderer* r = ref.get()) r->set_sharedMaterial(params.material);
}

void EvnMaterials::Change(int id) {
    if (Groups.empty()) return;
    // An id out of range takes the nearest group: with three groups, 7 gives 2 and -1 gives 0. The
    // empty check above must come first, as clamp needs an upper bound not below the lower.
    const EvnGroup& group = Groups[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(Groups.size()) - 1))];
    GameManager* board = manager.get();
    if (board) {
        for (const auto& ref : board->Blocks) {
            PoolNode_GridCell_Text* label = ref.get();
            if (!label) continue;
            if (label->text) label->text->color = group.Block.TextColor;
            // The board lists the labels, so the chip's renderer is reached through the label's
            // child named "block".
            if (engine::Transform* chip = FrameworkTools::GetChild(label->transform(), "block"))
                if (auto* r = chip->gameObject()->GetComponent<engine::Renderer>())
                    r->set_sharedMaterial(group.Block.material);
        }
        for (const auto& [cell, ref] : board->Parkings) {
            const PoolNode_Parking* parking = ref.get();
            if (!parking || !parking->ParkingFlag) continue;
            if (auto* r = parking->ParkingFlag->GetComponentInChildren<engine::Renderer>(true))
                r->set_sharedMaterial(group.Parking.material);
        }
    }
    Apply(group.Ground);
    Apply(group.GameBg0);
    Apply(group.GameBg1);
    Apply(group.GameBg2);
    // The last background is the tiled one: one tile a cell, as the grid plate.
    if (board && board->levelData && !group.GameBg2.RefRenderers.empty())
        if (engine::Renderer* r = group.GameBg2.RefRenderers.front().get()) {
            engine::MaterialPropertyBlock block;
            // Reads the present overrides first, so writing the block back keeps its other
            // properties. The scale stays on this renderer and leaves the shared material alone.
            r->GetPropertyBlock(block);
            // Half a repeat for each column and row: a grid of 10 by 12 gives a scale of 5 by 6.
            block.SetTextureScale(engine::Material::MainTexId(),
                                  static_cast<float>(board->levelData->gridNumColumns) * 0.5f,
                                  static_cast<float>(board->levelData->gridNumRows) * 0.5f);
            r->SetPropertyBlock(block);
        }
}

}  // namespace game
