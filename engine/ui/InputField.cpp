/*
 * Edits a single line of UTF-8 text while the field has focus, and mirrors it into a text
 * component with a blinking caret. The committed text, the caret (a byte offset into it) and the
 * IME's composition are the shared state; the composition is spliced in for display only. Typed
 * text goes through Filter and Insert, keys through EditKey, and edits of either kind finish in
 * Changed. Focus begins in OnSelect and ends in FocusLost. The caret must stay on a character
 * boundary, so movements and erasures go by whole characters.
 */
#include "engine/ui/InputField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr double kRepeatDelay = 0.5;      // seconds a key is held before it repeats
constexpr double kRepeatInterval = 0.05;  // seconds between repeats

// Expects a valid code point and does not check it. U+00E9 takes the second branch and becomes the
// bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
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

// Counts code points, not bytes or visible glyphs: a letter followed by a combining accent counts
// as two.
size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        TextLayout::NextCodePoint(text, pos);
    return count;
}

// Byte offset of the start of character `index` (the end when there are fewer).
size_t OffsetOfCharacter(std::string_view text, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < text.size(); ++i)
        TextLayout::NextCodePoint(text, pos);
    return pos;
}

// Steps back over continuation bytes (binary 10xxxxxx) to the byte that starts the character. In
// "aé", which is three bytes, going back from 3 passes 2 and stops at 1.
size_t PreviousBoundary(std::string_view text, size_t pos) {
    if (pos == 0)
        return 0;
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

// At the end of the text the position stays where it is.
size_t NextBoundary(std::string_view text, size_t pos) {
    if (pos < text.size())
        TextLayout::NextCodePoint(text, pos);
    return pos;
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Widths of runs as the text component draws them, in its canvas units.
class TextMetrics {
  public:
    // Measures with a face of the size in real pixels and divides back to canvas units. At a scale
    // factor of 2, a size of 16 uses a 32 pixel face and halves the widths. The scale is a
    // divisor, so zero or less is replaced by 1. Without a face, widths are 0 and the line height
    // is 1.2 times the font size.
    explicit TextMetrics(const Text& text) {
        Font* font = text.GetFont() ? text.GetFont().get() : Engine::Instance().Ui().DefaultFont().get();
        const Canvas* canvas = text.GetCanvas();
        m_PixelsPerUnit = canvas ? canvas->ScaleFactor() : 1.f;
        if (m_PixelsPerUnit <= 0)
            m_PixelsPerUnit = 1;
        const int pixels = static_cast<int>(std::lround(text.FontSize() * m_PixelsPerUnit));
        m_Face = font ? font->Face(pixels, text.GetFontStyle()) : nullptr;
        m_FallbackHeight = text.FontSize() * 1.2f;
    }
    float Width(std::string_view run) const {
        if (!m_Face || run.empty())
            return 0;
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, and a run may be a view that ends in the middle of
        // the text, so it is copied.
        TTF_SizeUTF8(m_Face, std::string(run).c_str(), &w, &h);
        return w / m_PixelsPerUnit;
    }
    float LineHeight() const { return m_Face ? TTF_FontHeight(m_Face) / m_PixelsPerUnit : m_FallbackHeight; }

  private:
    TTF_Font* m_Face = nullptr;
    float m_PixelsPerUnit = 1;
    float m_FallbackHeight = 0;
};

// Where the single line of `display` starts in the text's rectangle, for its alignment.
float LineStart(const Text& text, const TextMetrics& metrics, std::string_view display) {
    const Rect r = text.GetNode().LocalRect();
    // Alignments are read as a grid of three columns: value 5 is column 2 (right) and, in
    // PlaceCaret, row 1 (middle).
    const int column = static_cast<int>(text.Alignment()) % 3;
    const float width = metrics.Width(display);
    return column == 0 ? r.x : column == 1 ? r.x + (r.width - width) / 2 : r.x + r.width - width;
}

double Now() {
    // Unscaled time keeps the caret blinking and keys repeating while the game's own time is
    // slowed or stopped.
    return Engine::Instance().GetTime().unscaledTime();
}
}  // namespace

// --- text and settings ---------------------------------------------------------------------------

void InputField::SetText(std::string text) {
    // The comparison is made after cleaning, so text that differs only in characters the field
    // drops does not notify.
    const std::string before = m_Text;
    SetTextWithoutNotify(std::move(text));
    if (m_Text != before)
        m_OnValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Set by the program: only what the field can never hold goes (line breaks, control
    // characters, anything past the limit), not what the content type would refuse from a player.
    std::string clean;
    size_t count = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = TextLayout::NextCodePoint(text, pos);
        if (IsControl(c))
            continue;
        if (m_CharacterLimit > 0 && count >= static_cast<size_t>(m_CharacterLimit))
            break;
        AppendUtf8(clean, c);
        ++count;
    }
    m_Text = std::move(clean);
    // The old offset may be past the end of the new text or inside one of its characters, so the
    // caret moves to the end.
    m_Caret = m_Text.size();
    m_Composition.clear();
    UpdateVisuals();
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    // The caret is a child of the old text's node. Clearing the handle as well lets EnsureCaret
    // build a new one under the new text.
    if (Node* caret = m_CaretNode.Get())
        Destroy(*caret);
    m_CaretNode = nullptr;
    UpdateVisuals();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    UpdateVisuals();
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative values become zero.
    m_CharacterLimit = std::max(0, limit);
    if (m_CharacterLimit > 0 && CountCharacters(m_Text) > static_cast<size_t>(m_CharacterLimit)) {
        // The cut is made at a character boundary: a limit of 2 on "aéb" keeps 3 bytes. A caret
        // beyond it moves to that same boundary. Listeners are not told of the shortened text.
        m_Text.resize(OffsetOfCharacter(m_Text, static_cast<size_t>(m_CharacterLimit)));
        m_Caret = std::min(m_Caret, m_Text.size());
        UpdateVisuals();
    }
}

void InputField::SetContentType(ContentType type) {
    // Text already in the field is not filtered again; the new type affects how it is displayed
    // and what is accepted from now on.
    m_ContentType = type;
    UpdateVisuals();
}

// Callers count in characters, the field in bytes: after the é of "éa" the offset is 2 and the
// position 1.
size_t InputField::CaretPosition() const {
    return CountCharacters(std::string_view(m_Text).substr(0, m_Caret));
}

void InputField::SetCaretPosition(size_t characters) {
    // A position past the last character lands at the end.
    m_Caret = OffsetOfCharacter(m_Text, characters);
    RestartBlink();
    UpdateVisuals();
}

std::string InputField::DisplayText() const {
    // One asterisk per character, composition included. Each is a single byte, so in the masked
    // text a character count is also a byte offset, which DisplayCaret relies on.
    if (m_ContentType == ContentType::Password) {
        const std::string_view text = m_Text;
        return std::string(CountCharacters(text.substr(0, m_Caret)), '*') +
               std::string(CountCharacters(m_Composition), '*') +
               std::string(CountCharacters(text.substr(m_Caret)), '*');
    }
    std::string display = m_Text;
    display.insert(m_Caret, m_Composition);
    return display;
}

// Returns a byte offset into what DisplayText returns, placed after the composition. The two
// methods must treat content types alike.
size_t InputField::DisplayCaret() const {
    if (m_ContentType == ContentType::Password)
        return CountCharacters(std::string_view(m_Text).substr(0, m_Caret)) + CountCharacters(m_Composition);
    return m_Caret + m_Composition.size();
}

bool InputField::IsCaretVisible() const {
    if (!m_Focused)
        return false;
    if (m_CaretBlinkRate <= 0)
        return true;
    // The rate is in blinks per second: at 2 the period is 0.5 seconds and the caret shows for the
    // first 0.25. RestartBlink sets the phase to zero, so the caret is visible right after an
    // edit.
    const double period = 1.0 / m_CaretBlinkRate;
    return std::fmod(Now() - m_BlinkStart, period) < period / 2;
}

// --- focus ---------------------------------------------------------------------------------------

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    EventSystem& events = EventSystem::Ensure();
    if (events.Selected() == &GetNode())
        OnSelect();  // selected already, but not focused (it was not interactable then)
    else
        events.SetSelected(&GetNode());
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::Current();
    if (events && events->Selected() == &GetNode())
        events->SetSelected(nullptr);  // deselecting ends the edit
    else
        FocusLost(true);
}

void InputField::OnSelect() {
    // Being selected again during an edit must not move the caret or drop the composition.
    if (m_Focused || !IsInteractable())
        return;
    m_Focused = true;
    m_Caret = m_Text.size();
    m_Composition.clear();
    RestartBlink();
    UpdateVisuals();
}

void InputField::OnDeselect() {
    FocusLost(true);
}

void InputField::FocusLost(bool notify) {
    // This check makes the end-edit event fire at most once per edit, whichever of the several
    // paths gets here first.
    if (!m_Focused)
        return;
    // The state is reset before listeners run, so they find the field out of focus and may focus
    // it again. Uncommitted composition is discarded.
    m_Focused = false;
    m_Composition.clear();
    m_RepeatKey = Key::Unknown;
    UpdateVisuals();
    if (notify)
        m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    Text* text = TextComponent();
    // Focus is tested after the base class has handled the press, so focus gained there counts.
    // During composition the display holds characters that are not in the text, and an index into
    // one would not fit the other.
    if (!m_Focused || !text || !m_Composition.empty())
        return;
    // The caret goes to the character boundary nearest the press.
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPoint(text->GetNode(), event.position, local))
        return;
    const std::string display = DisplayText();
    const TextMetrics metrics(*text);
    const float start = LineStart(*text, metrics, display);
    // Measures each prefix as a whole and keeps the closest boundary. With boundaries at 0, 10 and
    // 20, a press at 14 gives distances 14, 4 and 6, so the caret goes to index 1. On a tie the
    // earlier boundary wins.
    size_t best = 0;
    float bestDistance = std::abs(start - local.x);
    size_t pos = 0;
    for (size_t index = 1; pos < display.size(); ++index) {
        TextLayout::NextCodePoint(display, pos);
        const float distance =
            std::abs(start + metrics.Width(std::string_view(display).substr(0, pos)) - local.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    SetCaretPosition(best);
}

// --- typing --------------------------------------------------------------------------------------

std::string InputField::Filter(std::string_view text) const {
    // Judges each character as if those accepted before it were already inserted at the caret, so
    // pasted text follows the same rules as typing. Pasting "1.2.3" into an empty decimal field
    // yields "1.23".
    std::string accepted;
    size_t count = CountCharacters(m_Text);
    const size_t caretIndex = CaretPosition();
    const bool minusAtStart = !m_Text.empty() && m_Text.front() == '-';
    bool hasPoint = m_Text.find('.') != std::string::npos;
    size_t added = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = TextLayout::NextCodePoint(text, pos);
        if (IsControl(c))
            continue;  // line breaks (a one-line field), tabs, other control keys
        // The length includes the existing text. With a limit of 5 and 4 characters present,
        // pasting "abc" adds only "a".
        if (m_CharacterLimit > 0 && count >= static_cast<size_t>(m_CharacterLimit))
            break;
        // Nothing may go in front of a leading minus of a number.
        const bool atStart = caretIndex + added == 0;
        bool ok = true;
        switch (m_ContentType) {
            case ContentType::Standard:
            case ContentType::Password:
                break;
            case ContentType::IntegerNumber:
            case ContentType::DecimalNumber:
                // With "-5" and the caret in front, a typed 3 is refused. With "12" and the caret
                // in front, pasting "-3" gives "-312", as the 3 is no longer at the start.
                if (atStart && minusAtStart) {
                    ok = false;
                } else if (c == U'-') {
                    ok = atStart && !minusAtStart;
                } else if (c == U'.' && m_ContentType == ContentType::DecimalNumber) {
                    ok = !hasPoint;
                    hasPoint = true;
                } else {
                    ok = IsDigit(c);
                }
                break;
            case ContentType::Alphanumeric:
                ok = c < 0x80 && (IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
                break;
        }
        if (!ok)
            continue;
        AppendUtf8(accepted, c);
        ++count;
        ++added;
    }
    return accepted;
}

void InputField::Insert(std::string_view text) {
    const std::string accepted = Filter(text);
    // Even when nothing is accepted, the display may still show the composition that OnTextInput
    // has just cleared.
    if (accepted.empty()) {
        UpdateVisuals();
        return;
    }
    m_Text.insert(m_Caret, accepted);
    m_Caret += accepted.size();
    Changed();
}

void InputField::OnTextInput(std::string_view text) {
    if (!m_Focused || m_ReadOnly)
        return;
    m_Composition.clear();  // committed text replaces what was being composed
    Insert(text);
}

void InputField::OnComposition(std::string_view text) {
    if (!m_Focused || m_ReadOnly)
        return;
    // Each call replaces the whole composition, and an empty one removes it. The committed text is
    // untouched, so listeners hear nothing yet.
    m_Composition = text;
    RestartBlink();
    UpdateVisuals();
}

void InputField::OnKeyDown(Key key) {
    if (!m_Focused)
        return;
    // Tested before the composition check, so Return ends the edit even while the IME composes,
    // and in read-only fields too.
    if (key == Key::Return) {
        DeactivateInputField();
        return;
    }
    // While the IME composes, editing keys are its own.
    if (!m_Composition.empty())
        return;
    EditKey(key);
    // Only keys whose effect builds up are repeated. The latest one pressed takes over, first
    // repeating after 0.5 seconds and then every 0.05.
    if (key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right) {
        m_RepeatKey = key;
        m_NextRepeat = Now() + kRepeatDelay;
    }
}

// Serves both the first press and the repeats from Update. Keys that alter the text leave through
// Changed; keys that only move the caret fall out of the switch and refresh without notifying.
// Read-only fields still allow movement.
void InputField::EditKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (m_ReadOnly || m_Caret == 0)
                return;
            {
                // Removes a whole character: in "aé" with the caret at 3, two bytes go and the
                // caret ends at 1.
                const size_t from = PreviousBoundary(m_Text, m_Caret);
                m_Text.erase(from, m_Caret - from);
                m_Caret = from;
            }
            Changed();
            return;
        case Key::Delete:
            if (m_ReadOnly || m_Caret >= m_Text.size())
                return;
            m_Text.erase(m_Caret, NextBoundary(m_Text, m_Caret) - m_Caret);
            Changed();
            return;
        case Key::Left:
            m_Caret = PreviousBoundary(m_Text, m_Caret);
            break;
        case Key::Right:
            m_Caret = NextBoundary(m_Text, m_Caret);
            break;
        case Key::Home:
            m_Caret = 0;
            break;
        case Key::End:
            m_Caret = m_Text.size();
            break;
        default:
            return;
    }
    RestartBlink();
    UpdateVisuals();
}

// Listeners are called last, so one that sets the text again has its version left on display.
void InputField::Changed() {
    RestartBlink();
    UpdateVisuals();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::RestartBlink() {
    // Setters can run while there is no engine, and Now() needs one.
    if (Engine::TryInstance())
        m_BlinkStart = Now();
}

// --- lifecycle and looks -------------------------------------------------------------------------

void InputField::Awake() {
    Selectable::Awake();
    SetTextWithoutNotify(std::move(m_Text));  // a template's text obeys the limits too
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void InputField::OnDisable() {
    // Must come before the deselection: that leads to OnDeselect, which would raise the end-edit
    // event if the field still had focus.
    FocusLost(false);
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &GetNode())
        events->SetSelected(nullptr);
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!m_Focused)
        return;
    // A field that stops being interactable during an edit ends it with the usual notification.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The platform reports a held key once; the field repeats it.
    if (m_RepeatKey != Key::Unknown) {
        if (!Engine::Instance().GetInput().GetKey(m_RepeatKey)) {
            m_RepeatKey = Key::Unknown;
        } else if (Now() >= m_NextRepeat) {
            // Counting from now rather than from the missed time gives one repeat after a slow
            // frame, not a burst.
            m_NextRepeat = Now() + kRepeatInterval;
            EditKey(m_RepeatKey);
        }
    }
    UpdateVisuals();  // the caret blinks, and follows the text if its rectangle moved
}

void InputField::UpdateVisuals() {
    const std::string display = DisplayText();
    Text* text = TextComponent();
    // This runs every frame while focused, so the text is set only when it differs.
    if (text && text->GetText() != display)
        text->SetText(display);
    // The placeholder follows the displayed text, so it also disappears while the IME composes in
    // an empty field.
    if (Graphic* placeholder = Placeholder())
        placeholder->SetEnabled(display.empty());
    // Out of focus the caret is hidden but kept for the next edit.
    if (!m_Focused) {
        if (Node* caret = m_CaretNode.Get())
            if (auto* image = caret->GetComponent<Image>())
                image->SetEnabled(false);
        return;
    }
    if (!text || !IsActiveAndEnabled())
        return;
    if (Image* caret = EnsureCaret()) {
        PlaceCaret(display, DisplayCaret());
        caret->SetColor(text->GetColor());
        caret->SetEnabled(IsCaretVisible());
    }
}

// Creates the caret on first need, as a child of the text's node, and reuses it afterwards.
// Returns null when there is no text component to hold it.
Image* InputField::EnsureCaret() {
    Node* node = m_CaretNode.Get();
    if (!node) {
        Text* text = TextComponent();
        if (!text)
            return nullptr;
        Node& textNode = text->GetNode();
        node = &textNode.AddChild("Caret");
        node->SetLayer(textNode.GetLayer());
        // As a raycast target the caret would catch presses meant for the field.
        node->AddComponent<Image>().SetRaycastTarget(false);
        m_CaretNode = node;
    }
    return node->GetComponent<Image>();
}

void InputField::PlaceCaret(const std::string& display, size_t displayCaret) {
    // Requires a text component and a caret node; UpdateVisuals checks the first and calls
    // EnsureCaret for the second.
    Text& text = *TextComponent();
    Node& caret = *m_CaretNode.Get();
    const TextMetrics metrics(text);
    const Rect r = text.GetNode().LocalRect();
    const float start = LineStart(text, metrics, display);
    // When the text is wider than its rectangle, the caret stops at the edge instead of leaving
    // it.
    const float x = std::clamp(start + metrics.Width(std::string_view(display).substr(0, displayCaret)), r.x,
                               r.x + r.width);
    const float height = metrics.LineHeight();
    const int row = static_cast<int>(text.Alignment()) / 3;
    // Gives the caret's centre, with y running up. In a rectangle from 0 to 40 and a line height
    // of 20, the rows give 30, 20 and 10.
    const float y = row == 0 ? r.y + r.height - height / 2 : row == 1 ? r.y + r.height / 2 : r.y + height / 2;
    // Anchored at the middle of the text's rectangle.
    const Vec2 middle{0.5f, 0.5f};
    if (caret.AnchorMin() != middle || caret.AnchorMax() != middle)
        caret.SetAnchors(middle, middle);
    if (caret.Pivot() != middle)
        caret.SetPivot(middle);
    caret.SetSizeDelta({m_CaretWidth, height});
    // The anchored position is measured from the rectangle's middle: with x from 0 to 200, a caret
    // at 50 gets -50.
    caret.SetAnchoredPosition({x - (r.x + r.width / 2), y - (r.y + r.height / 2)});
}

}  // namespace engine
