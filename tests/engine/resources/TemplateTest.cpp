#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine::test {
namespace {

class TemplateTest : public ContentTest {};

const char* kWindow = R"({
  "name": "UIGameWin",
  "components": [
    {"$type": "ResProbe", "label": "root", "speed": 2.5, "target": {"ref": "Bg/Btn_Play"},
     "buddy": {"ref": "Bg/Btn_Play"}, "notAField": true}
  ],
  "children": [
    {"name": "Bg", "children": [
      {"name": "Btn_Play", "components": [{"$type": "ResProbe", "label": "button"}]}
    ]}
  ]
})";

TEST_F(TemplateTest, EachInstanceIsAFreshTreeWithItsOwnReferences) {
    content.Write("UI/UIGameWin.json", kWindow);
    auto window = Resources::Load<Template>("UI/UIGameWin");
    ASSERT_TRUE(window);
    auto* canvas = GameObject::Create("Canvas");
    GameObject* a = window->Instantiate(canvas->transform());
    GameObject* b = window->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->parentObject(), canvas);
    EXPECT_EQ(b->parentObject(), nullptr);
    auto* probeA = a->GetComponent<ResProbe>();
    auto* probeB = b->GetComponent<ResProbe>();
    ASSERT_TRUE(probeA && probeB);
    EXPECT_FLOAT_EQ(probeA->speed, 2.5f);
    EXPECT_TRUE(probeA->awokeWithTarget) << "references are wired before Awake";
    ASSERT_TRUE(probeA->target && probeB->target);
    EXPECT_EQ(probeA->target->transform(), a->transform()->Find("Bg/Btn_Play"));
    EXPECT_EQ(probeB->target->transform(), b->transform()->Find("Bg/Btn_Play"));
    ASSERT_TRUE(probeA->buddy);
    EXPECT_EQ(probeA->buddy->label, "button");
}

TEST_F(TemplateTest, ContentErrorsNameTheFileAndJsonPath) {
    content.Write("Game/Bomb.json", R"({"name": "Bomb", "children": [
        {"name": "Fuse", "components": [{"$type": "ResProbe", "speed": "fast", "target": {"ref": "Nope"}}]},
        {"name": "Spark", "components": [{"$type": "NoSuchComponent"}]}]})");
    auto bomb = Resources::Load<Template>("Game/Bomb");
    ASSERT_TRUE(bomb);
    CapturingLogSink log;
    GameObject* root = bomb->Instantiate();
    ASSERT_NE(root, nullptr) << "field errors do not stop the build";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game/Bomb.json: $.children[0].components[0].speed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game/Bomb.json: $.children[1].components[0]"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchComponent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reference 'Nope'"));
    EXPECT_FLOAT_EQ(root->GetChildObject(0)->GetComponent<ResProbe>()->speed, 1)
        << "a wrong type keeps the default";
}

TEST_F(TemplateTest, ATemplateIsOneObjectNode) {
    content.Write("Game/List.json", R"([{"name": "A"}])");
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<Template>("Game/List"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game/List.json: $: a template is one object node"));
}

}  // namespace
}  // namespace engine::test
