/*
 * Loads UI widgets from JSON templates and checks that what the JSON says arrives on the built
 * components. The fixture fills a component registry with the UI readers, the template reader
 * turns JSON text into a template tied to that registry, and instantiating or building the
 * template creates nodes whose components are then read back through their getters. One test
 * covers the registered type names, one builds a large gallery and compares it field by field, and
 * one feeds in values that cannot be read. Faults do not stop a build but show up as log lines, so
 * the tests look at the log as well as at the components.
 */
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTemplateReaders.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/WidgetFixture.h"

namespace {

using namespace engine;

// Every widget type with fields away from their defaults.
constexpr const char* kGallery = R"({
  "children": [
    { "name": "Camera", "components": [ { "type": "Camera", "cullingMask": ["ForwardUI", "UI"],
        "viewportRect": [0, 0.5, 1, 0.5], "depth": 2, "clearFlags": "Depth", "backgroundColor": "#102030",
        "orthographicSize": 480 } ] },
    { "name": "Canvas", "components": [
        { "type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "Camera",
          "sortingLayerName": "ForwardUI", "sortingOrder": 3, "overrideSorting": true },
        { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
          "screenMatchMode": "Expand", "matchWidthOrHeight": 0.5 },
        { "type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false,
          "ignoreParentGroups": true } ],
      "children": [
        { "name": "Panel", "components": [
            { "type": "RoundedRect", "radius": 24, "color": "#FF000080", "raycastTarget": false },
            { "type": "Mask", "showMaskGraphic": false } ] },
        { "name": "Clip", "components": [ { "type": "RectMask2D" } ] },
        { "name": "Icon", "components": [ { "type": "Image", "imageType": "Filled", "fillMethod": "Horizontal",
            "fillOrigin": 1, "fillAmount": 0.25, "fillClockwise": false, "preserveAspect": true,
            "fillCenter": false, "material": "Grey" } ] },
        { "name": "Label", "components": [ { "type": "Text", "text": "提现", "fontSize": 48, "fontStyle": "Bold",
            "alignment": "LowerRight", "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
            "lineSpacing": 1.5, "bestFit": true, "minSize": 12, "maxSize": 60, "color": [0, 1, 0, 1] } ] },
        { "name": "Ok", "components": [ { "type": "Image" }, { "type": "Button", "interactable": false,
            "transition": "None", "targetGraphic": "Canvas/Icon", "pressedScale": 0.9,
            "colors": { "pressedColor": "#808080", "disabledColor": [1, 0, 0, 0.5], "colorMultiplier": 2 } } ] },
        { "name": "Tabs", "components": [ { "type": "ToggleGroup", "allowSwitchOff": true } ] },
        { "name": "Toggle", "components": [ { "type": "Image" },
            { "type": "Toggle", "isOn": true, "graphic": "Canvas/Toggle/Check", "group": "Canvas/Tabs" } ],
          "children": [ { "name": "Check", "components": [ { "type": "Image" } ] } ] },
        { "name": "Field", "components": [ { "type": "Image" },
            { "type": "InputField", "text": "你好世界", "textComponent": "Canvas/Field/Text",
              "placeholder": "Canvas/Field/Placeholder", "characterLimit": 3, "readOnly": true,
              "contentType": "Password", "caretBlinkRate": 2, "caretWidth": 5 } ],
          "children": [ { "name": "Text", "components": [ { "type": "Text" } ] },
                        { "name": "Placeholder", "components": [ { "type": "Text", "text": "昵称" } ] } ] },
        { "name": "Scroll", "components": [ { "type": "ScrollRect", "content": "Canvas/Scroll/Viewport/Content",
            "viewport": "Canvas/Scroll/Viewport", "horizontal": false, "movementType": "Clamped",
            "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 30 } ],
          "children": [ { "name": "Viewport", "components": [ { "type": "RectMask2D" } ], "children": [
            { "name": "Content", "components": [
                { "type": "VerticalLayoutGroup", "padding": { "left": 1, "right": 2, "top": 3, "bottom": 4 },
                  "spacing": 6, "childAlignment": "MiddleCenter", "childControlWidth": true,
                  "childControlHeight": true, "childForceExpandWidth": false, "childForceExpandHeight": false },
                { "type": "ContentSizeFitter", "horizontalFit": "MinSize", "verticalFit": "PreferredSize" } ],
              "children": [ { "name": "Row", "components": [
                  { "type": "HorizontalLayoutGroup", "spacing": 7 },
                  { "type": "LayoutElement", "minWidth": 1, "minHeight": 2, "preferredWidth": 3,
                    "preferredHeight": 4, "flexibleWidth": 5, "flexibleHeight": 6 } ] } ] } ] } ] }
      ] }
  ]
})";

// Shares one registry between the readers and each template read in a test. The base fixture
// supplies the scene, the canvas and the captured log lines.
class WidgetTemplateTest : public testing_support::WidgetTest {
  protected:
    // The registry has to be filled before a template is read, since its entries are what the type
    // names in the JSON refer to. It is declared last in the class, but its initializer still runs
    // before this body, so the pointer is set here.
    WidgetTemplateTest() { RegisterUiTemplateReaders(*registry); }
    // Each template is read under the same fixed name, whatever its JSON holds. The tests
    // therefore tell faults apart by the field named in the message and not by the template.
    std::shared_ptr<Template> Read(const std::string& json) {
        return TemplateReader::Read("UI/Prefabs/Gallery", json, registry);
    }
    // Searches the captured log for the text that introduces a template fault; one matching line
    // is enough. Other log lines do not count, so unrelated messages cannot fail the gallery test.
    // The check hangs on the wording of the message, so the two have to change together.
    bool TemplateFaults() const {
        for (const std::string& line : logged)
            if (line.find("Template '") != std::string::npos)
                return true;
        // An empty log ends up here too and counts as no fault.
        return false;
    }

    std::shared_ptr<ComponentRegistry> registry = std::make_shared<ComponentRegistry>();
};

// These are the strings a template writes as a component's type, so renaming one breaks the
// templates that use it. EventSystem is in the list but not in the gallery; the next test builds
// it from a small template of its own.
TEST_F(WidgetTemplateTest, EveryWidgetTypeIsRegistered) {
    // The expectation does not end the loop, so one run reports each missing name.
    for (const char* name :
         {"Camera", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "Text", "RoundedRect", "Mask",
          "RectMask2D", "EventSystem", "Button", "Toggle", "ToggleGroup", "InputField", "ScrollRect",
          "VerticalLayoutGroup", "HorizontalLayoutGroup", "LayoutElement", "ContentSizeFitter"})
        EXPECT_TRUE(registry->Contains(name)) << name;
}

// Follows the order of the gallery JSON from the camera down to the row, so a new field is best
// added to the JSON and checked at the matching place here.
TEST_F(WidgetTemplateTest, AGalleryOfEveryWidgetInstantiatesWithItsFields) {
    auto source = Read(kGallery);
    // Stops here if the gallery could not be read, because the rest of the test dereferences the
    // template.
    ASSERT_TRUE(source);
    // The returned node is the gallery's own root below the new Root node, so the paths used
    // further down start with its children, such as Camera or Canvas.
    Node& root = source->Instantiate(ActiveScene().CreateNode("Root"));
    // This is the only frame stepped before the checks. Results worked out from several fields,
    // such as the size of the scroll content, must be in place after it.
    Step();
    // Checked ahead of the fields so that a logged fault, printed with the whole log, explains the
    // field failures that may follow.
    EXPECT_FALSE(TemplateFaults()) << testing::PrintToString(logged);
    // Finds a node by its path from the gallery root and records the path when there is none. It
    // uses EXPECT because the ASSERT macros return without a value, which a lambda returning a
    // reference cannot do.
    const auto at = [&root](const char* path) -> Node& {
        Node* node = root.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    };

    // Kept as a reference because the canvas check below compares its world camera with this very
    // component.
    auto& camera = *at("Camera").GetComponent<Camera>();
    // The JSON lists layers by name, and the expected mask is the bitwise or of one mask per name.
    EXPECT_EQ(camera.CullingMask(), Layer::Mask(Layer::ForwardUI) | Layer::Mask(Layer::UI));
    EXPECT_EQ(camera.ViewportRect(), (Rect{0, 0.5f, 1, 0.5f}));
    EXPECT_EQ(camera.Depth(), 2);
    EXPECT_EQ(camera.ClearFlags(), CameraClearFlags::Depth);
    // Six hex digits give red, green and blue as bytes: 10, 20 and 30 in hexadecimal.
    EXPECT_EQ(camera.BackgroundColor(), Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(camera.OrthographicSize(), 480);

    Node& canvasNode = at("Canvas");
    auto& canvas = *canvasNode.GetComponent<Canvas>();
    EXPECT_EQ(canvas.GetRenderMode(), RenderMode::ScreenSpaceCamera);
    // A reference is written in the JSON as a node path, and the canvas ends up with the Camera
    // component found on that node.
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    EXPECT_EQ(canvas.SortingLayerName(), "ForwardUI");
    EXPECT_EQ(canvas.SortingOrder(), 3);
    EXPECT_TRUE(canvas.OverrideSorting());
    auto& scaler = *canvasNode.GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler.UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.ReferenceResolution(), (Vec2{720, 1280}));
    EXPECT_EQ(scaler.GetScreenMatchMode(), CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.5f);
    auto& group = *canvasNode.GetComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(group.IgnoreParentGroups());

    auto& panel = *at("Canvas/Panel").GetComponent<RoundedRect>();
    EXPECT_EQ(panel.Radius(), 24);
    // Eight hex digits put the alpha last. Here it is 0x80, which is 128 of 255 or about 0.502, so
    // the expected colour is built from bytes and not from 0.5.
    EXPECT_EQ(panel.GetColor(), Color::FromBytes(255, 0, 0, 0x80));
    EXPECT_FALSE(panel.RaycastTarget());
    EXPECT_FALSE(at("Canvas/Panel").GetComponent<Mask>()->ShowMaskGraphic());
    EXPECT_NE(at("Canvas/Clip").GetComponent<RectMask2D>(), nullptr);

    // Also serves as the expected target graphic of the Ok button further down.
    auto& icon = *at("Canvas/Icon").GetComponent<Image>();
    EXPECT_EQ(icon.GetType(), Image::Type::Filled);
    EXPECT_EQ(icon.GetFillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(icon.FillOrigin(), 1);
    EXPECT_EQ(icon.FillAmount(), 0.25f);
    EXPECT_FALSE(icon.FillClockwise());
    EXPECT_TRUE(icon.PreserveAspect());
    EXPECT_FALSE(icon.FillCenter());
    EXPECT_EQ(icon.Material(), GraphicMaterial::Grey);

    auto& label = *at("Canvas/Label").GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "提现");
    EXPECT_EQ(label.FontSize(), 48);
    EXPECT_EQ(label.GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(label.Alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(label.HorizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.VerticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_EQ(label.LineSpacing(), 1.5f);
    EXPECT_TRUE(label.ResizeTextForBestFit());
    EXPECT_EQ(label.ResizeTextMinSize(), 12);
    EXPECT_EQ(label.ResizeTextMaxSize(), 60);
    // The same kind of field as the panel's colour, but written as an array of four numbers, so
    // both notations are covered.
    EXPECT_EQ(label.GetColor(), (Color{0, 1, 0, 1}));

    auto& ok = *at("Canvas/Ok").GetComponent<Button>();
    EXPECT_FALSE(ok.Interactable());
    EXPECT_EQ(ok.GetTransition(), Selectable::Transition::None);
    // The button's own node carries an Image too. Pointing the field at the icon on another node
    // shows that the path in the JSON decides, not the nearest graphic.
    EXPECT_EQ(ok.TargetGraphic(), &icon);
    // 0.9 has no exact binary form, so this equality holds only if the value read from the JSON
    // ends up as the same float as the literal.
    EXPECT_EQ(ok.PressedScale(), 0.9f);
    EXPECT_EQ(ok.Colors().pressedColor, Color::FromBytes(0x80, 0x80, 0x80));
    EXPECT_EQ(ok.Colors().disabledColor, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ok.Colors().colorMultiplier, 2);
    EXPECT_EQ(ok.Colors().normalColor, Color::White()) << "unset members keep their defaults";

    auto& tabs = *at("Canvas/Tabs").GetComponent<ToggleGroup>();
    EXPECT_TRUE(tabs.AllowSwitchOff());
    auto& toggle = *at("Canvas/Toggle").GetComponent<Toggle>();
    EXPECT_TRUE(toggle.IsOn());
    // Check is a child that appears in the JSON after the toggle naming it, so a reference may
    // point forward to a node described later.
    EXPECT_EQ(toggle.GetGraphic(), at("Canvas/Toggle/Check").GetComponent<Image>());
    EXPECT_EQ(toggle.Group(), &tabs);
    // The group is never told about its toggle in the JSON. Being on and naming the group is
    // enough for the toggle to be listed as active.
    EXPECT_EQ(tabs.ActiveToggles(), std::vector<Toggle*>{&toggle});

    auto& field = *at("Canvas/Field").GetComponent<InputField>();
    // The template gives four characters, which take twelve bytes in UTF-8. The limit of 3 keeps
    // three whole characters, so it counts characters and not bytes.
    EXPECT_EQ(field.GetText(), "你好世") << "the character limit applies to the template's text";
    EXPECT_EQ(field.TextComponent(), at("Canvas/Field/Text").GetComponent<Text>());
    EXPECT_EQ(field.Placeholder(), at("Canvas/Field/Placeholder").GetComponent<Text>());
    EXPECT_EQ(field.CharacterLimit(), 3);
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_EQ(field.GetContentType(), InputField::ContentType::Password);
    EXPECT_EQ(field.CaretBlinkRate(), 2);
    EXPECT_EQ(field.CaretWidth(), 5);
    // The field keeps the real text, while the text component shows one asterisk for each of the
    // three characters left after the limit.
    EXPECT_EQ(field.TextComponent()->GetText(), "***");
    // The field holds text, so its placeholder is switched off.
    EXPECT_FALSE(field.Placeholder()->Enabled());

    auto& scroll = *at("Canvas/Scroll").GetComponent<ScrollRect>();
    // Content and viewport are references to nodes, so they are compared with node addresses,
    // unlike the graphics above, which are components.
    EXPECT_EQ(scroll.Content(), &at("Canvas/Scroll/Viewport/Content"));
    EXPECT_EQ(scroll.Viewport(), &at("Canvas/Scroll/Viewport"));
    EXPECT_FALSE(scroll.Horizontal());
    // The JSON sets only the horizontal flag. Vertical is left out and keeps its default of true.
    EXPECT_TRUE(scroll.Vertical());
    EXPECT_EQ(scroll.GetMovementType(), ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroll.Elasticity(), 0.2f);
    EXPECT_FALSE(scroll.Inertia());
    EXPECT_EQ(scroll.DecelerationRate(), 0.5f);
    EXPECT_EQ(scroll.ScrollSensitivity(), 30);

    Node& content = at("Canvas/Scroll/Viewport/Content");
    auto& list = *content.GetComponent<VerticalLayoutGroup>();
    // The offsets are in the order left, right, top, bottom, the same order in which the JSON
    // names them.
    EXPECT_EQ(list.Padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(list.Spacing(), 6);
    EXPECT_EQ(list.ChildAlignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(list.ChildControlWidth());
    EXPECT_TRUE(list.ChildControlHeight());
    EXPECT_FALSE(list.ChildForceExpandWidth());
    EXPECT_FALSE(list.ChildForceExpandHeight());
    // The two axes use different fits so that a mix-up would show in the size checked at the end.
    // The width is the row's minimum 1 plus padding 1 and 2, which is 4. The height is the row's
    // preferred 4 plus padding 3 and 4, which is 11. The spacing of 6 adds nothing because there
    // is a single row.
    auto& fitter = *content.GetComponent<ContentSizeFitter>();
    EXPECT_EQ(fitter.HorizontalFit(), ContentSizeFitter::FitMode::MinSize);
    EXPECT_EQ(fitter.VerticalFit(), ContentSizeFitter::FitMode::PreferredSize);
    Node& row = at("Canvas/Scroll/Viewport/Content/Row");
    EXPECT_EQ(row.GetComponent<HorizontalLayoutGroup>()->Spacing(), 7);
    auto& element = *row.GetComponent<LayoutElement>();
    // Six different numbers are used for the element, so a swap of width and height or of two
    // kinds of size cannot go unnoticed.
    EXPECT_EQ((Vec2{element.MinWidth(), element.MinHeight()}), (Vec2{1, 2}));
    EXPECT_EQ((Vec2{element.PreferredWidth(), element.PreferredHeight()}), (Vec2{3, 4}));
    EXPECT_EQ((Vec2{element.FlexibleWidth(), element.FlexibleHeight()}), (Vec2{5, 6}));
    // And they work together: the content fits its row's minimum width and preferred height.
    EXPECT_EQ(content.LocalRect().Size(), (Vec2{1 + 1 + 2, 3 + 4 + 4}));

    // Uses Build, which takes no parent node, where the gallery was instantiated under one.
    auto system = Read(R"({ "components": [ { "type": "EventSystem", "dragThreshold": 25 } ] })")->Build();
    EXPECT_EQ(system->GetComponent<EventSystem>()->DragThreshold(), 25);
}

// A bad value costs its own field and not the component or the template: the node is still built,
// and the log names the component type and the field.
TEST_F(WidgetTemplateTest, BadValuesAreLoggedWithTheirFieldAndLeaveTheDefault) {
    // Each component has at least one value that cannot be used, while the font size is valid, to
    // show that reading goes on after a fault.
    auto source = Read(R"({ "name": "Bad", "components": [
        { "type": "Text", "alignment": "Middle", "fontSize": 30 },
        { "type": "Camera", "cullingMask": ["ForwardUI", "Backstage"], "viewportRect": [0, 0, 1] },
        { "type": "Canvas", "sortingLayerName": "Top" } ] })");
    Node& bad = source->Instantiate(canvas);
    auto& text = *bad.GetComponent<Text>();
    // The gallery's MiddleCenter is a known name, but Middle alone is not, so the alignment stays
    // at its default.
    EXPECT_EQ(text.Alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(text.FontSize(), 30) << "the rest of the component still loads";
    EXPECT_TRUE(LoggedContaining("field 'Text.alignment': unknown value 'Middle'"))
        << testing::PrintToString(logged);
    EXPECT_TRUE(LoggedContaining("field 'Camera.cullingMask': unknown layer 'Backstage'"));
    // The rectangle has three numbers where the gallery's has four. Only the field name is matched
    // here, not the rest of the message.
    EXPECT_TRUE(LoggedContaining("field 'Camera.viewportRect'"));
    // One unknown layer spoils the whole list. ForwardUI is valid, yet the mask is not reduced to
    // its bit but stays at the default with all bits set.
    EXPECT_EQ(bad.GetComponent<Camera>()->CullingMask(), ~0u);
    EXPECT_TRUE(LoggedContaining("field 'Canvas.sortingLayerName': unknown sorting layer 'Top'"));
}

}  // namespace
