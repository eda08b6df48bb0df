// game/gameplay/LevelGroundConfig_Game.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/LevelGroundConfig.h"

namespace game {

class GameManager;

/// The board's ground: an outer plate and a grid plate sized to the level, and the camera
/// fitted so that the board fills the HUD's board area (`GameArea`).
///
/// The plates are plain quads scaled to the grid, the grid plate's tiles drawn by its
/// material from the texture scale; the rounded plate meshes, the decorations at the corners
/// and the perspective camera pose are not built here.
class LevelGroundConfig_Game : public LevelGroundConfig {
    GP_OBJECT(LevelGroundConfig_Game, LevelGroundConfig)

public:
    static constexpr float kPlateBorder = 0.25f;     ///< The outer plate is this much larger.
    static constexpr float kMinOrthographicSize = 4.5f;

    engine::Ref<engine::Transform> ParkingBg;      ///< Outer ground plate.
    engine::Ref<engine::Transform> ParkingGridBg;  ///< Grid plate; its renderer tiles the cells.
    float AreaW = 0;  ///< Board width in world units.
    float AreaH = 0;  ///< Board height in world units.

    /// A level was laid out: the board's size, the camera's projection, the plates.
    void ConfigEvn(GameManager& board);
    /// Sizes both plates to the board; the grid plate's texture scale shows one tile a cell.
    void FitGround(GameManager& board);
    /// Sets the camera so that a board of w × h world units fills the HUD's board area.
    void FitScreen(float w, float h, GameManager& board);

    /// The orthographic half height that shows w × h world units in an area of areaWidth ×
    /// areaHeight pixels of a screen of screenWidth × screenHeight pixels.
    static float OrthographicSize(float w, float h, float areaWidth, float areaHeight, float screenWidth,
                                  float screenHeight);
};

}  // namespace game
