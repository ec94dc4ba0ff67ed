#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text entry drawn with a Text. A click focuses it (and puts the caret where it landed);
// a click anywhere else, or Return, ends the edit. While focused it takes typed and pasted UTF-8
// text, shows the IME's composition inline at the caret, and edits with Backspace, Delete, Home,
// End, Left and Right (held keys repeat); the caret blinks. The placeholder shows while there is
// nothing to show. Limits count characters (code points), not bytes.
class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
  public:
    enum class ContentType {
        Standard,       // anything printable
        IntegerNumber,  // digits, with an optional leading minus
        DecimalNumber,  // digits and one decimal point, with an optional leading minus
        Alphanumeric,   // ASCII letters and digits
        Password,       // anything printable, shown as asterisks
    };

    const std::string& GetText() const { return m_Text; }
    // Replaces the text (cut to the character limit, line breaks dropped) and notifies onValueChanged
    // when it changed; the caret goes to the end.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // 0: no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type);
    // Blinks per second (0: a steady caret).
    float CaretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float rate) { m_CaretBlinkRate = rate > 0 ? rate : 0; }
    float CaretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(float width) { m_CaretWidth = width > 0 ? width : 1; }

    bool IsFocused() const { return m_Focused; }
    // Focuses the field through the event system, as a click would (nothing if not interactable).
    void ActivateInputField();
    // Ends the edit (onEndEdit) if the field is focused.
    void DeactivateInputField();

    // In characters from the start of the text.
    size_t CaretPosition() const;
    void SetCaretPosition(size_t characters);
    // The IME's text still being composed, shown at the caret.
    const std::string& CompositionString() const { return m_Composition; }
    // What the text component shows: the text with the composition at the caret (masked for passwords).
    std::string DisplayText() const;
    bool IsCaretVisible() const;

    Signal<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    // The text when an edit ends (Return, or focus lost).
    Signal<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(Key key) override;
    void OnTextInput(std::string_view text) override;
    void OnComposition(std::string_view text) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    friend void RegisterUiTemplateReaders(ComponentRegistry& registry);

    // Applies the limits and the content type; returns what of `text` may go in at the caret.
    std::string Filter(std::string_view text) const;
    void Insert(std::string_view text);
    void EditKey(Key key);
    void Changed();
    void RestartBlink();
    void UpdateVisuals();
    Image* EnsureCaret();
    void PlaceCaret(const std::string& display, size_t displayCaret);
    // Byte offset of the caret in the displayed text.
    size_t DisplayCaret() const;
    void FocusLost(bool notify);

    std::string m_Text;
    size_t m_Caret = 0;  // byte offset in m_Text, on a character boundary
    std::string m_Composition;
    Handle<Text> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    Handle<Node> m_CaretNode;
    int m_CharacterLimit = 0;
    bool m_ReadOnly = false;
    ContentType m_ContentType = ContentType::Standard;
    float m_CaretBlinkRate = 0.85f;
    float m_CaretWidth = 3;

    bool m_Focused = false;
    double m_BlinkStart = 0;
    Key m_RepeatKey = Key::Unknown;
    double m_NextRepeat = 0;
    Signal<const std::string&> m_OnValueChanged;
    Signal<const std::string&> m_OnEndEdit;
};

}  // namespace engine
