/*
 * Builds object trees from JSON, clones them, and checks fields, references and wake order. A
 * build creates the components and reads their fields, then resolves references written as paths,
 * and wakes active components last, so Awake finds its fields set. Errors are gathered in the read
 * context while the build carries on. A clone gets its own objects, and references inside the tree
 * are redirected to them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestComponents.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

class ObjectTreeTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Runtime rt;
};

// Reference paths start below the root and do not name it. "target" and "buddy" use the same path,
// but one field holds the object and the other its Probe, so the field's type decides what is
// found.
const char* kPanel = R"({
  "name": "Panel",
  "components": [
    {"$type": "Transform", "localPosition": {"x": 1, "y": 2, "z": 3}},
    {"$type": "Probe", "label": "root", "target": {"ref": "Bg/Btn_Play"}, "buddy": {"ref": "Bg/Btn_Play"},
     "unknownField": 42}
  ],
  "children": [
    {"name": "Bg", "children": [
      {"name": "Btn_Play", "active": false, "components": [{"$type": "Probe", "label": "button", "counter": 3}]}
    ]}
  ]
})";

TEST_F(ObjectTreeTest, BuildsTreeWiresReferencesThenWakes) {
    FieldReadContext ctx("UI/Panel");
    GameObject* root = ObjectTree::Build(nlohmann::json::parse(kPanel), nullptr, ctx);
    ASSERT_NE(root, nullptr);
    // The unknown field in the panel is not counted as an error.
    EXPECT_TRUE(ctx.Ok()) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "root");
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Btn_Play");
    ASSERT_TRUE(probe->buddy);
    EXPECT_EQ(probe->buddy->counter, 3);
    EXPECT_FALSE(probe->target->activeSelf());
    // The root has no parent, so its world position equals the local one from the JSON.
    EXPECT_FLOAT_EQ(root->transform()->position().y, 2);
    // Fields are set before Awake; the inactive button has not woken.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
}

TEST_F(ObjectTreeTest, ErrorsNameTheFileAndJsonPath) {
    CapturingLogSink log;
    auto tree = nlohmann::json::parse(R"({"name": "P", "components": [
        {"$type": "Probe", "counter": "three", "target": {"ref": "Missing"}},
        {"$type": "NoSuchType"}]})");
    FieldReadContext ctx("UI/Broken");
    GameObject* root = ObjectTree::Build(tree, nullptr, ctx);
    ASSERT_NE(root, nullptr) << "field errors do not stop the build";
    ASSERT_EQ(ctx.Errors().size(), 3u);
    EXPECT_NE(ctx.Errors()[0].find("UI/Broken: $.components[0].counter"), std::string::npos) << ctx.Errors()[0];
    EXPECT_NE(ctx.Errors()[1].find("NoSuchType"), std::string::npos);
    // The bad reference sits in the first component yet is reported last, because references are
    // resolved only after all components have been read.
    EXPECT_NE(ctx.Errors()[2].find("Missing"), std::string::npos);
    EXPECT_EQ(root->GetComponent<Probe>()->counter, 0) << "a wrong type keeps the default";
}

TEST_F(ObjectTreeTest, InstantiateClonesFieldsAndRemapsInnerReferences) {
    FieldReadContext ctx("UI/Panel");
    GameObject* original = ObjectTree::Build(nlohmann::json::parse(kPanel), nullptr, ctx);
    auto* outside = GameObject::Create("Outside");
    original->GetComponent<Probe>()->buddy.reset();
    // Points the reference at a component outside the tree, to contrast with "target", which stays
    // inside it.
    original->GetComponent<Probe>()->buddy = Ref<Probe>(outside->AddComponent<Probe>());

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->label, "root");
    ASSERT_TRUE(probe->target);
    // Had the path result been copied as a plain pointer, the clone would still drive the
    // original's button.
    EXPECT_NE(probe->target.get(), original->GetComponent<Probe>()->target.get()) << "inner refs point at the copy";
    EXPECT_TRUE(probe->target->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(probe->buddy.get(), outside->GetComponent<Probe>()) << "outer refs stay";
    EXPECT_FLOAT_EQ(copy->transform()->position().z, 3);
}

TEST_F(ObjectTreeTest, AComponentReferenceMayNameItsTypeAndKeepsItInACopy) {
    CapturingLogSink log;
    auto tree = nlohmann::json::parse(R"({"name": "P", "components": [
        {"$type": "Probe", "label": "typed", "any": {"ref": "Child", "type": "Probe"}},
        {"$type": "Probe", "label": "plain", "any": {"ref": "Child"}},
        {"$type": "Probe", "label": "wrong", "any": {"ref": "Child", "type": "NoSuchType"}}],
      "children": [{"name": "Child", "components": [{"$type": "Probe", "label": "child"}]}]})");
    FieldReadContext ctx("UI/Typed");
    GameObject* root = ObjectTree::Build(tree, nullptr, ctx);
    ASSERT_NE(root, nullptr);
    const auto& probes = root->components();
    // Index 0 is the transform, so the probes start at 1. Error paths count within the JSON array
    // instead, which makes the third probe index 3 here and components[2] in the message.
    auto any = [&](size_t i) { return dynamic_cast<Probe*>(probes[i].get())->any.get(); };
    GameObject* child = ObjectTree::Resolve(root, "Child");
    EXPECT_EQ(any(1), child->GetComponent<Probe>()) << "the named type";
    // Each object has a transform ahead of its added components, so the untyped reference finds
    // that and not the Probe.
    EXPECT_EQ(any(2), child->transform()) << "without a type: the first component";
    // An unknown type name leaves the reference null and does not fall back to the first
    // component.
    EXPECT_EQ(any(3), nullptr);
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_NE(ctx.Errors()[0].find("components[2].any"), std::string::npos) << ctx.Errors()[0];

    GameObject* copy = Instantiate(root);
    auto* copied = dynamic_cast<Probe*>(copy->components()[1].get());
    ASSERT_NE(copied, nullptr);
    // The clone must keep the named type along with the target; with the path alone it would end
    // up at the child's transform.
    EXPECT_EQ(copied->any.get(), ObjectTree::Resolve(copy, "Child")->GetComponent<Probe>());
}

}  // namespace
}  // namespace engine::test
