// engine/ui/InputField.cpp
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

// Edits text from the keyboard while focused and shows it through a label and a placeholder. The
// text is stored as UTF-8 bytes, but the caret and character limit count code points, and the utf8
// helpers convert between the two. ActivateInputField saves the text and takes focus, Update turns
// each frame's input into Insert, Erase and caret moves, and EndEdit drops focus and reports the
// result. Typed and assigned text pass the same IsValidChar filter.
GP_REGISTER(InputField, "InputField", "Engine.UI.InputField") {
    t.Field("text", &InputField::text_);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("contentType", &InputField::contentType);
    t.Field("readOnly", &InputField::readOnly);
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Field("onEndEdit", &InputField::onEndEdit);
}

namespace utf8 {

// Decodes the code point at i, which must be below s.size(), and moves i past it. Malformed input
// yields U+FFFD and moves on one byte, so loops over any string end.
char32_t Next(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. C3 A9
    // gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        // Skips only the lead byte, so the byte that broke the sequence is decoded on its own
        // next.
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

int Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// Byte position of a code point index. An index past the end gives s.size(), and a negative one
// gives 0.
size_t Offset(const std::string& s, int index) {
    size_t i = 0;
    for (int n = 0; n < index && i < s.size(); ++n) Next(s, i);
    return i;
}

// Encodes by size, the reverse of Next: U+20AC takes the three-byte branch and becomes E2 82 AC.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace utf8

bool InputField::IsValidChar(ContentType type, const std::string& text, int pos, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter the text
    bool digit = c >= '0' && c <= '9';
    switch (type) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // A minus is accepted only at position 0 and only once; text is the content before c
            // is added.
            return digit || (c == '-' && pos == 0 && text.find('-') == std::string::npos);
        case ContentType::DecimalNumber:
            return digit || (c == '-' && pos == 0 && text.find('-') == std::string::npos) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::SetText(const std::string& s, bool notify) {
    // Filter as if typed, so set text obeys the same rules as typed text.
    std::string filtered;
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t c = utf8::Next(s, i);
        if (characterLimit > 0 && count >= characterLimit) break;
        // Tested against the text accepted so far: for IntegerNumber, "1-2a" becomes "12".
        // Rejected characters don't count towards the limit.
        if (!IsValidChar(contentType, filtered, count, c)) continue;
        utf8::Append(filtered, c);
        ++count;
    }
    if (filtered == text_) return;
    text_ = std::move(filtered);
    // The new text may be shorter, and the caret must not point past its end. This happens before
    // listeners run, so they see a consistent field.
    caret_ = std::min(caret_, count);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->set_text(text_);
    if (Graphic* hint = placeholder.get()) hint->set_enabled(text_.empty());
}

void InputField::set_caretPosition(int p) {
    // Clamping lets the arrow keys pass caret_ - 1 or caret_ + 1 without checking for the ends.
    caret_ = std::clamp(p, 0, utf8::Length(text_));
    UpdateLabel();
}

void InputField::Insert(char32_t c) {
    int length = utf8::Length(text_);
    // A limit of 0 or less means no limit.
    if (characterLimit > 0 && length >= characterLimit) return;
    if (!IsValidChar(contentType, text_, caret_, c)) return;
    std::string ch;
    utf8::Append(ch, c);
    text_.insert(utf8::Offset(text_, caret_), ch);
    ++caret_;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Erase(int from, int count) {
    int length = utf8::Length(text_);
    // Makes Backspace at the start (from is -1) and Delete at the end do nothing.
    if (from < 0 || count <= 0 || from >= length) return;
    size_t a = utf8::Offset(text_, from), b = utf8::Offset(text_, from + count);
    text_.erase(a, b - a);
    // Right for both keys: Backspace moves the caret back by one, and Delete leaves it in place.
    caret_ = from;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable() || readOnly) return;
    focused_ = true;
    // EndEdit restores this copy when the edit is cancelled.
    original_ = text_;
    caret_ = utf8::Length(text_);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool revert) {
    if (!focused_) return;
    // Cleared before any callback, so a listener that deactivates the field again returns at once
    // and onEndEdit is not raised twice.
    focused_ = false;
    // Going back to the old text raises onValueChanged if the text differs; onEndEdit follows
    // either way.
    if (revert) SetText(original_, true);
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();  // a template sets the text and the label without going through set_text
}

void InputField::OnDisable() {
    // Ends a running edit first, so a disabled field does not keep focus and its text is still
    // reported.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Checked before the typed text, so characters arriving in the same frame as Escape are
    // dropped.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    const std::string& typed = Input::inputString();
    // IsValidChar rejects control characters in this string, so Backspace and Return act only
    // through the key checks below.
    for (size_t i = 0; i < typed.size();) Insert(utf8::Next(typed, i));
    if (Input::GetKeyDown(KeyCode::Backspace)) Erase(caret_ - 1, 1);
    if (Input::GetKeyDown(KeyCode::Delete)) Erase(caret_, 1);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) set_caretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) set_caretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) set_caretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) set_caretPosition(utf8::Length(text_));
    // Comes last so that characters typed in the same frame are part of the text given to
    // onEndEdit.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine
