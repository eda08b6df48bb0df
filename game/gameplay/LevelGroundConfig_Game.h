// game/gameplay/LevelGroundConfig_Game.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/foundation/VxLerpTransform.h"
#include "game/gameplay/LevelGroundConfig.h"
#include "game/gameplay/RoundedRectMesh.h"

namespace game {

class GameManager;

/// The board's ground: an outer plate and a grid plate sized to the level, decorations at
/// their corners, and the camera fitted so that the board fills the HUD's board area
/// (`GameArea`), seen from straight above (orthographic) or at a slant (perspective).
class LevelGroundConfig_Game : public LevelGroundConfig {
    GP_OBJECT(LevelGroundConfig_Game, LevelGroundConfig)

public:
    static constexpr float kPlateBorder = 0.25f;  ///< The outer plate is this much larger.
    static constexpr float kMinOrthographicSize = 4.5f;
    static constexpr float kMinHalfView = 5;  ///< The perspective view never shows less.
    static constexpr float kRowShift = 0.4f;   ///< Of a row: the slanted board sits that much up.
    static constexpr int kFitPasses = 4;       ///< Back-off passes of a slanted fit.

    engine::Ref<engine::Transform> EvnRoot;
    engine::Ref<RoundedRectMesh> ParkingBg;      ///< Outer ground plate.
    engine::Ref<RoundedRectMesh> ParkingGridBg;  ///< Grid plate; its material tiles the cells.
    engine::Ref<engine::Transform> LeftTree;
    engine::Ref<engine::Transform> RightTree;
    engine::Ref<engine::Transform> LeftCorner;
    engine::Ref<engine::Transform> RightCorner;
    engine::Ref<engine::Transform> TopBg;
    engine::Ref<VxLerpTransform> CameraTrans;  ///< Camera pose: 0 orthographic, 1 perspective.
    engine::Ref<engine::Transform> CameraLook;  ///< What the perspective camera looks at.
    float AreaW = 0;  ///< Board width in world units.
    float AreaH = 0;  ///< Board height in world units.

    /// A level was laid out: the board's size, the camera's projection and pose, the plates.
    void ConfigEvn(GameManager& board);
    /// Sizes both plates to the board, tiles one cell a grid unit, places the decorations.
    void FitGround(GameManager& board);
    /// Sets the camera so that a board of w × h world units fills the HUD's board area.
    void FitScreen(float w, float h, GameManager& board);
    /// Puts the camera `d` back from the target along its forward, d chosen so that a view
    /// of width × height world units shows (never less than kMinHalfView each way).
    void FixDistanceByTarget(float width, float height, const engine::Transform& target);
    /// Perspective only: slides the camera along world z so that the board area's centre
    /// lies over the board; backs it off where the slanted board's near rows still reach
    /// past the area.
    void FitCameraPosition(GameManager& board);
    /// FitScreen with the board's size, then FitCameraPosition.
    void ConfigScreen(GameManager& board);
    /// The screen point at this object's depth, carried along the camera's forward onto the
    /// plane through the origin with this object's up as normal.
    engine::Vector3 GetScreenPosOnPlane(const engine::Vector2& screen) const;

    /// The orthographic half height that shows w × h world units in an area of areaWidth ×
    /// areaHeight pixels of a screen of screenWidth × screenHeight pixels.
    static float OrthographicSize(float w, float h, float areaWidth, float areaHeight, float screenWidth,
                                  float screenHeight);
    /// The world size the whole screen must show so that w × h fills the area.
    static engine::Vector2 ScreenWorldSize(float w, float h, float areaWidth, float areaHeight, float screenWidth,
                                           float screenHeight);

private:
    /// How far the board's outer corners reach from the area's centre, in area half sizes
    /// (1: on its edge).
    float BoardOvershoot(const engine::Camera& cam, const engine::Vector3& root, const engine::Vector2& min,
                         const engine::Vector2& max) const;
    /// The HUD's board area in screen pixels (min corner, max corner); the whole screen
    /// without a HUD.
    void AreaPixels(const GameManager& board, engine::Vector2& min, engine::Vector2& max) const;
};

}  // namespace game
