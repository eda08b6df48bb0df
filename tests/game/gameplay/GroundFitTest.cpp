// The board's ground: plates sized to the grid, decorations at their corners, the camera
// fitted into the HUD's board area from above and at a slant, the rounded plate mesh, and
// the look switches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/EvnMaterials.h"
#include "game/gameplay/RoundedRectMesh.h"
#include "game/gameplay/SkinMaterial.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

// Falls back to a tiling of 1 x 1 with no offset when the renderer's block has no entry for the
// main texture, so a plate that was never tiled fails a comparison instead of crashing the test.
engine::Vector4 TextureST(const engine::Renderer& r) {
    const auto* e = r.propertyBlock().Find(engine::Material::MainTexId());
    return e ? e->textureST : engine::Vector4{1, 1, 0, 0};
}

/// A board with the scene's ground: both rounded plates, the five decorations, the camera
/// poses of the shipped scene, and a HUD canvas whose board area leaves a margin around it.
class GroundFitTest : public BoardFixture {
protected:
    // The screen size is set before the base set-up, so whatever reads it there already sees 540 x
    // 960. The ground and the HUD area must both be wired before a test calls Layout, since that
    // is where the fit is exercised.
    void SetUp() override {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        BoardFixture::SetUp();
        auto* groundObj = engine::GameObject::Create("GroundLook");
        ground = groundObj->AddComponent<LevelGroundConfig_Game>();
        ground->camera = cam;
        ground->ParkingBg = Plate("ParkingBg", groundObj);
        ground->ParkingGridBg = Plate("ParkingGridBg", groundObj);
        // Walks the addresses of the config's own pointers, so the write through slot fills the
        // fields themselves and not copies of them.
        for (auto* slot : {&ground->LeftTree, &ground->RightTree, &ground->LeftCorner, &ground->RightCorner,
                           &ground->TopBg})
            *slot = engine::GameObject::Create("Deco", groundObj->transform())->transform();
        ground->CameraLook = engine::GameObject::Create("Look", groundObj->transform())->transform();
        // The three lists run in parallel: entry 0 looks straight down (90 degrees about x), entry
        // 1 is the slanted view at 60 degrees. Swapping them would break the orthographic test,
        // which expects a forward y of -1.
        auto* pose = cam->gameObject()->AddComponent<VxLerpTransform>();
        pose->type = VxLerpTransformType::TransAll;
        pose->moveData = {{0, 20, 0}, {0, 14, -8.08f}};
        pose->scaleData = {engine::Vector3::One(), engine::Vector3::One()};
        pose->rotationData = {engine::Quaternion::Euler(90, 0, 0), engine::Quaternion::Euler(60, 0, 0)};
        ground->CameraTrans = pose;
        board->GroundGame = ground;

        auto* canvas = engine::GameObject::Create("HUDCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        auto* area = engine::GameObject::Create("GameArea", canvas->transform())->AddComponent<engine::RectTransform>();
        // With the anchors on the parent's corners, the size delta is relative to the parent: the
        // area comes out 220 narrower and 720 shorter than the canvas.
        area->set_anchorMin({0, 0});
        area->set_anchorMax({1, 1});
        area->set_sizeDelta({-220, -720});
        hud->GameArea = area;
        FillPools(2);
        Frame();
    }
    // The filter and renderer go on before the plate component, so they exist by the time it is
    // created. Tests later reach the built mesh through its meshFilter and the tiling through the
    // renderer.
    RoundedRectMesh* Plate(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        return go->AddComponent<RoundedRectMesh>();
    }
    // Sets the projection flag before building, so the new level is laid out with it, and removes
    // the old level first, which lets one test lay out several boards in turn. Layout(3, 4, true)
    // builds from three strings of "....".
    void Layout(int rows, int columns, bool orthographic) {
        board->isOrthographic = orthographic;
        board->RemoveLevel();
        Build(Level(std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'))));
    }
    /// Every cell's centre and every outer corner of the grid on screen, inside the area.
    void ExpectGridInsideArea(int rows, int columns) {
        // Corner 0 is the bottom left and corner 2 the top right, so these two bound the area. The
        // comparison takes the canvas's world units as screen pixels.
        engine::Vector3 corners[4];
        hud->GameArea->GetWorldCorners(corners);
        // Half a cell in x and z leads from a cell's centre to its four corners. The corners are
        // what is projected; the centre lies between them.
        const float hx = board->Space.x / 2, hz = board->Space.z / 2;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                for (float dx : {-hx, hx})
                    for (float dz : {-hz, hz}) {
                        const engine::Vector3 p =
                            cam->WorldToScreenPoint(board->CalcPosWorld({r, c}) + engine::Vector3{dx, 0, dz});
                        // Half a pixel of slack absorbs rounding where the fit puts the grid right
                        // on the area's edge.
                        EXPECT_TRUE(p.x >= corners[0].x - 0.5f && p.x <= corners[2].x + 0.5f &&
                                    p.y >= corners[0].y - 0.5f && p.y <= corners[2].y + 0.5f)
                            << "cell " << r << "," << c << " corner at " << p.x << "," << p.y << " outside "
                            << corners[0].x << "," << corners[0].y << " .. " << corners[2].x << "," << corners[2].y;
                    }
    }

    LevelGroundConfig_Game* ground = nullptr;
};

// Width follows the columns and height the rows, at one unit a cell: 3 rows of 4 give an area 4
// wide and 3 high. The outer plate adds 0.25 to both sizes, the inner one matches the grid.
TEST_F(GroundFitTest, PlatesTextureAndDecorationsFollowTheGrid) {
    Layout(3, 4, true);
    EXPECT_FLOAT_EQ(ground->AreaW, 4);
    EXPECT_FLOAT_EQ(ground->AreaH, 3);
    EXPECT_FLOAT_EQ(ground->ParkingBg->width, 4.25f);
    EXPECT_FLOAT_EQ(ground->ParkingBg->height, 3.25f);
    EXPECT_FLOAT_EQ(ground->ParkingGridBg->width, 4);
    const auto* renderer = ground->ParkingGridBg->gameObject()->GetComponent<engine::Renderer>();
    // One repeat of the texture covers two cells, so the tiling is 4 / 2 = 2 by 3 / 2 = 1.5.
    const engine::Vector4 st = TextureST(*renderer);
    EXPECT_FLOAT_EQ(st.x, 2);
    EXPECT_FLOAT_EQ(st.y, 1.5f);
    // The plate's mesh spans the board: its bounds are the plate's size.
    const auto& bounds = ground->ParkingBg->meshFilter->sharedMesh->bounds();
    EXPECT_NEAR(bounds.size().x, 4.25f, 1e-4f);
    EXPECT_NEAR(bounds.size().z, 3.25f, 1e-4f);
    // The trees stand on the outer plate's edges, 4.25 / 2 = 2.125 and 3.25 / 2 = 1.625 from the
    // middle. The corners and the top piece use the inner grid instead, at 4 / 2 = 2 and 3 / 2 =
    // 1.5.
    EXPECT_NEAR(ground->LeftTree->position().x, -2.125f, 1e-5f);
    EXPECT_NEAR(ground->RightTree->position().z, 1.625f, 1e-5f);
    EXPECT_NEAR(ground->LeftCorner->position().x, -2, 1e-5f);
    EXPECT_NEAR(ground->RightCorner->position().x, 2, 1e-5f);
    EXPECT_NEAR(ground->TopBg->position().z, 1.5f, 1e-5f);
    EXPECT_NEAR(ground->TopBg->position().x, 0, 1e-5f);
}

// A 2 x 2 board would fit in a smaller view, so the size must land exactly on the lower limit.
TEST_F(GroundFitTest, OrthographicFitNeverShowsLessThanTheSmallestView) {
    Layout(2, 2, true);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, LevelGroundConfig_Game::kMinOrthographicSize);
    // The pose is the one from straight above.
    EXPECT_NEAR(cam->transform()->forward().y, -1, 1e-4f);
}

TEST_F(GroundFitTest, ALargeGridFitsTheAreaFromAboveAndAtASlant) {
    // Half the height seen at distance d is d * tan(30 degrees), about 0.577 d. Solved for d, this
    // is the distance at which kMinHalfView just fills half the view.
    const float minDistance = LevelGroundConfig_Game::kMinHalfView / std::tan(30 * engine::Mathf::Deg2Rad);
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Layout(10, 10, orthographic);
        EXPECT_EQ(cam->orthographic, orthographic);
        ExpectGridInsideArea(10, 10);
        if (!orthographic) {
            // The dot product with the forward vector measures depth along the view axis, so a
            // camera shifted sideways from its target still gives the same value.
            const float d = engine::Vector3::Dot(ground->CameraLook->position() - cam->transform()->position(),
                                                 cam->transform()->forward());
            EXPECT_GE(d, minDistance - 1e-3f);
        }
    }
    // A small board at a slant is held at the smallest distance, never closer.
    Layout(2, 2, false);
    ExpectGridInsideArea(2, 2);
    // Runs the distance step by itself for the small board. It aims at CameraLook, the same point
    // the depth below is measured to.
    ground->FixDistanceByTarget(2, 2, *ground->CameraLook);
    const float d = engine::Vector3::Dot(ground->CameraLook->position() - cam->transform()->position(),
                                         cam->transform()->forward());
    EXPECT_NEAR(d, minDistance, 1e-3f);
}

TEST(RoundedRectMeshTest, RoundedCornersSharpCornersAndKeptValues) {
    // There is no fixture here, so the test keeps its own runtime alive for the objects it
    // creates.
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("Plate");
    go->AddComponent<engine::MeshFilter>();
    auto* plate = go->AddComponent<RoundedRectMesh>();
    plate->Rebuild();
    const engine::Mesh* mesh = plate->meshFilter->sharedMesh.get();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), 37u);  // the centre and 9 on each arc
    // The triangles fan out from the centre: 4 arcs of 9 vertices make a rim of 36, and each rim
    // edge gives one triangle of 3 indices.
    EXPECT_EQ(mesh->triangles().size(), 36u * 3);
    // Both pairs start at the wrong ends, so they reach 0 and 1 only if some vertex really has
    // those values.
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const auto& uv : mesh->uv) {
        minU = std::min(minU, uv.x), maxU = std::max(maxU, uv.x);
        minV = std::min(minV, uv.y), maxV = std::max(maxV, uv.y);
    }
    EXPECT_FLOAT_EQ(minU, 0);
    EXPECT_FLOAT_EQ(maxU, 1);
    EXPECT_FLOAT_EQ(minV, 0);
    EXPECT_FLOAT_EQ(maxV, 1);
    // Every triangle is wound as the content's flat plate ("Game/Mesh/Plate"), which faces up.
    const auto tris = mesh->triangles();
    // In an upward-facing triangle the cross product of two edges has a positive y. The strict
    // comparison also rejects triangles of no area.
    for (size_t i = 0; i < tris.size(); i += 3) {
        const auto& a = mesh->vertices[tris[i]];
        const auto& b = mesh->vertices[tris[i + 1]];
        const auto& c = mesh->vertices[tris[i + 2]];
        EXPECT_GT(engine::Vector3::Cross(b - a, c - a).y, 0) << "triangle " << i / 3;
    }

    // One sharp corner: a single vertex at the rectangle's corner; negatives keep the values.
    plate->Rebuild(2, 1, -1, 0, -1, -5, -1);
    // Fetched again because a rebuild may replace the shared mesh, and the old raw pointer would
    // then dangle.
    mesh = plate->meshFilter->sharedMesh.get();
    EXPECT_EQ(mesh->vertices.size(), 1u + 1 + 3 * 9);
    // Three arcs of 8 segments give 24 triangles and the 4 straight sides give 4 more: 28, one for
    // each rim vertex.
    EXPECT_EQ(mesh->triangles().size(), (3u * 8 + 4) * 3);
    // Zero and negative differ: 0 makes a corner sharp, a negative argument leaves the stored 8
    // segments and 0.3 radius alone.
    EXPECT_EQ(plate->cornerSegments, 8);
    EXPECT_FLOAT_EQ(plate->BottomLeftRadius, 0.3f);
    bool sharp = false;
    // A 2 x 1 plate centred on the origin has its top-left corner at x = -2 / 2 and z = 1 / 2.
    for (const auto& v : mesh->vertices) sharp = sharp || (std::fabs(v.x + 1) < 1e-6f && std::fabs(v.z - 0.5f) < 1e-6f);
    EXPECT_TRUE(sharp) << "the top-left corner is one vertex at (-1, 0.5)";
}

TEST_F(GroundFitTest, LookGroupsClampTheirIdAndTileTheLastBackground) {
    Layout(3, 4, true);
    auto* evn = engine::GameObject::Create("Looks")->AddComponent<EvnMaterials>();
    evn->manager = board;
    auto* bgA = engine::GameObject::Create("BgA")->AddComponent<engine::MeshRenderer>();
    auto* bgB = engine::GameObject::Create("BgB")->AddComponent<engine::MeshRenderer>();
    auto first = std::make_shared<engine::Material>(nullptr), second = std::make_shared<engine::Material>(nullptr);
    evn->Groups.resize(2);
    evn->Groups[0].Ground.material = first;
    // bgA is listed in both groups, so its material tells which group was applied last; bgB
    // belongs to the second group alone.
    evn->Groups[0].Ground.RefRenderers = {bgA};
    evn->Groups[1].Ground.material = second;
    evn->Groups[1].Ground.RefRenderers = {bgA};
    evn->Groups[1].GameBg2.material = second;
    evn->Groups[1].GameBg2.RefRenderers = {bgB};
    evn->Groups[1].Block.TextColor = engine::Color(1, 0, 0, 1);
    evn->Change(7);  // past the end: the last group
    EXPECT_EQ(bgA->sharedMaterial(), second);
    EXPECT_EQ(bgB->sharedMaterial(), second);
    // The background takes the grid's own tiling, half of 4 columns by half of 3 rows.
    const engine::Vector4 st = TextureST(*bgB);
    EXPECT_FLOAT_EQ(st.x, 2);
    EXPECT_FLOAT_EQ(st.y, 1.5f);
    for (const auto& label : board->Blocks)
        if (label && label->text) {
            EXPECT_EQ(label->text->color, engine::Color(1, 0, 0, 1));
        }
    // A negative id falls back to group 0, which puts the first material back on bgA.
    evn->Change(-3);
    EXPECT_EQ(bgA->sharedMaterial(), first);
}

}  // namespace
}  // namespace game::testing
