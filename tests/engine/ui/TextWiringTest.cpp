// Controls that show their text through Text components, and Text's font read from content.
#include "UiTestSupport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/text/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::uitest {
namespace {

// Builds object trees from JSON templates and checks that input fields and dropdowns keep their
// Text components in step with their values, and that fonts and sprites named in a template
// resolve to loaded assets. Build reads the JSON, attaches the tree to the canvas and settles the
// UI; TextAt then finds labels by path. Setters are checked at once, whereas scripted input needs
// Run to step the frames that deliver it. TextFontTest adds the shipped content and its loaders to
// the same helpers.
class TextWiringTest : public UiTest {
protected:
    GameObject* Build(const char* json) {
        // The path only labels error messages; no such file is read.
        FieldReadContext ctx("UI/Test.json");
        GameObject* go = ObjectTree::Build(nlohmann::json::parse(json), canvas->transform(), ctx);
        // Not fatal: the tree is returned even after a read error, and callers assert on the
        // pointer themselves.
        EXPECT_TRUE(ctx.Ok()) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
        Settle();
        return go;
    }
    // Takes a slash-separated path below root and gives null both when nothing is found there and
    // when the object has no Text.
    Text* TextAt(GameObject* root, const char* path) {
        GameObject* go = ObjectTree::Resolve(root, path);
        return go ? go->GetComponent<Text>() : nullptr;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
};

TEST_F(TextWiringTest, InputFieldShowsItsTextAndThePlaceholderOnlyWhileEmpty) {
    GameObject* root = Build(R"({"name": "Name", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [100, 100], "sizeDelta": [400, 60]},
        {"$type": "Image"},
        {"$type": "InputField", "text": "Ann", "textComponent": {"ref": "Text"},
         "placeholder": {"ref": "Placeholder"}}],
      "children": [
        {"name": "Text", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
        {"name": "Placeholder", "components": [{"$type": "RectTransform"},
                                               {"$type": "Text", "text": "Your name"}]}]})");
    ASSERT_TRUE(root);
    auto* field = root->GetComponent<InputField>();
    Text* label = TextAt(root, "Text");
    Text* hint = TextAt(root, "Placeholder");
    ASSERT_TRUE(field && label && hint);
    EXPECT_EQ(label->text(), "Ann") << "the template's text shows from the start";
    // The hint is hidden through its component's enabled flag; its object stays in the tree.
    EXPECT_FALSE(hint->enabled());

    field->set_text("");
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(hint->text(), "Your name") << "the hint keeps its own text";

    // Typed text, edits and Escape all reach the label.
    ScriptedInput::Get().Tap({200, 130});
    // The tap at (200, 130) falls inside the field, which spans 100..500 by 100..160.
    Run(3);
    // Fatal, because the typing below needs the focus.
    ASSERT_TRUE(field->isFocused());
    ScriptedInput::Get().Type("Bo");
    Run(2);
    EXPECT_EQ(label->text(), "Bo");
    EXPECT_FALSE(hint->enabled());
    ScriptedInput::Get().KeyPress(KeyCode::Backspace);
    Run(3);
    EXPECT_EQ(label->text(), "B");
    ScriptedInput::Get().KeyPress(KeyCode::Escape);
    Run(3);
    // The edit began after set_text(""), so Escape returns to the empty text and not to the
    // template's "Ann".
    EXPECT_EQ(label->text(), "") << "Escape gives back the text the edit began with";
    EXPECT_TRUE(hint->enabled());

    // A destroyed label is a null reference, never a dangling one.
    Destroy(label->gameObject());
    // Gives the destruction a frame to complete before the field next tries to update its label.
    Run(1);
    field->set_text("Cy");
    EXPECT_EQ(field->text(), "Cy");
}

TEST_F(TextWiringTest, DropdownCaptionAndItemLabelsFromTheTemplate) {
    GameObject* root = Build(R"({"name": "Level", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [100, 1000], "sizeDelta": [400, 60]},
        {"$type": "Image"},
        {"$type": "Dropdown", "value": 1, "itemHeight": 50,
         "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}],
         "captionText": {"ref": "Label"}, "itemTemplate": {"ref": "Template"},
         "itemText": {"ref": "Template/Bg/Item Label"}}],
      "children": [
        {"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
        {"name": "Template", "active": false,
         "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Toggle"}],
         "children": [
           {"name": "Check", "components": [{"$type": "RectTransform"}, {"$type": "Text", "text": "*"}]},
           {"name": "Bg", "components": [{"$type": "RectTransform"}], "children": [
             {"name": "Item Label", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]}]}]}]})");
    ASSERT_TRUE(root);
    auto* d = root->GetComponent<Dropdown>();
    Text* caption = TextAt(root, "Label");
    ASSERT_TRUE(d && caption);
    EXPECT_EQ(caption->text(), "Normal") << "the template's value shows from the start";

    d->Show();
    ASSERT_EQ(d->items().size(), 3u);
    const char* names[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        GameObject* item = d->items()[static_cast<size_t>(i)]->gameObject();
        // The template's itemText reference points into the template, so each row must map it to
        // the matching label in its own copy.
        EXPECT_EQ(TextAt(item, "Bg/Item Label")->text(), names[i]);
        // Check comes before Bg in the tree, so code that simply took the first Text of a row
        // would overwrite this mark instead.
        EXPECT_EQ(TextAt(item, "Check")->text(), "*") << "only the item label changes";
    }
    EXPECT_EQ(TextAt(root, "Template/Bg/Item Label")->text(), "") << "the template stays as it was";

    // Switching a row's toggle on selects the option with the same index, here 2.
    d->items()[2]->set_isOn(true);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text(), "Hard");
    d->AddOptions({"Expert"});
    // Index 3 exists only because "Expert" was appended just before.
    d->set_value(3);
    EXPECT_EQ(caption->text(), "Expert");
    d->ClearOptions();
    EXPECT_EQ(caption->text(), "") << "no options, no caption";
}

// No item template is set here, so the dropdown has to supply rows with a Text of its own making,
// found somewhere beneath each row.
TEST_F(TextWiringTest, DropdownPlainRowsShowTheirOptionText) {
    auto* r = Rect("Dropdown", nullptr, {0, 0}, {0, 0}, {100, 1000}, {400, 60}, {0, 0});
    r->gameObject()->AddComponent<Image>();
    auto* d = r->gameObject()->AddComponent<Dropdown>();
    d->AddOptions({"Sound", "Music"});
    d->Show();
    ASSERT_EQ(d->items().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Text* label = d->items()[static_cast<size_t>(i)]->gameObject()->GetComponentInChildren<Text>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), d->options[static_cast<size_t>(i)].text);
    }
}

/// The shipped content, with the render loaders; the previous root comes back afterwards.
class TextFontTest : public TextWiringTest {
protected:
    // The old root is saved in the initializer list, before the body replaces it; saving it later
    // would make the destructor restore the test's root.
    TextFontTest() : previous_(Resources::contentRoot()) {
        Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        RenderContent::Install();
    }
    ~TextFontTest() override { Resources::SetContentRoot(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_F(TextFontTest, TemplatesNameTheFontByContentPathAndWriteItBack) {
    GameObject* root = Build(R"({"name": "Title", "components": [{"$type": "RectTransform"},
        {"$type": "Text", "text": "Level 3", "font": "Fonts/DejaVuSans"}]})");
    ASSERT_TRUE(root);
    Text* text = root->GetComponent<Text>();
    ASSERT_TRUE(text->font());
    EXPECT_EQ(text->font()->path(), "Fonts/DejaVuSans");
    // Compares the pointers: loading the same path again must give the same font object, not an
    // equal copy.
    EXPECT_EQ(text->font(), Resources::Load<Font>("Fonts/DejaVuSans")) << "one font, shared";
    EXPECT_GT(text->preferredWidth(), 0.0f) << "the font lays the text out";

    nlohmann::json out;
    FieldWriteContext wctx;
    ObjectTree::Write(root, out, wctx);
    // Index 1 is the Text, as components are written in their template order, and the font goes
    // out as the plain path it was read from.
    EXPECT_EQ(out["components"][1]["font"], "Fonts/DejaVuSans");

    // A clone keeps the font; null means the default font.
    GameObject* copy = Instantiate(root, canvas->transform());
    EXPECT_EQ(copy->GetComponent<Text>()->font(), text->font());
    GameObject* plain = Build(R"({"name": "Plain", "components": [{"$type": "RectTransform"},
        {"$type": "Text", "font": null}]})");
    // An explicit null reads without error, which Build checks, and leaves the font unset.
    EXPECT_FALSE(plain->GetComponent<Text>()->font());
}

// Templates name sprites by atlas and name; the content's atlas files serve them, and a UI
// text's sprite asset comes by content path too.
TEST_F(TextFontTest, TemplatesFindSpritesInTheContentsAtlases) {
    GameObject* root = Build(R"({"name": "Coin", "components": [{"$type": "RectTransform"},
        {"$type": "Image", "sprite": {"atlas": "Texture/PropItem", "sprite": "Coin1"}}],
      "children": [{"name": "Count", "components": [{"$type": "RectTransform"},
        {"$type": "Text", "text": "<sprite name=\"infinitySymbol\">", "spriteAsset": "Texture/TextSprites"}]}]})");
    ASSERT_TRUE(root);
    auto* image = root->GetComponent<Image>();
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name, "Coin1");
    EXPECT_EQ(image->sprite()->atlasPath, "Texture/PropItem");
    Text* count = TextAt(root, "Count");
    ASSERT_TRUE(count->spriteAsset());
    // Rebuilt directly so that both meshes exist for the checks below, without waiting for a draw.
    count->Rebuild();
    ASSERT_TRUE(count->secondaryMesh());
    EXPECT_EQ(count->secondaryMesh()->vertices.size(), 4u) << "one sprite quad";
    EXPECT_TRUE(count->mesh().indices.empty()) << "and no glyph: the tag is not drawn as text";
    // Inline sprites go into a second mesh because they use the sprite asset's texture and not the
    // font's.
    EXPECT_EQ(count->secondaryTexture(), count->spriteAsset()->texture());
}

TEST_F(TextFontTest, BadFontReferencesNameTheFieldAndKeepTheDefault) {
    // Three kinds of bad value: a path with no font behind it, a number, and an object where a
    // string belongs.
    for (const char* bad : {R"("Fonts/Missing")", "12", R"({"path": "Fonts/DejaVuSans"})"}) {
        // The value is spliced in as raw JSON, so the first case carries its own quotes.
        std::string json = std::string(R"({"name": "T", "components": [{"$type": "RectTransform"},
            {"$type": "Text", "text": "x", "font": )") +
                           bad + "}]}";
        // Uses its own context because Build would fail the test on any read error.
        FieldReadContext ctx("UI/Bad.json");
        GameObject* go = ObjectTree::Build(nlohmann::json::parse(json), canvas->transform(), ctx);
        ASSERT_TRUE(go) << "a bad field does not stop the build";
        EXPECT_FALSE(ctx.Ok()) << bad;
        ASSERT_FALSE(ctx.Errors().empty());
        // The message must name both the field and the template, so that a content mistake can be
        // traced.
        EXPECT_NE(ctx.Errors()[0].find("font"), std::string::npos) << ctx.Errors()[0];
        EXPECT_NE(ctx.Errors()[0].find("UI/Bad.json"), std::string::npos) << ctx.Errors()[0];
        EXPECT_FALSE(go->GetComponent<Text>()->font());
        EXPECT_EQ(go->GetComponent<Text>()->text(), "x") << "the other fields still read";
    }
}

}  // namespace
}  // namespace engine::uitest
