/*
 * Drives a single-line text field through injected taps, keys, text and IME events, then compares
 * what it stores, what it displays and where its caret sits. The fixture builds one field on the
 * canvas inherited from the widget fixture and records its change and end-of-edit callbacks, so a
 * test can check both the state and how often it was reported. The input helpers inject an event
 * and then step the engine, because the field reacts during a frame. Text reaches the field only
 * while it has focus, so nearly every test taps it first.
 */
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;

class InputFieldTest : public testing_support::WidgetTest {
  protected:
    // The canvas belongs to the base class, so it exists before MakeField runs. The listeners wait
    // for the constructor body because the vectors they fill are declared after the field and are
    // constructed after it.
    InputFieldTest() : field(MakeField("Field", {540, 1000})) {
        field.OnValueChanged().AddListener([this](const std::string& text) { changes.push_back(text); });
        field.OnEndEdit().AddListener([this](const std::string& text) { ends.push_back(text); });
        Step();
    }

    // Builds a 600 x 100 box with a text and a placeholder stretched over it. It can be called
    // again for a second field, but only the fixture's own field gets the recording listeners.
    InputField& MakeField(const std::string& name, Vec2 center) {
        Node& node = Box(canvas, name, center, {600, 100});
        Node& textNode = node.AddChild("Text");
        textNode.SetAnchors({0, 0}, {1, 1});
        textNode.SetSizeDelta({-40, 0});  // 20 units of margin each side
        auto& text = textNode.AddComponent<Text>();
        text.SetFontSize(40);
        text.SetAlignment(TextAnchor::MiddleLeft);
        // With both texts out of raycasts, a tap lands on the box's image, on the node that
        // carries the input field.
        text.SetRaycastTarget(false);
        Node& placeholderNode = node.AddChild("Placeholder");
        placeholderNode.SetAnchors({0, 0}, {1, 1});
        auto& placeholder = placeholderNode.AddComponent<Text>();
        placeholder.SetText("请输入手机号");
        placeholder.SetRaycastTarget(false);
        auto& input = node.AddComponent<InputField>();
        input.SetTextComponent(&text);
        input.SetPlaceholder(&placeholder);
        return input;
    }
    Text& Shown() { return *field.TextComponent(); }
    // Taps the centre of the fixture's own field, and so does nothing for fields that a test
    // places elsewhere.
    void Focus() { Tap({540, 1000}); }
    void Type(const std::string& text) {
        Inject().Type(text);
        Step();
    }
    // Queues the IME's unfinished text, replacing the previous composition; an empty string clears
    // it. Committed text goes through Type instead.
    void Compose(const std::string& text) {
        Eng().GetInput().Queue(InputEvent::TextEvent(InputEvent::Type::Composition, text));
        Step();
    }
    void Press(Key key) {
        Inject().Tap(key);
        Step();
    }
    // Null until the field first gains focus. The node stays after focus is lost, with its image
    // disabled.
    Node* Caret() { return Shown().GetNode().Find("Caret"); }

    InputField& field;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// Caret positions and deletions count characters, not bytes: "你好ab" is 8 bytes in UTF-8, yet the
// caret after it is 4. Two steps left put it at 2, so Backspace removes 好 and leaves "你ab".
TEST_F(InputFieldTest, TypesChineseAndEditsByCharacter) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field.GetText(), "");
    Focus();
    ASSERT_TRUE(field.IsFocused());

    Type("你好");
    Type("ab");
    EXPECT_EQ(field.GetText(), "你好ab");
    EXPECT_EQ(Shown().GetText(), "你好ab");
    EXPECT_EQ(field.CaretPosition(), 4u);

    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);  // the whole three-byte character
    EXPECT_EQ(field.GetText(), "你ab");
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field.GetText(), "ab");
    Press(Key::End);
    Type("c");
    EXPECT_EQ(field.GetText(), "abc");
    Press(Key::Right);  // already at the end
    Press(Key::Home);
    Press(Key::Backspace);  // nothing before the caret
    EXPECT_EQ(field.GetText(), "abc");
    // Five edits give five reports. Text typed without focus, caret moves and a Backspace at the
    // start change nothing and report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好ab", "你ab", "ab", "abc"}));
}

// The caret stands at 1 in "ab", so a composition of "ni" displays as "anib" while the stored text
// stays "ab". The commit takes the composition's place and moves the caret to 2. Only the commit
// is reported as a change.
TEST_F(InputFieldTest, ImeCompositionShowsInlineUntilCommitted) {
    Focus();
    Type("ab");
    Press(Key::Left);
    Compose("ni");
    EXPECT_EQ(field.GetText(), "ab") << "composition is not text yet";
    EXPECT_EQ(field.CompositionString(), "ni");
    EXPECT_EQ(Shown().GetText(), "anib");
    Press(Key::Backspace);  // the IME's own
    EXPECT_EQ(field.GetText(), "ab");
    Compose("你");
    EXPECT_EQ(Shown().GetText(), "a你b");

    Type("你");
    EXPECT_EQ(field.GetText(), "a你b");
    EXPECT_EQ(field.CompositionString(), "");
    EXPECT_EQ(field.CaretPosition(), 2u);
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a你b"}));

    // A composition abandoned by focus loss leaves nothing behind.
    Compose("hao");
    // This point is outside the box, which covers x 240..840 and y 950..1050, so the tap takes the
    // focus away.
    Tap({100, 100});
    EXPECT_EQ(Shown().GetText(), "a你b");
}

// The limit applies to typing, to SetText and to text already held. After "12" a limit of 5 leaves
// room for three characters, so "34567" is cut to "345" and not refused whole.
TEST_F(InputFieldTest, CharacterLimitCountsCharactersAndCutsPastes) {
    field.SetCharacterLimit(5);
    Focus();
    Type("12");
    Type("34567");  // a paste arrives as one text
    EXPECT_EQ(field.GetText(), "12345");
    Press(Key::Home);
    // A full field refuses the new character even at the start; it does not push the last one out.
    Type("0");
    EXPECT_EQ(field.GetText(), "12345");

    field.SetText("提现到支付宝账户");
    EXPECT_EQ(field.GetText(), "提现到支付");
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "提现");
    // Zero lifts the limit, so the longer line below is not cut to two characters.
    field.SetCharacterLimit(0);
    field.SetText("line one\nline two\t!");
    EXPECT_EQ(field.GetText(), "line oneline two!") << "a one-line field drops control characters";
}

// Focus puts the caret at 3 and Left moves it to 2, which shows that keys still arrive while
// typing, composing and Backspace have no effect.
TEST_F(InputFieldTest, ReadOnlyFocusesAndMovesTheCaretButNeverEdits) {
    field.SetText("abc");
    field.SetReadOnly(true);
    Focus();
    ASSERT_TRUE(field.IsFocused());
    Type("x");
    Compose("ni");
    Press(Key::Backspace);
    Press(Key::Left);
    EXPECT_EQ(field.GetText(), "abc");
    EXPECT_EQ(Shown().GetText(), "abc");
    EXPECT_EQ(field.CaretPosition(), 2u);
}

// One row of the parameterised test: the keys typed, the text the field should store and the text
// it should display. The last two differ for a password.
struct ContentCase {
    const char* name;
    InputField::ContentType type;
    const char* typed;
    const char* text;
    const char* shown;
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

class InputFieldContentTest : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputFieldContentTest, TypedTextFollowsTheContentType) {
    const ContentCase& c = GetParam();
    field.SetContentType(c.type);
    Focus();
    // Each character is its own text event, so each is judged against what was accepted before it.
    // Splitting by byte works because the typed strings are plain ASCII.
    for (const char ch : std::string(c.typed))
        Inject().Type(std::string(1, ch));
    Step();
    EXPECT_EQ(field.GetText(), c.text);
    EXPECT_EQ(Shown().GetText(), c.shown);
}

using Content = InputField::ContentType;
// In "-1-2a.3" the leading minus stays, while the second minus, the letter and the dot are
// dropped, giving "-123". In "1.2.3-" the second dot and the late minus go, giving "1.23". The
// password keeps its space and shows one star for each of its five characters.
INSTANTIATE_TEST_SUITE_P(
    Types, InputFieldContentTest,
    ::testing::Values(ContentCase{"Integer", Content::IntegerNumber, "-1-2a.3", "-123", "-123"},
                      ContentCase{"Decimal", Content::DecimalNumber, "1.2.3-", "1.23", "1.23"},
                      ContentCase{"Alphanumeric", Content::Alphanumeric, "ab_1 C!", "ab1C", "ab1C"},
                      ContentCase{"Password", Content::Password, "pa ss", "pa ss", "*****"}),
    [](const auto& info) { return std::string(info.param.name); });

// The placeholder depends on the displayed text, not on focus: a composition hides it although the
// stored text is still empty, and clearing either one brings it back.
TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileThereIsNothingToShow) {
    Graphic& placeholder = *field.Placeholder();
    EXPECT_TRUE(placeholder.Enabled());
    Focus();
    EXPECT_TRUE(placeholder.Enabled()) << "still empty";
    Compose("n");
    EXPECT_FALSE(placeholder.Enabled());
    Compose("");
    EXPECT_TRUE(placeholder.Enabled());
    Type("1");
    EXPECT_FALSE(placeholder.Enabled());
    Press(Key::Backspace);
    EXPECT_TRUE(placeholder.Enabled());
}

TEST_F(InputFieldTest, EditEndsOnReturnOrAClickElsewhere) {
    // This field covers y 550..650, clear of the first one, so each tap below reaches just one of
    // them.
    InputField& other = MakeField("Other", {540, 600});
    Step();
    Focus();
    Type("13800");
    Press(Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"13800"});

    Focus();
    Tap({540, 600});  // the other field takes the focus
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(other.IsFocused());
    // One end came from Return and one from the tap on the other field. The recorder listens to
    // the first field alone, so ending the other's edit adds nothing.
    EXPECT_EQ(ends.size(), 2u);
    Type("9");
    EXPECT_EQ(other.GetText(), "9");
    EXPECT_EQ(field.GetText(), "13800");

    Tap({100, 1800});  // empty space
    EXPECT_FALSE(other.IsFocused());
    EXPECT_EQ(Events().Selected(), nullptr);
    Tap({100, 1800});
    EXPECT_EQ(ends.size(), 2u) << "an edit ends once";

    field.SetInteractable(false);
    Focus();
    EXPECT_FALSE(field.IsFocused());
}

// The steps are sixtieths of a second. Counting the frame of the tap, the checks fall at about
// 0.52 s (shown), 0.72 s (hidden), 1.22 s (shown in the second period) and 1.82 s (hidden again).
TEST_F(InputFieldTest, CaretBlinksAndFollowsTheText) {
    EXPECT_EQ(Caret(), nullptr);
    Focus();
    ASSERT_NE(Caret(), nullptr);
    auto* caret = Caret()->GetComponent<Image>();
    // 0.85 blinks a second: shown for the first 0.59 s of each 1.18 s.
    EXPECT_TRUE(caret->Enabled());
    Step(30);
    EXPECT_TRUE(caret->Enabled());
    Step(12);
    EXPECT_FALSE(caret->Enabled());
    Step(30);
    EXPECT_TRUE(caret->Enabled());

    const float emptyX = Caret()->AnchoredPosition().x;
    Step(36);
    // The caret has to be hidden here, or the check after typing would pass without the blink
    // restarting.
    ASSERT_FALSE(caret->Enabled());
    Type("88");
    EXPECT_TRUE(caret->Enabled()) << "typing shows the caret at once";
    const float afterX = Caret()->AnchoredPosition().x;
    EXPECT_GT(afterX, emptyX + 20);
    Press(Key::Home);
    // The text is left-aligned, so the caret before the first character has the same x as in an
    // empty field.
    EXPECT_FLOAT_EQ(Caret()->AnchoredPosition().x, emptyX);

    Tap({100, 100});
    EXPECT_FALSE(caret->Enabled());
}

TEST_F(InputFieldTest, AClickPutsTheCaretAtTheNearestCharacter) {
    field.SetText("abcdef");
    Focus();
    EXPECT_EQ(field.CaretPosition(), 6u) << "focus starts at the end";
    const Rect text = Shown().GetNode().LocalRect();
    // The rect's x is measured from the node's pivot, so adding the field's centre gives the
    // screen x of the text's left edge.
    const float left = 540 + text.x;  // the field is centred at x 540
    Tap({left + 1, 1000});
    EXPECT_EQ(field.CaretPosition(), 0u);
    Tap({left + 500, 1000});
    EXPECT_EQ(field.CaretPosition(), 6u);
    // Between: the caret lands where the caret would be drawn.
    field.SetCaretPosition(3);
    Step();
    const float third = 540 + Caret()->AnchoredPosition().x;
    // Moves the caret away first, so that a 3 below can come only from the tap. One unit right of
    // that boundary is still nearer to it than to the next.
    field.SetCaretPosition(0);
    Tap({third + 1, 1000});
    EXPECT_EQ(field.CaretPosition(), 3u);
}

// The press itself deletes one character, 20 to 19, and the half second of repeats about ten more.
// The range of 8 to 12 left allows for frame rounding.
TEST_F(InputFieldTest, HeldKeysRepeat) {
    field.SetText("0123456789abcdefghij");
    Focus();
    Inject().KeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(field.GetText().size(), 19u);
    Step(29);  // held for not quite half a second: no repeat yet
    EXPECT_EQ(field.GetText().size(), 19u);
    Step(31);  // then one every 0.05 s for the next half second
    EXPECT_GE(field.GetText().size(), 8u);
    EXPECT_LE(field.GetText().size(), 12u);
    const std::string released = field.GetText();
    Inject().KeyUp(Key::Backspace);
    Step(30);
    EXPECT_EQ(field.GetText(), released);
}

}  // namespace
