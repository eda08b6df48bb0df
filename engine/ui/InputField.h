// engine/ui/InputField.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIValueEvent.h"

namespace engine {

class Graphic;
class Text;

/// A one-line text entry. A click focuses it; while focused it takes the text typed each
/// frame (Input's typed text) and the editing keys: Backspace and Delete remove a
/// character before or after the caret, the arrows, Home and End move the caret, Return
/// ends the edit and Escape ends it with the text it started with. Losing the selection
/// (a press elsewhere) ends the edit too. Typed characters the content type refuses, and
/// those past characterLimit, are dropped. Positions count characters (code points), not bytes.
/// The text shows in `textComponent`; `placeholder` (a hint) shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
    GP_OBJECT(InputField, Selectable)

public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

    /// 0: no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    /// Shows the text; null: nothing shows it.
    Ref<Text> textComponent;
    /// Enabled exactly while the text is empty; null: no hint.
    Ref<Graphic> placeholder;
    UIValueEvent<std::string> onValueChanged;
    UIValueEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (filtered by the content type and cut to the limit); the caret
    /// moves to the end when it would fall past it.
    void set_text(const std::string& s) { SetText(s, true); }
    void SetTextWithoutNotify(const std::string& s) { SetText(s, false); }

    bool isFocused() const { return focused_; }
    /// The caret, in characters from the start.
    int caretPosition() const { return caret_; }
    void set_caretPosition(int p);

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return true; }
    void Update() override;

    /// Whether the content type allows `c` at character index `pos` of `text`.
    static bool IsValidChar(ContentType type, const std::string& text, int pos, char32_t c);

protected:
    /// The text or the focus changed: the base writes the text into textComponent and
    /// shows the placeholder while the text is empty; subclasses may show more (a caret).
    virtual void UpdateLabel();

private:
    void SetText(const std::string& s, bool notify);
    void Insert(char32_t c);
    void Erase(int from, int count);
    void EndEdit(bool revert);

    std::string text_;
    std::string original_;  ///< The text when the edit began (Escape restores it).
    int caret_ = 0;
    bool focused_ = false;
};

/// UTF-8 helpers for the text controls.
namespace utf8 {
/// Code points in `s`; invalid bytes count as one each.
int Length(const std::string& s);
/// The byte offset of character `index` (clamped to the end).
size_t Offset(const std::string& s, int index);
/// Decodes the next code point at `i`, advancing it; invalid bytes decode as U+FFFD.
char32_t Next(const std::string& s, size_t& i);
void Append(std::string& out, char32_t c);
}  // namespace utf8

}  // namespace engine
