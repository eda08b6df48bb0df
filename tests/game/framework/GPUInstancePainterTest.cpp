/*
 * Checks instanced drawing through a recording device that keeps draw calls and uploaded byte
 * counts. A test creates painters over a mesh, hands them instance objects through Init and then
 * runs Frame, after which the device holds the figures of that one frame. Painters register with
 * the GPUInstance host, and without a host nothing is drawn. Device and host are reached through
 * statics, so setup and teardown follow a strict order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/framework/GPUInstance.h"
#include "game/framework/GPUInstance_Painter_Position_Color.h"
#include "game/framework/GPUInstance_Painter_Transform_Color.h"
#include "tests/game/framework/GpuInstanceDot.h"

namespace game {
namespace {

/// A runtime drawing into the recording device, with a camera, the GPUInstance and painters
/// over a quad.
struct GPUInstancePainterTest : ::testing::Test {
    // Not owned: Graphics holds the device, and this pointer is valid until SetDevice replaces it.
    engine::RecordingDevice* device = nullptr;
    std::unique_ptr<engine::Runtime> rt;
    GPUInstance* host = nullptr;

    GPUInstancePainterTest() {
        auto d = std::make_unique<engine::RecordingDevice>();
        device = d.get();
        engine::Graphics::SetDevice(std::move(d));
        rt = std::make_unique<engine::Runtime>();
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->transform()->set_position({0, 0, -10});
        host = engine::GameObject::Create("GPUInstance")->AddComponent<GPUInstance>();
    }
    ~GPUInstancePainterTest() override {
        // The runtime goes first, while the device its objects draw with still exists. Clearing
        // the static host last keeps the next test's host from being taken for a second one.
        rt.reset();
        engine::Graphics::SetDevice(nullptr);
        GPUInstance::I.reset();
    }
    // Resets the record before stepping, so draws and bytes never add up over frames.
    void Frame() {
        device->Reset();
        rt->Step(1.0f / 60, engine::Time::realtimeSinceStartup + 1.0 / 60);
    }
    template <class P>
    P* Painter(std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Quad()) {
        // The component is added to an active object, so it is already awake when mesh and
        // material are set. They have to be in place before Init, which derives the draw arguments
        // from the mesh.
        auto* p = engine::GameObject::Create("Painter")->AddComponent<P>();
        p->instanceMesh = std::move(mesh);
        p->instanceMaterial = engine::Material::Create("Instanced/Default");
        return p;
    }
};

TEST_F(GPUInstancePainterTest, ThousandInstancesAreOneDrawUploadingTheirPositionsAndColoursEachFrame) {
    auto* painter = Painter<GPUInstance_Painter_Position_Color>();
    EXPECT_EQ(host->painters.size(), 1u);
    Frame();
    EXPECT_TRUE(device->draws.empty());  // no instances given yet

    // Sized once up front, because objs keeps addresses of the elements and growing the vector
    // would move them.
    std::vector<testing::GpuInstanceDot> dots(1000);
    std::vector<IGPUInstance_Object*> objs;
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i].set_position({static_cast<float>(i % 40) * 0.1f, 0, 0});
        dots[i].set_color(engine::Color(1, 0, 0, 1));
        objs.push_back(&dots[i]);
    }
    painter->Init(objs);
    EXPECT_EQ(painter->instanceCount, 1000);
    // Changed after Init on purpose: the new position appears in painter->positions only if the
    // objects are read again when a frame is drawn.
    dots[7].set_position({1, 2, 3});
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        ASSERT_EQ(device->draws.size(), 1u);
        EXPECT_TRUE(device->draws[0].indirect);
        // Each frame uploads 1000 positions of three floats (12000 bytes), 1000 colours of four
        // floats (16000) and five 32-bit arguments (20), together 28020.
        EXPECT_EQ(device->uploadedBufferBytes, 1000u * 12 + 1000u * 16 + 20);
    }
    EXPECT_EQ(painter->positions[7], engine::Vector3(1, 2, 3));
    EXPECT_EQ(painter->args[0], 6u);  // the quad's index count
    EXPECT_EQ(painter->args[1], 1000u);
    EXPECT_EQ(painter->instanceMaterial->GetBuffer("positionBuffer"), painter->positionBuffer.get());
    EXPECT_EQ(painter->instanceMaterial->GetBuffer("colorBuffer"), painter->colorBuffer.get());
}

TEST_F(GPUInstancePainterTest, SubMeshIndexIsClampedAndTheNamedSubMeshIsDrawn) {
    auto mesh = engine::Mesh::Quad();
    mesh->SetTriangles({0, 1, 2}, 1);  // a second sub-mesh of one triangle
    auto* painter = Painter<GPUInstance_Painter_Transform_Color>(mesh);
    testing::GpuInstanceDot dot;
    IGPUInstance_Object* objs[] = {&dot};
    struct Case {
        int asked, used;
        std::uint32_t indices;
    };
    // With two sub-meshes the valid indices are 0 and 1, so 5 becomes 1 and -1 becomes 0. Sub-mesh
    // 0 has the quad's 6 indices and sub-mesh 1 the 3 added above.
    for (Case c : {Case{5, 1, 3}, Case{-1, 0, 6}, Case{1, 1, 3}}) {
        SCOPED_TRACE(c.asked);
        painter->subMeshIndex = c.asked;
        painter->Init(objs);
        EXPECT_EQ(painter->subMeshIndex, c.used);
        EXPECT_EQ(painter->args[0], c.indices);
        // The third argument is the sub-mesh's first index, without which the draw would start at
        // the beginning of the index data.
        EXPECT_EQ(painter->args[2], mesh->subMeshRange(c.used).first);
        Frame();
        ASSERT_EQ(device->draws.size(), 1u);
        EXPECT_EQ(device->draws[0].indexCount, c.indices);
    }
}

TEST_F(GPUInstancePainterTest, InitAgainReleasesTheEarlierBuffersAndWithoutAMeshTheArgumentsAreZero) {
    auto* painter = Painter<GPUInstance_Painter_Transform_Color>();
    testing::GpuInstanceDot dots[3];
    IGPUInstance_Object* three[] = {&dots[0], &dots[1], &dots[2]};
    painter->Init(three);
    // Weak pointers, so the test doesn't keep the buffers alive. They expire only once both the
    // painter and the material have let go.
    std::weak_ptr<engine::GraphicsBuffer> firstPositions = painter->positionBuffer;
    std::weak_ptr<engine::GraphicsBuffer> firstArgs = painter->argsBuffer;
    // Passes two of the three objects, so the count below shows that the buffers were made anew
    // for the smaller set.
    painter->Init(std::span(three, 2));
    EXPECT_TRUE(firstPositions.expired());
    EXPECT_TRUE(firstArgs.expired());
    EXPECT_EQ(painter->positionBuffer->count(), 2);
    EXPECT_EQ(painter->instanceMaterial->GetBuffer("rotationBuffer"), painter->rotateBuffer.get());

    painter->instanceMesh.reset();
    // Recomputes the arguments without a mesh. All five become zero, and the next frame issues no
    // draw.
    painter->Repaint();
    EXPECT_EQ(painter->args, (std::array<std::uint32_t, 5>{}));
    Frame();
    EXPECT_TRUE(device->draws.empty());

    // Taken before the destroy, as the painter's fields can't be read afterwards.
    std::weak_ptr<engine::GraphicsBuffer> lastColors = painter->colorBuffer;
    engine::Destroy(painter->gameObject());
    Frame();
    EXPECT_TRUE(lastColors.expired());  // the material let go of it too
    EXPECT_TRUE(host->painters.empty());
}

TEST_F(GPUInstancePainterTest, SecondHostStaysInertAndAPainterWithoutOneDrawsNothing) {
    auto* second = engine::GameObject::Create("Another")->AddComponent<GPUInstance>();
    EXPECT_EQ(GPUInstance::I.get(), host);
    auto* painter = Painter<GPUInstance_Painter_Position_Color>();
    testing::GpuInstanceDot dot;
    IGPUInstance_Object* objs[] = {&dot};
    painter->Init(objs);
    second->AddPainter(painter);  // even when handed one, it draws nothing
    Frame();
    // One draw, not two: the first host draws the painter, and the second adds nothing although it
    // was given the same one.
    EXPECT_EQ(device->draws.size(), 1u);

    engine::Destroy(host->gameObject());
    Frame();
    EXPECT_EQ(GPUInstance::I.get(), nullptr);
    // Opened only after the host is gone, so the warning found below comes from this point on.
    engine::CapturingLogSink log;
    auto* orphan = Painter<GPUInstance_Painter_Position_Color>();
    orphan->Init(objs);
    Frame();
    // Covers both painters: the one whose host was destroyed and the one created with no host at
    // all.
    EXPECT_TRUE(device->draws.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no GPUInstance"));
}

}  // namespace
}  // namespace game
