// A canvas's additional shader channels: enabled ones reach the submitted vertices, the
// others stay zero.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderSystem.h"
#include "engine/ui/VertexHelper.h"

namespace engine::test {
namespace {

/// One triangle whose extra channels hold known values.
class ChannelGraphic : public Graphic {
protected:
    // Every vertex gets the same channel values, so checking one vertex is enough. Nearly all
    // components differ from each other, so a swapped or leaked channel shows up in the
    // comparison.
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        for (int i = 0; i < 3; ++i) {
            UIVertex v;
            v.position = {static_cast<float>(i * 10), static_cast<float>(i % 2 * 10), 0};
            v.uv1 = {1, 2, 3, 4};
            v.uv2 = {9, 10, 11, 12};
            v.uv3 = {13, 14, 15, 16};
            v.normal = {0.5f, 0, 0};
            v.tangent = {5, 6, 7, 8};
            vh.AddVert(v);
        }
        vh.AddTriangle(0, 1, 2);
    }
};

// A channel mask and what the submitted vertex must then hold; an empty initializer stands for
// zeros.
struct Case {
    int channels;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal;
    Vector4 tangent;
};

// The 3 and 4 stored in uv1 are not expected in any case: {1, 2, 3, 4} arrives as {1, 2, 0, 0}
// with the first channel alone, and as {1, 2, 9, 10} once all three are on.
TEST(ShaderChannelsTest, OnlyEnabledChannelsReachTheVertices) {
    const Case cases[] = {
        {ChannelsNone, {}, {}, {}, {}, {}},
        {ChannelTexCoord1, {1, 2, 0, 0}, {}, {}, {}, {}},
        {ChannelNormal | ChannelTangent, {}, {}, {}, {0.5f, 0, 0}, {5, 6, 7, 8}},
        // uv1's z and w carry the third coordinate's x and y.
        {ChannelTexCoord1 | ChannelTexCoord2 | ChannelTexCoord3, {1, 2, 9, 10}, {9, 10, 11, 12}, {13, 14, 15, 16}, {}, {}},
    };
    Screen::width = 100;
    Screen::height = 100;
    auto owned = std::make_unique<RecordingDevice>();
    // SetDevice takes ownership, so this raw pointer is good only until the device is replaced at
    // the end.
    RecordingDevice* device = owned.get();
    Graphics::SetDevice(std::move(owned));
    {
        // Scoped so that the runtime and its objects are gone before the device is removed.
        Runtime rt;
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        auto* child = GameObject::Create("Tri", go->transform());
        child->AddComponent<RectTransform>();
        auto* g = child->AddComponent<ChannelGraphic>();
        // Built once by hand: the loop changes only the canvas's mask, so each Draw must apply the
        // current mask to the same mesh.
        g->Rebuild();
        for (const Case& c : cases) {
            canvas->additionalShaderChannels = c.channels;
            UIRenderSystem::Get()->Draw();
            // Fatal, since the next line indexes into these vertices.
            ASSERT_EQ(device->lastVertices.size(), 3u) << c.channels;
            const Vertex& v = device->lastVertices[1];
            EXPECT_EQ(v.uv1, c.uv1) << c.channels;
            EXPECT_EQ(v.uv2, c.uv2) << c.channels;
            EXPECT_EQ(v.uv3, c.uv3) << c.channels;
            EXPECT_EQ(v.normal, c.normal) << c.channels;
            EXPECT_EQ(v.tangent, c.tangent) << c.channels;
        }
    }
    Graphics::SetDevice(nullptr);
}

}  // namespace
}  // namespace engine::test
