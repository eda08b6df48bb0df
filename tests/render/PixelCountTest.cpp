// The recording device's fill count: the pixels each draw covers on its target.
#include <gtest/gtest.h>

#include "engine/render/RecordingDevice.h"

namespace engine::test {
namespace {

// One quad and the share of the viewport it should fill. The share can exceed 1, because
// overlapping instances each count.
struct CoverCase {
    const char* name;
    float x0, x1;     ///< the quad's clip-space x range (y spans -1..1)
    bool clockwise;   ///< on screen, as front faces wind
    CullMode cull;
    int instances;
    double expected;  ///< as a fraction of the viewport
};

TEST(PixelCountTest, ADrawCountsThePixelsItCoversOnItsViewport) {
    const CoverCase cases[] = {
        {"full screen", -1, 1, true, CullMode::Back, 1, 1.0},
        {"half off screen", 0, 2, true, CullMode::Back, 1, 0.5},
        {"wholly off screen", 1.5f, 3, true, CullMode::Off, 1, 0.0},
        {"a back face culled", -1, 1, false, CullMode::Back, 1, 0.0},
        {"a back face drawn both sides", -1, 1, false, CullMode::Off, 1, 1.0},
        {"a front face culled", -1, 1, true, CullMode::Front, 1, 0.0},
        {"three instances", -1, 1, true, CullMode::Back, 3, 3.0},
    };
    for (const CoverCase& c : cases) {
        // The count adds up over draws, so each case gets its own device and starts from zero.
        RecordingDevice device;
        device.countPixels = true;
        device.SetTarget(0, 0, 0, 200, 100);
        const MeshId mesh = device.CreateMesh();
        Vertex v[4];
        // The corners go bottom left, top left, top right, bottom right, which is clockwise with y
        // pointing up. The second index list swaps the last two corners of each triangle to turn
        // the winding round.
        v[0].position = {c.x0, -1, 0}, v[1].position = {c.x0, 1, 0}, v[2].position = {c.x1, 1, 0},
        v[3].position = {c.x1, -1, 0};
        const std::uint32_t cw[6] = {0, 1, 2, 0, 2, 3}, ccw[6] = {0, 2, 1, 0, 3, 2};
        device.UpdateMesh(mesh, v, 4, c.clockwise ? cw : ccw, 6, false);
        DrawCommand draw;
        draw.mesh = mesh;
        draw.indexCount = 6;
        draw.state.cull = c.cull;
        draw.instanceCount = c.instances;
        device.Draw(draw);
        // The viewport has 20,000 pixels. The quad from x 0 to 2 is clipped at 1 and covers half
        // of them, 10,000; three full-screen instances give 60,000.
        EXPECT_NEAR(device.pixelsShaded, c.expected * 200 * 100, 1e-3) << c.name;
    }
}

TEST(PixelCountTest, GeometryBehindTheCameraOrPastTheFarPlaneCoversNothing) {
    RecordingDevice device;
    device.countPixels = true;
    device.SetTarget(0, 0, 0, 64, 64);
    const MeshId mesh = device.CreateMesh();
    Vertex v[3];
    v[0].position = {-1, -1, 0}, v[1].position = {-1, 1, 0}, v[2].position = {1, 1, 0};
    const std::uint32_t tri[3] = {0, 1, 2};
    device.UpdateMesh(mesh, v, 3, tri, 3, false);
    DrawCommand draw;
    draw.mesh = mesh;
    draw.indexCount = 3;
    draw.objectToWorld = Matrix4x4::Translate({0, 0, 5});  // z beyond w = 1
    device.Draw(draw);
    // The next draw adds to the same counter, so its expected value holds only if this one added
    // nothing.
    EXPECT_EQ(device.pixelsShaded, 0);
    draw.objectToWorld = Matrix4x4::Identity();
    device.Draw(draw);
    // The triangle is half of the square viewport: 64 * 64 / 2 = 2,048 pixels.
    EXPECT_NEAR(device.pixelsShaded, 64 * 64 / 2.0, 1e-3);
}

TEST(PixelCountTest, InstancesFromBuffersAreLeftOutAndSaidSo) {
    RecordingDevice device;
    device.countPixels = true;
    device.SetTarget(0, 0, 0, 64, 64);
    const MeshId mesh = device.CreateMesh();
    Vertex v[3];
    v[0].position = {-1, -1, 0}, v[1].position = {-1, 1, 0}, v[2].position = {1, 1, 0};
    const std::uint32_t tri[3] = {0, 1, 2};
    device.UpdateMesh(mesh, v, 3, tri, 3, false);
    // With instances or arguments held in buffers, the draw command itself does not say how many
    // instances there are.
    const InstanceBuffers buffers{device.CreateBuffer()};
    DrawCommand draw;
    draw.mesh = mesh;
    draw.indexCount = 3;
    draw.instances = &buffers;
    device.Draw(draw);
    // Cleared so that the second draw tests the indirect arguments alone.
    draw.instances = nullptr;
    draw.indirectArgs = device.CreateBuffer();
    device.Draw(draw);
    EXPECT_EQ(device.pixelsShaded, 0);
    // Both draws are reported as uncounted, so a total of 0 can be told from a draw that covered
    // nothing.
    EXPECT_EQ(device.uncountedDraws, 2);
    draw.indirectArgs = 0;
    device.Draw(draw);
    EXPECT_NEAR(device.pixelsShaded, 64 * 64 / 2.0, 1e-3);
    // Uncounted draws are recorded too, which puts the counted one at index 2. The assertion stops
    // the test before that index could run past the end.
    ASSERT_EQ(device.draws.size(), 3u);
    EXPECT_NEAR(device.draws[2].pixels, 64 * 64 / 2.0, 1e-3);
}

}  // namespace
}  // namespace engine::test
