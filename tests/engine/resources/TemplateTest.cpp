/*
 * Checks that JSON templates become object trees with their references wired. A template is loaded
 * once and can be instantiated many times, each time as a separate tree. Templates can embed other
 * templates: the embedding node renames and tunes its copy, and overrides reach objects deeper
 * inside. The central rule is that a reference is resolved from the root of the template that
 * wrote it, so nested copies do not mix. Faulty content is logged with its JSON path while the
 * rest of the tree is built.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine::test {
namespace {

class TemplateTest : public ContentTest {};

// "target" and "buddy" name the same path, but the first yields the object and the second its
// ResProbe: the type of the field decides what the path resolves to. "notAField" is there to show
// that an unknown member does not stop the build.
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

// Builds two trees from one template, one under a parent and one without. Each probe must point at
// the button of its own tree, never at the other's.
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

// Fuse has a value of the wrong type and an unresolvable reference, Spark an unknown component
// type. All are reported at instantiation, and none prevents a tree from being returned.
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
    // The component itself is kept even though two of its fields failed, so "speed" still has its
    // default 1.
    EXPECT_FLOAT_EQ(root->GetChildObject(0)->GetComponent<ResProbe>()->speed, 1)
        << "a wrong type keeps the default";
}

// An array is refused at load time, before anything is instantiated, even though its only element
// would be a valid node.
TEST_F(TemplateTest, ATemplateIsOneObjectNode) {
    content.Write("Game/List.json", R"([{"name": "A"}])");
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<Template>("Game/List"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game/List.json: $: a template is one object node"));
}

// A window embeds a counter widget twice: each copy is the widget's own tree with its own
// inner references, renamed and tuned by the embedding node, and the window's references
// reach into the copies.
TEST_F(TemplateTest, EmbeddedTemplatesKeepTheirOwnReferences) {
    // The widget refers to its child as "Text", a path that is only right when read from the
    // widget's own root.
    content.Write("UI/Widget/Counter.json", R"({"name": "Counter",
        "components": [{"$type": "ResProbe", "label": "counter", "target": {"ref": "Text"}}],
        "children": [{"name": "Text", "components": [{"$type": "ResProbe", "label": "text", "buddy": {"ref": ""}}]}]})");
    // The lobby's own reference goes through "Coins", the name given by the embedding node, and
    // not through the widget's name "Counter". Coins tunes a component of the copy; Energy instead
    // switches its copy off and adds a child, so the two copies must not affect each other.
    content.Write("UI/UILobby.json", R"({"name": "UILobby",
        "components": [{"$type": "ResProbe", "label": "lobby", "target": {"ref": "Top/Coins/Text"}}],
        "children": [{"name": "Top", "children": [
            {"template": "UI/Widget/Counter", "name": "Coins", "components": [{"$type": "ResProbe", "speed": 3}]},
            {"template": "UI/Widget/Counter", "name": "Energy", "active": false,
             "children": [{"name": "Extra"}]}]}]})");
    auto lobby = Resources::Load<Template>("UI/UILobby");
    ASSERT_TRUE(lobby);
    CapturingLogSink log;
    GameObject* root = lobby->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    GameObject* coins = ObjectTree::Resolve(root, "Top/Coins");
    GameObject* energy = ObjectTree::Resolve(root, "Top/Energy");
    ASSERT_TRUE(coins && energy);
    auto* coinProbe = coins->GetComponent<ResProbe>();
    // Components are matched by type: a second ResProbe on the embedding node changes the widget's
    // probe rather than adding another.
    EXPECT_EQ(coins->GetComponents<ResProbe>().size(), 1u) << "the node's component tunes the widget's own";
    EXPECT_FLOAT_EQ(coinProbe->speed, 3);
    EXPECT_EQ(coinProbe->label, "counter") << "fields the node does not name stay";
    EXPECT_EQ(coinProbe->target.get(), ObjectTree::Resolve(coins, "Text")) << "inner references stay inside the copy";
    // The text's reference leads back to the probe at the root of its own copy, not to the lobby's
    // probe at the top of the tree.
    EXPECT_EQ(ObjectTree::Resolve(coins, "Text")->GetComponent<ResProbe>()->buddy.get(), coinProbe);
    // Energy lists no components of its own, so its probe comes unchanged from the widget, yet has
    // to point at Energy's text and not at that of Coins.
    EXPECT_EQ(energy->GetComponent<ResProbe>()->target.get(), ObjectTree::Resolve(energy, "Text"));
    EXPECT_FALSE(energy->activeSelf());
    EXPECT_TRUE(ObjectTree::Resolve(energy, "Extra")) << "the node's children are added";
    EXPECT_EQ(root->GetComponent<ResProbe>()->target.get(), ObjectTree::Resolve(coins, "Text"))
        << "the window's references reach into an embedded copy";
}

// A widget that embeds a widget, embedded in a window: each level's references stay
// relative to its own root, however deep it sits.
TEST_F(TemplateTest, TemplatesEmbeddedInEmbeddedTemplatesKeepTheirOwnReferences) {
    // The innermost widget, used twice below, so "Ico" exists once in each copy and a search by
    // name alone could find the wrong one.
    content.Write("UI/Widget/Slot.json", R"({"name": "Slot",
        "components": [{"$type": "ResProbe", "label": "slot", "target": {"ref": "Ico"}}],
        "children": [{"name": "Ico"}]})");
    // This path starts at Row and goes into the second Slot, so the slots have to be built and
    // renamed before it can be resolved.
    content.Write("UI/Widget/Row.json", R"({"name": "Row",
        "components": [{"$type": "ResProbe", "label": "row", "target": {"ref": "Items/Second/Ico"}}],
        "children": [{"name": "Items", "children": [{"template": "UI/Widget/Slot", "name": "First"},
                                                     {"template": "UI/Widget/Slot", "name": "Second"}]}]})");
    // The spacer puts the row at child index 1, so the test also covers a copy that is not the
    // first child of its parent.
    content.Write("UI/UIList.json", R"({"name": "UIList", "children": [{"name": "Content", "children": [
        {"name": "Spacer"}, {"template": "UI/Widget/Row", "name": "Row"}]}]})");
    CapturingLogSink log;
    GameObject* root = Resources::Load<Template>("UI/UIList")->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The checks below resolve from the row, not from the window, which is how the widget files
    // wrote their paths.
    GameObject* row = ObjectTree::Resolve(root, "Content/Row");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetComponent<ResProbe>()->target.get(), ObjectTree::Resolve(row, "Items/Second/Ico"));
    for (const char* slot : {"Items/First", "Items/Second"})
        EXPECT_EQ(ObjectTree::Resolve(row, slot)->GetComponent<ResProbe>()->target.get(),
                  ObjectTree::Resolve(row, std::string(slot) + "/Ico"))
            << slot;
}

// A window embeds a panel and tunes objects deep inside it: the nested button gets a
// component wired to the window, a nested field points at the window's own object, and a
// path the panel lacks is reported without stopping the build.
TEST_F(TemplateTest, OverridesTuneObjectsInsideAnEmbeddedCopy) {
    // The button already has a label and a speed; the override below names neither, so both have
    // to survive it.
    content.Write("UI/Widget/Panel.json", R"({"name": "Panel",
        "components": [{"$type": "ResProbe", "label": "panel", "target": {"ref": "Reward/Btn_Claim"}}],
        "children": [{"name": "Reward", "children": [{"name": "Btn_Claim",
            "components": [{"$type": "ResProbe", "label": "claim", "speed": 2}]}]}]})");
    // Two starting points meet here: the override's key "Reward/Btn_Claim" is a path inside the
    // panel copy, while the reference "Owner" within it is read from the window's root.
    content.Write("UI/UIHome.json", R"({"name": "UIHome", "children": [
        {"name": "Owner", "components": [{"$type": "ResProbe", "label": "owner"}]},
        {"name": "Slot", "children": [{"template": "UI/Widget/Panel", "name": "City",
         "overrides": {"Reward/Btn_Claim": {"active": false, "children": [{"name": "Badge"}],
                           "components": [{"$type": "ResProbe", "buddy": {"ref": "Owner"}}]},
                       "Reward/Nothing": {"active": false}}}]}]})");
    CapturingLogSink log;
    GameObject* root = Resources::Load<Template>("UI/UIHome")->Instantiate();
    ASSERT_TRUE(root);
    // The copy is reached under its new name "City"; below that the panel's own names apply.
    GameObject* claim = ObjectTree::Resolve(root, "Slot/City/Reward/Btn_Claim");
    ASSERT_TRUE(claim);
    auto* probe = claim->GetComponent<ResProbe>();
    EXPECT_EQ(claim->GetComponents<ResProbe>().size(), 1u) << "the override tunes the nested component";
    EXPECT_EQ(probe->label, "claim");
    EXPECT_FLOAT_EQ(probe->speed, 2);
    // Owner exists only in the window, so resolving this reference from the panel's root would
    // find nothing.
    EXPECT_EQ(probe->buddy.get(), ObjectTree::Resolve(root, "Owner")->GetComponent<ResProbe>())
        << "an override's reference is the embedding tree's";
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_TRUE(ObjectTree::Resolve(claim, "Badge"));
    EXPECT_EQ(ObjectTree::Resolve(root, "Slot/City")->GetComponent<ResProbe>()->target.get(), claim)
        << "the copy's own references stay inside it";
    // The path that does not exist gives the only error; the valid override next to it is applied
    // as usual.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no object 'Reward/Nothing'"));
}

// Both templates load, since the embedding fails only when the tree is built. Each still returns a
// root object.
TEST_F(TemplateTest, EmbeddingAMissingOrSelfEmbeddingTemplateIsAnError) {
    // The template contains itself, so without a limit on the depth the build would never end.
    content.Write("UI/Loop.json", R"({"name": "Loop", "children": [{"template": "UI/Loop"}]})");
    // The faulty node comes first, so finding "After" shows that its later sibling is still built.
    content.Write("UI/Broken.json", R"({"name": "Broken", "children": [{"template": "UI/Nothing"}, {"name": "After"}]})");
    CapturingLogSink log;
    GameObject* loop = Resources::Load<Template>("UI/Loop")->Instantiate();
    ASSERT_TRUE(loop) << "the build stops at the depth limit, not the stack";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "deeper than"));
    GameObject* broken = Resources::Load<Template>("UI/Broken")->Instantiate();
    ASSERT_TRUE(broken);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Broken.json: $.children[0].template: template 'UI/Nothing'"));
    EXPECT_TRUE(ObjectTree::Resolve(broken, "After")) << "the rest of the tree is built";
}

}  // namespace
}  // namespace engine::test
