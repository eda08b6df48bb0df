// tests/game/foundation/UiTextMetricsTest.cpp
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/FrameworkTools.h"

namespace game {
namespace {

// Measures strings against a UI text and a scene text of the same font size and expects equal
// lengths, then checks that length grows in step with character count and font size. The component
// supplies font and size, while the string comes from the argument.
TEST(UiTextMetricsTest, MeasuresTheMessageInTheTextsFontAndSize) {
    engine::Runtime rt;
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* mesh = engine::GameObject::Create("Sign")->AddComponent<engine::TextMesh>();
    text->set_fontSize(20);
    mesh->fontSize = 20;
    text->set_text("something else entirely");

    for (const char* message : {"a", "Level 12", "\xC3\xA9t\xC3\xA9", ""}) {
        EXPECT_FLOAT_EQ(FrameworkTools::CalculateLengthOfText(message, *text),
                        FrameworkTools::CalculateLengthOfText(message, *mesh))
            << "the same rule as the scene text, on the same default font: " << message;
    }
    const float a = FrameworkTools::CalculateLengthOfText("a", *text);
    // A zero length would let the tripling and doubling checks below pass with nothing measured.
    ASSERT_GT(a, 0);
    EXPECT_FLOAT_EQ(FrameworkTools::CalculateLengthOfText("aaa", *text), 3 * a)
        << "not the text's own content";
    text->set_fontSize(40);
    EXPECT_FLOAT_EQ(FrameworkTools::CalculateLengthOfText("a", *text), 2 * a);
    // The second line adds nothing: two lines at size 40 still measure 40.
    EXPECT_EQ(FrameworkTools::CalculateHeightOfText("two\nlines", *text), 40);
    text->set_fontSize(0);
    EXPECT_EQ(FrameworkTools::CalculateLengthOfText("a", *text), 0);
}

}  // namespace
}  // namespace game
