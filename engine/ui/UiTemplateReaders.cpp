/*
 * Teaches templates how to fill in the UI widgets and the camera: each registration ties a
 * component name to a type and, where it has settings, to a reader that copies fields into the
 * component. Most fields go through the two Set helpers, which call the component's own setter
 * only when the read succeeds, so a setting that is not read stays as it was. Readers build on one
 * another: ReadGraphic serves everything drawn as a graphic, and one shared lambda serves the
 * selectable widgets. Enum fields are looked up by name in the tables at the top. Links to other
 * nodes bypass the setters and go through Reference into handle members.
 */
#include "engine/ui/UiTemplateReaders.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// --- enum names ----------------------------------------------------------------------------------

constexpr EnumName<GraphicMaterial> kMaterials[] = {{"Default", GraphicMaterial::Default},
                                                    {"Grey", GraphicMaterial::Grey}};
// In each table the string is what a template spells and the enumerator is what the setter
// receives. Changing a string breaks the templates that use it; a new enumerator cannot be chosen
// from a template until it gets a row here.
constexpr EnumName<Image::Type> kImageTypes[] = {
    {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
constexpr EnumName<Image::FillMethod> kFillMethods[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                        {"Vertical", Image::FillMethod::Vertical},
                                                        {"Radial90", Image::FillMethod::Radial90},
                                                        {"Radial180", Image::FillMethod::Radial180},
                                                        {"Radial360", Image::FillMethod::Radial360}};
// Shared by the "alignment" of texts and the "childAlignment" of layout groups, so a change here
// reaches both.
constexpr EnumName<TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr EnumName<FontStyle> kFontStyles[] = {{"Normal", FontStyle::Normal},
                                               {"Bold", FontStyle::Bold},
                                               {"Italic", FontStyle::Italic},
                                               {"BoldAndItalic", FontStyle::BoldAndItalic}};
constexpr EnumName<HorizontalWrapMode> kHorizontalWraps[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                             {"Overflow", HorizontalWrapMode::Overflow}};
// "Overflow" is also a name in the horizontal table, but there it stands for a value of another
// enum. The enum Set helper takes its enum type from the setter, so passing the wrong table does
// not compile.
constexpr EnumName<VerticalWrapMode> kVerticalWraps[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                         {"Overflow", VerticalWrapMode::Overflow}};
constexpr EnumName<RenderMode> kRenderModes[] = {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}};
constexpr EnumName<CanvasScaler::ScaleMode> kScaleModes[] = {
    {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
constexpr EnumName<CanvasScaler::ScreenMatchMode> kMatchModes[] = {
    {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
    {"Expand", CanvasScaler::ScreenMatchMode::Expand},
    {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}};
constexpr EnumName<CameraClearFlags> kClearFlags[] = {{"SolidColor", CameraClearFlags::SolidColor},
                                                      {"Depth", CameraClearFlags::Depth},
                                                      {"Nothing", CameraClearFlags::Nothing}};
constexpr EnumName<Selectable::Transition> kTransitions[] = {
    {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}};
constexpr EnumName<InputField::ContentType> kContentTypes[] = {
    {"Standard", InputField::ContentType::Standard},
    {"IntegerNumber", InputField::ContentType::IntegerNumber},
    {"DecimalNumber", InputField::ContentType::DecimalNumber},
    {"Alphanumeric", InputField::ContentType::Alphanumeric},
    {"Password", InputField::ContentType::Password}};
constexpr EnumName<ScrollRect::MovementType> kMovementTypes[] = {
    {"Unrestricted", ScrollRect::MovementType::Unrestricted},
    {"Elastic", ScrollRect::MovementType::Elastic},
    {"Clamped", ScrollRect::MovementType::Clamped}};
// Serves both axes of the fitter, which are read as two separate fields.
constexpr EnumName<ContentSizeFitter::FitMode> kFitModes[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

// --- helpers -------------------------------------------------------------------------------------

// Reads a field and hands it to a setter, so that the widget's own checks apply.
template <class Object, class Class, class Value>
void Set(FieldReader& f, std::string_view key, Object& object, void (Class::*setter)(Value)) {
    // A setter may take its argument by value or by const reference. Stripping both gives a plain
    // local that Read can write to: a parameter of const std::string& becomes a std::string.
    std::remove_cvref_t<Value> value{};
    // The setter runs only after a successful read, so the empty starting value never reaches the
    // component by itself.
    if (f.Read(key, value))
        (object.*setter)(value);
}
// The enum form of Set. E is deduced from the setter alone: type_identity_t keeps the table out of
// deduction, so a plain array such as kAnchors can convert to the span. Object and Class are
// separate parameters because a pointer to an inherited setter carries the base class that
// declares it, as when LayoutGroup's SetChildAlignment is applied to a
// HorizontalOrVerticalLayoutGroup.
template <class Object, class Class, class Value, class E = std::remove_cvref_t<Value>>
void Set(FieldReader& f, std::string_view key, Object& object, void (Class::*setter)(Value),
         std::type_identity_t<std::span<const EnumName<E>>> names) {
    E value{};
    if (f.Read(key, value, names))
        (object.*setter)(value);
}

// The settings common to all graphics. The image, text and rounded rectangle readers call this
// first and then add their own fields, so a field added here becomes available to all three.
void ReadGraphic(Graphic& c, FieldReader& f) {
    Set(f, "color", c, &Graphic::SetColor);
    Set(f, "raycastTarget", c, &Graphic::SetRaycastTarget);
    Set(f, "material", c, &Graphic::SetMaterial, kMaterials);
}

// Applies the fields in the order written here, not in the order of the template: the sprite
// first, then how it is drawn and filled, and the native size last.
void ReadImage(Image& c, FieldReader& f) {
    ReadGraphic(c, f);
    // There are three outcomes: a field that is not read keeps the current sprite, an empty path
    // clears it, and any other path is loaded through the engine's resources.
    if (std::string path; f.Read("sprite", path))
        c.SetSprite(path.empty() ? nullptr : Engine::Instance().GetResources().Load<Sprite>(path));
    Set(f, "imageType", c, &Image::SetType, kImageTypes);  // "type" names the component
    Set(f, "preserveAspect", c, &Image::SetPreserveAspect);
    Set(f, "fillCenter", c, &Image::SetFillCenter);
    Set(f, "fillMethod", c, &Image::SetFillMethod, kFillMethods);
    Set(f, "fillOrigin", c, &Image::SetFillOrigin);
    Set(f, "fillAmount", c, &Image::SetFillAmount);
    Set(f, "fillClockwise", c, &Image::SetFillClockwise);
    // This is a command rather than a stored setting: true resizes the image once, here, while
    // false does the same as leaving the field out. It has to stay below the sprite field, so that
    // the sprite named by the template is already in place when the size is taken.
    if (bool native = false; f.Read("setNativeSize", native) && native)
        c.SetNativeSize();
}

void ReadText(Text& c, FieldReader& f) {
    ReadGraphic(c, f);
    Set(f, "text", c, &Text::SetText);
    // An empty path sets no font, which leaves the text to the default font of UiSystem. Any other
    // path is loaded in the same way as an image's sprite.
    if (std::string path; f.Read("font", path))
        c.SetFont(path.empty() ? nullptr : Engine::Instance().GetResources().Load<Font>(path));
    Set(f, "fontSize", c, &Text::SetFontSize);
    Set(f, "fontStyle", c, &Text::SetFontStyle, kFontStyles);
    Set(f, "alignment", c, &Text::SetAlignment, kAnchors);
    Set(f, "horizontalOverflow", c, &Text::SetHorizontalOverflow, kHorizontalWraps);
    Set(f, "verticalOverflow", c, &Text::SetVerticalOverflow, kVerticalWraps);
    Set(f, "lineSpacing", c, &Text::SetLineSpacing);
    // These three keys are shorter than the setters they reach: "bestFit", "minSize" and "maxSize"
    // set the ResizeText properties. The minimum is applied before the maximum.
    Set(f, "bestFit", c, &Text::SetResizeTextForBestFit);
    Set(f, "minSize", c, &Text::SetResizeTextMinSize);
    Set(f, "maxSize", c, &Text::SetResizeTextMaxSize);
}

// The culling mask and the viewport arrive as lists and are checked by hand, with errors reported
// under their field names. The remaining settings are single values and go through Set.
void ReadCamera(Camera& c, FieldReader& f) {
    if (std::vector<std::string> layers; f.Read("cullingMask", layers)) {
        // The mask is built from zero, so the list replaces the camera's mask instead of adding to
        // it. An empty list therefore gives a mask of 0, and a name listed twice changes nothing
        // because the bits are or-ed together.
        uint32_t mask = 0;
        bool ok = true;
        for (const std::string& name : layers) {
            const int layer = Layer::NameToLayer(name);
            // A negative index means that no layer has this name. The loop stops at the first such
            // name, so a list with several unknown layers reports one error.
            if (layer < 0) {
                f.ReportError("cullingMask", "unknown layer '" + name + "'");
                ok = false;
                break;
            }
            mask |= Layer::Mask(layer);
        }
        // One unknown name rejects the whole list. The camera then keeps the mask it had, rather
        // than getting one made from the names before the bad entry.
        if (ok)
            c.SetCullingMask(mask);
    }
    // Needs exactly four numbers, in the order x, y, width, height. [0, 0.5, 1, 0.5] is passed on
    // as it stands, while [0, 0.5, 1] has only three entries, so it is reported and the old
    // viewport stays.
    if (std::vector<float> v; f.Read("viewportRect", v)) {
        if (v.size() == 4)
            c.SetViewportRect({v[0], v[1], v[2], v[3]});
        else
            f.ReportError("viewportRect", "expected [x, y, width, height]");
    }
    Set(f, "depth", c, &Camera::SetDepth);
    Set(f, "clearFlags", c, &Camera::SetClearFlags, kClearFlags);
    Set(f, "backgroundColor", c, &Camera::SetBackgroundColor);
    Set(f, "orthographicSize", c, &Camera::SetOrthographicSize);
}

// Takes the common base of the horizontal and vertical groups, so one function can be registered
// for both types.
void ReadLayoutGroup(HorizontalOrVerticalLayoutGroup& c, FieldReader& f) {
    f.ReadObject("padding", [&c](FieldReader& p) {
        // Starts from the group's current padding so that a template may name only some sides.
        // With 4 on every side, a padding object holding just "left": 10 ends up as 10 on the left
        // and 4 on the other three. The result goes back through the setter as one value.
        RectOffset padding = c.Padding();
        p.Read("left", padding.left);
        p.Read("right", padding.right);
        p.Read("top", padding.top);
        p.Read("bottom", padding.bottom);
        c.SetPadding(padding);
    });
    Set(f, "spacing", c, &HorizontalOrVerticalLayoutGroup::SetSpacing);
    Set(f, "childAlignment", c, &LayoutGroup::SetChildAlignment, kAnchors);
    Set(f, "childControlWidth", c, &HorizontalOrVerticalLayoutGroup::SetChildControlWidth);
    Set(f, "childControlHeight", c, &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    Set(f, "childForceExpandWidth", c, &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth);
    Set(f, "childForceExpandHeight", c, &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

}  // namespace

// Each string given to Register is the name by which templates ask for that component. Free
// functions are passed as they are, and the other readers are small lambdas. The readers for
// widgets with links write to handle members directly instead of calling setters.
void RegisterUiTemplateReaders(ComponentRegistry& registry) {
    // Widgets keep their links to other nodes as handles the template binds before they wake.
    const auto readSelectable = [](Selectable& c, FieldReader& f) {
        Set(f, "interactable", c, &Selectable::SetInteractable);
        Set(f, "transition", c, &Selectable::SetTransition, kTransitions);
        f.ReadObject("colors", [&c](FieldReader& colors) {
            // Works like the padding of layout groups: the block starts as a copy of the current
            // colors, so a template that gives only "pressedColor" leaves the normal and disabled
            // colors and the multiplier alone.
            ColorBlock block = c.Colors();
            colors.Read("normalColor", block.normalColor);
            colors.Read("pressedColor", block.pressedColor);
            colors.Read("disabledColor", block.disabledColor);
            colors.Read("colorMultiplier", block.colorMultiplier);
            c.SetColors(block);
        });
        // Passes the handle member itself, because the target is bound later, after this reader
        // has run. No reader may use the linked object here; the same goes for every other
        // Reference call below.
        f.Reference("targetGraphic", c.m_TargetGraphic);
        Set(f, "pressedScale", c, &Selectable::SetPressedScale);
    };

    // --- drawing --------------------------------------------------------------------------------
    registry.Register<Camera>("Camera", ReadCamera);
    registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
        Set(f, "renderMode", c, &Canvas::SetRenderMode, kRenderModes);
        f.Reference("worldCamera", c.m_Camera);
        if (std::string name; f.Read("sortingLayerName", name)) {
            // Ids from 0 up are valid, so the test must be >= 0 and not a plain truth test, which
            // would reject the layer with id 0. An unknown name is reported and the canvas keeps
            // its current layer.
            if (const int id = SortingLayer::IdFromName(name); id >= 0)
                c.SetSortingLayerId(id);
            else
                f.ReportError("sortingLayerName", "unknown sorting layer '" + name + "'");
        }
        Set(f, "sortingOrder", c, &Canvas::SetSortingOrder);
        Set(f, "overrideSorting", c, &Canvas::SetOverrideSorting);
        Set(f, "scaleFactor", c, &Canvas::SetScaleFactor);
    });
    registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& c, FieldReader& f) {
        Set(f, "uiScaleMode", c, &CanvasScaler::SetUiScaleMode, kScaleModes);
        Set(f, "referenceResolution", c, &CanvasScaler::SetReferenceResolution);
        Set(f, "screenMatchMode", c, &CanvasScaler::SetScreenMatchMode, kMatchModes);
        Set(f, "matchWidthOrHeight", c, &CanvasScaler::SetMatchWidthOrHeight);
        // The canvas reader has a field of the same name. Each reader sees the fields of its own
        // component, so this one sets the scaler's factor and the other the canvas's.
        Set(f, "scaleFactor", c, &CanvasScaler::SetScaleFactor);
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, FieldReader& f) {
        Set(f, "alpha", c, &CanvasGroup::SetAlpha);
        Set(f, "interactable", c, &CanvasGroup::SetInteractable);
        Set(f, "blocksRaycasts", c, &CanvasGroup::SetBlocksRaycasts);
        Set(f, "ignoreParentGroups", c, &CanvasGroup::SetIgnoreParentGroups);
    });
    registry.Register<Image>("Image", ReadImage);
    registry.Register<Text>("Text", ReadText);
    // Adds a single setting of its own, the corner radius, to the common graphic fields.
    registry.Register<RoundedRect>("RoundedRect", [](RoundedRect& c, FieldReader& f) {
        ReadGraphic(c, f);
        Set(f, "radius", c, &RoundedRect::SetRadius);
    });
    registry.Register<Mask>(
        "Mask", [](Mask& c, FieldReader& f) { Set(f, "showMaskGraphic", c, &Mask::SetShowMaskGraphic); });
    // Registered without a reader: a template can add this component, but there are no fields to
    // set on it.
    registry.Register<RectMask2D>("RectMask2D");

    // --- input ----------------------------------------------------------------------------------
    registry.Register<EventSystem>("EventSystem", [](EventSystem& c, FieldReader& f) {
        Set(f, "dragThreshold", c, &EventSystem::SetDragThreshold);
    });
    // The lambda holds a copy of readSelectable. A reference would dangle, since readSelectable is
    // a local of this function and the registered reader is called after the function has
    // returned. A button has no fields beyond the selectable ones.
    registry.Register<Button>("Button",
                              [readSelectable](Button& c, FieldReader& f) { readSelectable(c, f); });
    registry.Register<Toggle>("Toggle", [readSelectable](Toggle& c, FieldReader& f) {
        readSelectable(c, f);
        // Stored straight in the member instead of through a setter, so nothing reacts to the new
        // state while the links to the graphic and the group below are still unbound.
        f.Read("isOn", c.m_IsOn);
        f.Reference("graphic", c.m_Graphic);
        f.Reference("group", c.m_Group);
    });
    registry.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& c, FieldReader& f) {
        Set(f, "allowSwitchOff", c, &ToggleGroup::SetAllowSwitchOff);
    });
    registry.Register<InputField>("InputField", [readSelectable](InputField& c, FieldReader& f) {
        readSelectable(c, f);
        // Like a toggle's state, the starting text goes directly into the member, because the text
        // component and placeholder that would show it are not bound yet at this point.
        f.Read("text", c.m_Text);
        f.Reference("textComponent", c.m_TextComponent);
        f.Reference("placeholder", c.m_Placeholder);
        Set(f, "characterLimit", c, &InputField::SetCharacterLimit);
        Set(f, "readOnly", c, &InputField::SetReadOnly);
        Set(f, "contentType", c, &InputField::SetContentType, kContentTypes);
        Set(f, "caretBlinkRate", c, &InputField::SetCaretBlinkRate);
        Set(f, "caretWidth", c, &InputField::SetCaretWidth);
    });
    registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& c, FieldReader& f) {
        // The content and the viewport are links to other nodes, bound later; everything after
        // them is a plain setting of the scroll view itself.
        f.Reference("content", c.m_Content);
        f.Reference("viewport", c.m_Viewport);
        Set(f, "horizontal", c, &ScrollRect::SetHorizontal);
        Set(f, "vertical", c, &ScrollRect::SetVertical);
        Set(f, "movementType", c, &ScrollRect::SetMovementType, kMovementTypes);
        Set(f, "elasticity", c, &ScrollRect::SetElasticity);
        Set(f, "inertia", c, &ScrollRect::SetInertia);
        Set(f, "decelerationRate", c, &ScrollRect::SetDecelerationRate);
        Set(f, "scrollSensitivity", c, &ScrollRect::SetScrollSensitivity);
    });

    // --- layout ---------------------------------------------------------------------------------
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", ReadLayoutGroup);
    // Uses the same reader as the vertical group. The direction is not a template field: it
    // belongs to the component type, as VerticalLayoutGroup shows by passing its axis to the base
    // constructor.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", ReadLayoutGroup);
    // The sizes are read independently of one another, so a template can give just a minimum width
    // and leave the remaining values at what the component started with.
    registry.Register<LayoutElement>("LayoutElement", [](LayoutElement& c, FieldReader& f) {
        Set(f, "ignoreLayout", c, &LayoutElement::SetIgnoreLayout);
        Set(f, "minWidth", c, &LayoutElement::SetMinWidth);
        Set(f, "minHeight", c, &LayoutElement::SetMinHeight);
        Set(f, "preferredWidth", c, &LayoutElement::SetPreferredWidth);
        Set(f, "preferredHeight", c, &LayoutElement::SetPreferredHeight);
        Set(f, "flexibleWidth", c, &LayoutElement::SetFlexibleWidth);
        Set(f, "flexibleHeight", c, &LayoutElement::SetFlexibleHeight);
    });
    // Each axis has its own mode, so a template can fit the height to the preferred size and leave
    // the width unconstrained.
    registry.Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, FieldReader& f) {
        Set(f, "horizontalFit", c, &ContentSizeFitter::SetHorizontalFit, kFitModes);
        Set(f, "verticalFit", c, &ContentSizeFitter::SetVerticalFit, kFitModes);
    });
}

}  // namespace engine
