// tests/game/foundation/ScreenAndTextTest.cpp
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/text/TextMesh.h"
#include "game/foundation/FrameworkTools.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Checks how FrameworkTools turns screen points into world points and measures text. The camera
// tests run in a circle: a known world point is projected to the screen, its depth is dropped, and
// the conversion must find the same point again from the screen position and a depth reference.
// The text tests compare measured widths with each other, so they need no exact glyph sizes from
// the font.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

/// A perspective camera ten units behind the origin, looking along +z.
class ScreenToWorldTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::Camera* camera = nullptr;
    engine::Transform* piece = nullptr;

    void SetUp() override {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // Puts the plane z = 5 fifteen units in front of the camera and z = 0 ten units.
        camera->transform()->set_position({0, 0, -10});
        piece = engine::GameObject::Create("Piece")->transform();
        piece->set_position({2, -1, 5});
    }
    // Drops the depth in s.z, so that the conversion under test has to take it from its reference.
    Vector2 ScreenOf(const Vector3& world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(ScreenToWorldTest, PointsLandAtTheDepthAsked) {
    const Vector3 under(-3, 4, 5);  // at the piece's depth, elsewhere on the screen
    ExpectNear(FrameworkTools::ConvertScreenToWorld(ScreenOf(under), *piece, *camera), under,
               "transform depth");
    // The reference point gives the depth alone: its x and y of 7 must not show in the result,
    // which stays at -3, 4.
    ExpectNear(FrameworkTools::ConvertScreenToWorld(ScreenOf(under), Vector3(7, 7, 5), *camera), under,
               "world point depth");
    const Vector3 onOrigin(1.5f, -2, 0);
    ExpectNear(FrameworkTools::ConvertScreenToWorld(ScreenOf(onOrigin), *camera), onOrigin, "origin depth");

    engine::Input::FeedMousePosition(ScreenOf(under));
    ExpectNear(FrameworkTools::ConvertMouseToWorld(*piece, *camera), under, "pointer");
}

TEST(TextMetricsTest, LengthSumsAdvancesAtTheFontSize) {
    engine::Runtime rt;
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    text->fontSize = 2;
    const float a = FrameworkTools::CalculateLengthOfText("a", *text);
    const float w = FrameworkTools::CalculateLengthOfText("W", *text);
    // Stops here on a zero width, because the doubling check below would also hold for zeros.
    ASSERT_GT(a, 0);
    EXPECT_GT(w, a);
    EXPECT_FLOAT_EQ(FrameworkTools::CalculateLengthOfText("aWa", *text), 2 * a + w);
    EXPECT_EQ(FrameworkTools::CalculateLengthOfText("", *text), 0);
    // An accented letter is one glyph, not two replacement glyphs for its two bytes.
    EXPECT_LT(FrameworkTools::CalculateLengthOfText("\xC3\xA9", *text),
              FrameworkTools::CalculateLengthOfText("??", *text));
    // Twice the size gives twice the width measured at size 2, while the height is the font size
    // whatever the text.
    text->fontSize = 4;
    EXPECT_FLOAT_EQ(FrameworkTools::CalculateLengthOfText("a", *text), 2 * a);
    EXPECT_EQ(FrameworkTools::CalculateHeightOfText("anything", *text), 4);
}

}  // namespace
}  // namespace game
