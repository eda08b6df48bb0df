// Toggles and groups, sliders, input fields and dropdowns, driven by scripted input.
#include "UiTestSupport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::uitest {
namespace {

// Builds each control with anchors and pivot at zero, so pos is the control's bottom-left corner
// in its parent and a tap point is simply pos plus an offset into the size.
class ControlsTest : public UiTest {
protected:
    // The Image gives pointers something to hit; the control itself is added to the same object
    // afterwards and returned.
    template <class T>
    T* Control(const char* name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        auto* r = Rect(name, parent, {0, 0}, {0, 0}, pos, size, {0, 0});
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<T>();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Queues the tap and runs three frames, so a caller can check the outcome on the next line.
    void Tap(Vector2 p) {
        ScriptedInput::Get().Tap(p);
        Run(3);
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T" + std::to_string(i);
        Toggle* toggle = Control<Toggle>(name.c_str(), {100.0f + 200.0f * static_cast<float>(i), 100}, {100, 100});
        // All three start off, set silently, so the one that comes on in the first frame is the
        // group's own choice.
        toggle->SetIsOnWithoutNotify(false);
        toggle->set_group(group);
        toggle->onValueChanged.AddListener([&heard, name](const bool& on) { heard.push_back(name + (on ? "+" : "-")); });
        t.push_back(toggle);
    }
    Frame();
    EXPECT_TRUE(t[0]->isOn()) << "a group that must keep one on turns its first on";
    // Drops whatever the group's first choice reported, leaving the list to hold just what the
    // taps cause.
    heard.clear();
    // Toggle i spans x from 100 + 200i to 200 + 200i, so 350 is the middle of T1 and 550 that of
    // T2.
    Tap({350, 150});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    // The toggle going off is reported before the one coming on.
    EXPECT_EQ(heard, (std::vector<std::string>{"T0-", "T1+"}));
    Tap({350, 150});
    EXPECT_TRUE(t[1]->isOn()) << "the only toggle on cannot be clicked off";
    group->allowSwitchOff = true;
    Tap({350, 150});
    EXPECT_FALSE(group->AnyTogglesOn());
    t[2]->set_interactable(false);
    Tap({550, 150});
    EXPECT_FALSE(t[2]->isOn()) << "a disabled toggle ignores clicks";
}

TEST_F(ControlsTest, ToggleCheckmarkFollowsTheState) {
    Toggle* toggle = Control<Toggle>("T", {100, 100}, {100, 100});
    auto* mark = Rect("Checkmark", toggle->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    toggle->graphic = mark->gameObject()->AddComponent<Image>();
    toggle->SetIsOnWithoutNotify(false);
    // Twenty frames let the checkmark's alpha reach its end value, which is then compared with
    // exactly 0 or 1.
    Run(20);
    EXPECT_FLOAT_EQ(toggle->graphic->tintColor().a, 0.0f);
    Tap({150, 150});
    Run(20);
    EXPECT_FLOAT_EQ(toggle->graphic->tintColor().a, 1.0f);
}

TEST_F(ControlsTest, SliderValueFromPressAndDragWithDirectionAndWholeNumbers) {
    Slider* s = Control<Slider>("Slider", {100, 100}, {400, 40});
    // The area stretches over the whole 400 px slider, so the fill's anchors are fractions of that
    // width: 0.25 gives 100 px.
    auto* area = Rect("Fill Area", s->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fill = Rect("Fill", area, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    s->fillRect = fill;
    s->set_minValue(0);
    s->set_maxValue(10);
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](const float& v) { heard.push_back(v); });

    // (200 - 100) / 400 is 0.25, and a quarter of the range 0..10 is 2.5.
    Tap({200, 120});  // a quarter along
    EXPECT_NEAR(s->value(), 2.5f, 1e-3f);
    Settle();
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5f);
    EXPECT_NEAR(fill->rect().width, 100.0f, 1e-3f);

    ScriptedInput::Get().Drag({200, 120}, {460, 120}, 4);
    Run(6);
    EXPECT_NEAR(s->value(), 9.0f, 1e-3f);
    // The slider ends at x 500, so 900 would mean twice the range; the value stops at the maximum.
    ScriptedInput::Get().Drag({460, 120}, {900, 120}, 3);
    Run(5);
    EXPECT_FLOAT_EQ(s->value(), 10.0f) << "past the end clamps";
    EXPECT_FLOAT_EQ(heard.back(), 10.0f);

    s->set_wholeNumbers(true);
    s->set_direction(Slider::Direction::RightToLeft);
    // 0.775 of the range 0..10 is 7.75, which whole numbers round to 8.
    Tap({190, 120});  // 90 of 400 from the left: 0.775 from the right
    EXPECT_FLOAT_EQ(s->value(), 8.0f);
    Settle();
    // Right to left, the fill is pinned at the right end and grows leftwards, so a value of 0.8
    // moves its left anchor to 0.2.
    EXPECT_NEAR(fill->anchorMin().x, 1.0f - 0.8f, 1e-5f);
    EXPECT_NEAR(fill->anchorMax().x, 1.0f, 1e-5f);

    heard.clear();
    s->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(s->value(), 3.0f);
    s->set_value(std::nanf(""));
    EXPECT_FLOAT_EQ(s->value(), 0.0f) << "NaN is taken as the minimum";
    // The silent set to 3 leaves no entry; the change from 3 to 0 is the one event heard.
    EXPECT_EQ(heard, (std::vector<float>{0.0f}));
}

TEST_F(ControlsTest, InputFieldTypesEditsAndEnds) {
    InputField* f = Control<InputField>("Input", {100, 100}, {400, 60});
    // The limit counts characters, not bytes: the six kept below take seven bytes in UTF-8, and
    // the caret position is counted the same way.
    f->characterLimit = 6;
    std::vector<std::string> ends;
    int changes = 0;
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    f->onValueChanged.AddListener([&](const std::string&) { ++changes; });

    ScriptedInput::Get().Type("ignored");  // not focused yet
    Run(2);
    EXPECT_EQ(f->text(), "");
    Tap({200, 130});
    ASSERT_TRUE(f->isFocused());
    ScriptedInput::Get().Type("h\xC3\xA9llo w\xC3\xB6rld");  // é and ö are one character each
    Run(2);
    EXPECT_EQ(f->text(), "h\xC3\xA9llo ") << "cut at six characters";
    EXPECT_EQ(f->caretPosition(), 6);
    // From caret 6, Left goes to 5, Backspace removes the "o" before it, Home goes to 0 and Delete
    // removes the "h". What remains is é, two l's and the trailing space.
    ScriptedInput::Get().KeyPress(KeyCode::LeftArrow);
    ScriptedInput::Get().KeyPress(KeyCode::Backspace);
    ScriptedInput::Get().KeyPress(KeyCode::Home);
    ScriptedInput::Get().KeyPress(KeyCode::Delete);
    Run(9);
    EXPECT_EQ(f->text(), "\xC3\xA9ll ");
    EXPECT_EQ(f->caretPosition(), 0);
    ScriptedInput::Get().KeyPress(KeyCode::Return);
    Run(3);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"\xC3\xA9ll "});
    // Six accepted characters, one Backspace and one Delete: each typed character counts as its
    // own change, and characters past the limit count as none.
    EXPECT_EQ(changes, 8);

    // Escape gives back the text the edit started with; a press elsewhere ends an edit.
    Tap({200, 130});
    ScriptedInput::Get().Type("x");
    ScriptedInput::Get().KeyPress(KeyCode::Escape);
    Run(4);
    EXPECT_EQ(f->text(), "\xC3\xA9ll ");
    Tap({200, 130});
    Tap({900, 1500});
    EXPECT_FALSE(f->isFocused());
    // Return, Escape and the press elsewhere each ended one edit, so a cancelled edit is reported
    // too.
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(ControlsTest, InputFieldContentTypes) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        const char* in;
        const char* out;
    };
    InputField* f = Control<InputField>("Input", {100, 100}, {400, 60});
    // An integer keeps a leading minus but drops later ones, the point and letters; a decimal
    // keeps its first point; alphanumeric drops the accented letter as well as the punctuation;
    // standard text drops the tab and the control character.
    for (Case c : {Case{CT::IntegerNumber, "-12-3.4a5", "-12345"}, Case{CT::DecimalNumber, "1.2.3-", "1.23"},
                   Case{CT::Alphanumeric, "ab c_9!\xC3\xA9Z", "abc9Z"}, Case{CT::Standard, "a\tb\x01", "ab"}}) {
        // The type is set before the text, since the filter is applied as the text is assigned.
        f->contentType = c.type;
        f->set_text(c.in);
        EXPECT_EQ(f->text(), c.out) << c.in;
    }
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksAnItem) {
    Dropdown* d = Control<Dropdown>("Dropdown", {100, 1000}, {400, 60});
    d->AddOptions({"Easy", "Normal", "Hard"});
    d->itemHeight = 50;
    std::vector<int> heard;
    d->onValueChanged.AddListener([&](const int& v) { heard.push_back(v); });
    Tap({300, 1030});
    ASSERT_TRUE(d->isShown());
    ASSERT_EQ(d->items().size(), 3u);
    // The value starts at 0, so the first row is the one shown as on.
    EXPECT_TRUE(d->items()[0]->isOn());
    EXPECT_FALSE(d->items()[2]->isOn());
    // Rows of 50 hang down from the dropdown's bottom edge at y 1000, so the third spans 850..900
    // and 875 is its middle.
    Tap({300, 1000 - 125});  // the third row, below the dropdown
    EXPECT_EQ(d->value(), 2);
    EXPECT_FALSE(d->isShown());
    EXPECT_EQ(heard, std::vector<int>{2});
    Tap({300, 1030});
    ASSERT_TRUE(d->isShown());
    Tap({900, 200});  // the blocker
    EXPECT_FALSE(d->isShown());
    EXPECT_EQ(d->value(), 2);
    // With three options the largest index is 2, which is already the value.
    d->set_value(99);
    EXPECT_EQ(d->value(), 2) << "clamped to the options";
    d->ClearOptions();
    Tap({300, 1030});
    EXPECT_FALSE(d->isShown()) << "nothing to show";
}

}  // namespace
}  // namespace engine::uitest
