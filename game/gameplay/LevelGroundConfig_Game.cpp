#include "game/gameplay/LevelGroundConfig_Game.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"

namespace game {

GP_REGISTER(LevelGroundConfig, "LevelGroundConfig", "LevelGroundConfig") {
    t.Field("camera", &LevelGroundConfig::camera);
}

GP_REGISTER(LevelGroundConfig_Game, "LevelGroundConfig_Game", "LevelGroundConfig_Game") {
    t.Field("ParkingBg", &LevelGroundConfig_Game::ParkingBg);
    t.Field("ParkingGridBg", &LevelGroundConfig_Game::ParkingGridBg);
}

void LevelGroundConfig_Game::ConfigEvn(GameManager& board) {
    const LevelJsonData* level = board.levelData.get();
    if (!level) return;
    AreaW = board.Space.x * static_cast<float>(level->gridNumColumns);
    AreaH = board.Space.z * static_cast<float>(level->gridNumRows);
    if (camera) camera->orthographic = board.isOrthographic;
    FitGround(board);
}

void LevelGroundConfig_Game::FitGround(GameManager& board) {
    const LevelJsonData* level = board.levelData.get();
    if (!level) return;
    if (ParkingBg) ParkingBg->set_localScale({AreaW + kPlateBorder, 1, AreaH + kPlateBorder});
    engine::Transform* grid = ParkingGridBg.get();
    if (!grid) return;
    grid->set_localScale({AreaW, 1, AreaH});
    // The grid material draws two tiles a texture unit: half a unit a cell.
    if (auto* renderer = grid->gameObject()->GetComponent<engine::Renderer>()) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetTextureScale(engine::Material::MainTexId(), static_cast<float>(level->gridNumColumns) * 0.5f,
                              static_cast<float>(level->gridNumRows) * 0.5f);
        renderer->SetPropertyBlock(block);
    }
}

float LevelGroundConfig_Game::OrthographicSize(float w, float h, float areaWidth, float areaHeight,
                                               float screenWidth, float screenHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return kMinOrthographicSize;
    // The world size the whole screen must show so that the board fills the area.
    const float screenW = w / (areaWidth / screenWidth);
    const float screenH = h / (areaHeight / screenHeight);
    const float aspect = screenWidth / screenHeight;
    return std::max({screenW / aspect * 0.5f, screenH * 0.5f, kMinOrthographicSize});
}

void LevelGroundConfig_Game::FitScreen(float w, float h, GameManager& board) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    auto sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
    float areaW = sw, areaH = sh;
    // The area's corners on a screen-space canvas are pixels: its size times the canvas scale.
    if (const GameUIBase* hud = board.GameUI.get(); hud && hud->GameArea) {
        engine::Vector3 corners[4];
        hud->GameArea->GetWorldCorners(corners);
        areaW = corners[2].x - corners[0].x;
        areaH = corners[2].y - corners[0].y;
    }
    if (cam->orthographic) cam->orthographicSize = OrthographicSize(w, h, areaW, areaH, sw, sh);
}

}  // namespace game
