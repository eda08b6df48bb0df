/*
 * Sizes a level's ground plates and decorations from its rows and columns, then fits the camera so
 * that the board fills the HUD's area. ConfigEvn must run before ConfigScreen: it stores AreaW and
 * AreaH and sets the camera's projection, and the later steps read all three. Both projections
 * turn the area's share of the screen into the world size the whole screen has to show. An
 * orthographic camera then needs just its half height, while a perspective one is placed by
 * distance and corrected in passes against the projected board corners.
 */
#include "game/gameplay/LevelGroundConfig_Game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/FrameworkTools.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"

namespace game {

GP_REGISTER(LevelGroundConfig, "LevelGroundConfig", "LevelGroundConfig") {
    t.Field("camera", &LevelGroundConfig::camera);
}

GP_REGISTER(LevelGroundConfig_Game, "LevelGroundConfig_Game", "LevelGroundConfig_Game") {
    t.Field("EvnRoot", &LevelGroundConfig_Game::EvnRoot);
    t.Field("ParkingBg", &LevelGroundConfig_Game::ParkingBg);
    t.Field("ParkingGridBg", &LevelGroundConfig_Game::ParkingGridBg);
    t.Field("LeftTree", &LevelGroundConfig_Game::LeftTree);
    t.Field("RightTree", &LevelGroundConfig_Game::RightTree);
    t.Field("LeftCorner", &LevelGroundConfig_Game::LeftCorner);
    t.Field("RightCorner", &LevelGroundConfig_Game::RightCorner);
    t.Field("TopBg", &LevelGroundConfig_Game::TopBg);
    t.Field("CameraTrans", &LevelGroundConfig_Game::CameraTrans);
    t.Field("CameraLook", &LevelGroundConfig_Game::CameraLook);
}

// Solves Dot(point + direction * t - planePoint, planeNormal) = 0 for t. A point at height 10 with
// direction (0, -1, 0) and an upward normal through the origin gives along = -1, t = -10 / -1 = 10
// and lands at height 0. A negative t is valid too and carries the point backwards.
engine::Vector3 LevelGroundConfig::PointOnPlane(const engine::Vector3& point, const engine::Vector3& direction,
                                                const engine::Vector3& planeNormal,
                                                const engine::Vector3& planePoint) {
    const float along = engine::Vector3::Dot(direction, planeNormal);
    // A direction parallel to the plane has no single meeting point and would divide by nearly
    // zero, so the point comes back unmoved.
    if (std::fabs(along) < 1e-6f) return point;
    const float t = engine::Vector3::Dot(planePoint - point, planeNormal) / along;
    return point + direction * t;
}

void LevelGroundConfig_Game::ConfigEvn(GameManager& board) {
    const LevelJsonData* level = board.levelData.get();
    if (!level) return;
    // Columns run along x and rows along z, so 6 columns with a spacing of 1 make the board 6
    // wide.
    AreaW = board.Space.x * static_cast<float>(level->gridNumColumns);
    AreaH = board.Space.z * static_cast<float>(level->gridNumRows);
    if (camera) camera->orthographic = board.isOrthographic;
    if (auto* pose = CameraTrans.get()) pose->SetInterpolation(board.isOrthographic ? 0.0f : 1.0f);
    FitGround(board);
}

void LevelGroundConfig_Game::FitGround(GameManager& board) {
    const LevelJsonData* level = board.levelData.get();
    if (!level) return;
    if (auto* plate = ParkingBg.get()) {
        plate->width = AreaW + kPlateBorder;
        plate->height = AreaH + kPlateBorder;
        plate->Rebuild();
        const engine::Vector3 p = plate->transform()->position();
        const float w = plate->width, h = plate->height;
        // The offsets treat the plate's position as its centre and +z as its top edge: an AreaW of
        // 6 gives a plate 6.25 wide and puts the left tree 3.125 to the left.
        if (LeftTree) LeftTree->set_position(p + engine::Vector3{-w / 2, 0, h / 2});
        if (RightTree) RightTree->set_position(p + engine::Vector3{w / 2, 0, h / 2});
    }
    RoundedRectMesh* grid = ParkingGridBg.get();
    // The corners and the top piece hang on the grid plate's position, so without it they stay
    // where they are.
    if (!grid) return;
    grid->width = AreaW;
    grid->height = AreaH;
    grid->Rebuild();
    // The grid material draws one tile a half texture unit: one a cell.
    if (auto* renderer = grid->gameObject()->GetComponent<engine::Renderer>()) {
        engine::MaterialPropertyBlock block;
        // Fetching the block first keeps overrides already on the renderer when the block is
        // written back.
        renderer->GetPropertyBlock(block);
        // 6 columns give a scale of 3, which at two tiles a texture unit draws 6 tiles.
        block.SetTextureScale(engine::Material::MainTexId(), static_cast<float>(level->gridNumColumns) * 0.5f,
                              static_cast<float>(level->gridNumRows) * 0.5f);
        renderer->SetPropertyBlock(block);
    }
    const engine::Vector3 g = grid->transform()->position();
    const float w = grid->width, h = grid->height;
    if (LeftCorner) LeftCorner->set_position(g + engine::Vector3{-w / 2, 0, h / 2});
    if (RightCorner) RightCorner->set_position(g + engine::Vector3{w / 2, 0, h / 2});
    if (TopBg) TopBg->set_position(g + engine::Vector3{0, 0, h / 2});
}

engine::Vector2 LevelGroundConfig_Game::ScreenWorldSize(float w, float h, float areaWidth, float areaHeight,
                                                        float screenWidth, float screenHeight) {
    // An empty area or screen would divide by zero; the board's own size stands in for the view.
    if (areaWidth <= 0 || areaHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {w, h};
    // A board 6 units wide in an area 900 of 1080 pixels wide needs 6 / (900 / 1080) = 7.2 units
    // across the whole screen.
    return {w / (areaWidth / screenWidth), h / (areaHeight / screenHeight)};
}

float LevelGroundConfig_Game::OrthographicSize(float w, float h, float areaWidth, float areaHeight,
                                               float screenWidth, float screenHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return kMinOrthographicSize;
    const engine::Vector2 view = ScreenWorldSize(w, h, areaWidth, areaHeight, screenWidth, screenHeight);
    const float aspect = screenWidth / screenHeight;
    // The width is turned into a half height through the aspect, and the larger demand wins so
    // that both directions fit. A view of 7.2 x 9.6 on a 1080 x 1920 screen asks for 7.2 / 0.5625
    // / 2 = 6.4 and 4.8, so the size is 6.4.
    return std::max({view.x / aspect * 0.5f, view.y * 0.5f, kMinOrthographicSize});
}

void LevelGroundConfig_Game::AreaPixels(const GameManager& board, engine::Vector2& min, engine::Vector2& max) const {
    min = {0, 0};
    max = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    // On the HUD's screen-space canvas world units are pixels: the rectangle's size times the
    // canvas scale.
    if (const GameUIBase* hud = board.GameUI.get(); hud && hud->GameArea) {
        engine::Vector3 corners[4];
        hud->GameArea->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right, so these two span the rectangle.
        min = {corners[0].x, corners[0].y};
        max = {corners[2].x, corners[2].y};
    }
}

void LevelGroundConfig_Game::FitScreen(float w, float h, GameManager& board) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    const auto sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
    engine::Vector2 min, max;
    AreaPixels(board, min, max);
    const float areaW = max.x - min.x, areaH = max.y - min.y;
    // A perspective camera without a look point is not moved here, as there is nothing to measure
    // its distance from.
    if (cam->orthographic) {
        cam->orthographicSize = OrthographicSize(w, h, areaW, areaH, sw, sh);
    } else if (CameraLook) {
        const engine::Vector2 view = ScreenWorldSize(w, h, areaW, areaH, sw, sh);
        FixDistanceByTarget(view.x, view.y, *CameraLook);
    }
}

void LevelGroundConfig_Game::FixDistanceByTarget(float width, float height, const engine::Transform& target) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    const float aspect = engine::Screen::height > 0
                             ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                             : 1.0f;
    const float half = std::max({width * 0.5f / aspect, height * 0.5f, kMinHalfView});
    // A half height of 5 under a 60 degree field of view gives 5 / tan(30 degrees), about 8.66
    // units.
    const float d = half / std::tan(cam->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    engine::Transform* t = cam->transform();
    // The rotation stays as it is, so the target lands on the camera's view axis.
    t->set_position(target.position() - t->forward() * d);
}

engine::Vector3 LevelGroundConfig_Game::GetScreenPosOnPlane(const engine::Vector2& screen) const {
    const engine::Camera* cam = camera.get();
    if (!cam) return {};
    const engine::Vector3 p = FrameworkTools::ConvertScreenToWorld(screen, *transform(), *cam);
    return PointOnPlane(p, cam->transform()->forward(), transform()->up());
}

void LevelGroundConfig_Game::FitCameraPosition(GameManager& board) {
    engine::Camera* cam = camera.get();
    if (!cam || cam->orthographic) return;
    engine::Vector2 min, max;
    AreaPixels(board, min, max);
    const engine::Vector2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const engine::Vector3 root = board.GroundRoot ? board.GroundRoot->position() : engine::Vector3();
    engine::Transform* t = cam->transform();
    // The distance fit holds at the look point; a slanted board's near rows come closer and
    // grow past the area. Back off by the overshoot and centre again until the board fits.
    for (int pass = 0; pass < kFitPasses; ++pass) {
        float z = 0;
        // The mean z of the area's four corners on the ground plane stands for the row the area is
        // centred on.
        for (const auto& c : corners) z += GetScreenPosOnPlane(c).z;
        z /= 4;
        engine::Vector3 p = t->position();
        // Moving the camera by the gap brings that centre to the board's root, and the extra shift
        // towards -z makes the board appear higher. With the root at 0, a mean z of 1.5 and a row
        // spacing of 1, the camera moves by -1.5 - 0.4 = -1.9.
        p.z += root.z - z - kRowShift * board.Space.z;
        t->set_position(p);
        // Measured only after the slide, because the projected corners depend on the camera's new
        // position.
        const float overshoot = BoardOvershoot(*cam, root, min, max);
        if (overshoot <= 1.0f) break;
        // Scaling the depth of the look point by the overshoot shrinks the picture there by the
        // same factor: a depth of 10 and an overshoot of 1.1 back the camera off by 1. Without a
        // look point the depth is 0 and the camera does not back off.
        const float d = CameraLook ? engine::Vector3::Dot(CameraLook->position() - p, t->forward()) : 0.0f;
        t->set_position(p - t->forward() * (d * (overshoot - 1.0f)));
    }
}

float LevelGroundConfig_Game::BoardOvershoot(const engine::Camera& cam, const engine::Vector3& root,
                                             const engine::Vector2& min, const engine::Vector2& max) const {
    const engine::Vector2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const engine::Vector2 half{(max.x - min.x) / 2, (max.y - min.y) / 2};
    // An area without size cannot be measured against; 1 reads as a fit and ends the caller's
    // passes.
    if (half.x <= 0 || half.y <= 0) return 1;
    float worst = 0;
    for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f}) {
            const engine::Vector3 p = cam.WorldToScreenPoint(root + engine::Vector3{sx * AreaW, 0, sz * AreaH});
            // With the centre at 540 and a half width of 450, a corner projected to x = 1035 gives
            // 495 / 450 = 1.1, a tenth past the edge. The worst corner in either direction
            // decides.
            worst = std::max({worst, std::fabs(p.x - centre.x) / half.x, std::fabs(p.y - centre.y) / half.y});
        }
    return worst;
}

void LevelGroundConfig_Game::ConfigScreen(GameManager& board) {
    // The distance fit sets the whole camera position, so it has to come before the slide, which
    // would otherwise be lost.
    FitScreen(AreaW, AreaH, board);
    FitCameraPosition(board);
}

}  // namespace game
