/*
 * Connects field names in view templates to members of the view layer's components. The Bind
 * functions fill the fields of the view bases and are meant to be called from a concrete view's
 * reader, while RegisterUiComponentReaders gives the registry the components that are used as they
 * are. The quoted names are the contract with the templates: a member can be renamed freely, a
 * string only together with the templates that use it.
 */
#include "ui/UiComponentReaders.h"

#include "engine/input/Key.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/AnimateView.h"
#include "ui/BaseView.h"
#include "ui/ButtonAudio.h"
#include "ui/ButtonAudioIgnore.h"
#include "ui/CanvasLayer.h"
#include "ui/ClickEventBinding.h"
#include "ui/ParticleLayer.h"

namespace zentrapix {

namespace {

using engine::EnumName;
using engine::Key;

// The key names a template can use for "keyCode"; a further key needs an entry here first.
constexpr EnumName<Key> kKeys[] = {
    {"Escape", Key::Escape}, {"Left", Key::Left},   {"Right", Key::Right},   {"Up", Key::Up},
    {"Down", Key::Down},     {"Space", Key::Space}, {"Return", Key::Return}, {"Backspace", Key::Backspace},
    {"Delete", Key::Delete}, {"Home", Key::Home},   {"End", Key::End},       {"Tab", Key::Tab},
    {"A", Key::A},           {"D", Key::D},         {"W", Key::W},           {"S", Key::S},
    {"F12", Key::F12},
};

constexpr EnumName<NativeAdType> kNativeAdTypes[] = {
    {"None", NativeAdType::None}, {"Banner", NativeAdType::Banner}, {"LevelComplete", NativeAdType::LevelComplete}};

}  // namespace

void BindBaseViewFields(BaseView& view, engine::FieldReader& fields) {
    fields.Read("nativeAdTypes", view.nativeAdTypes, kNativeAdTypes);
    fields.Reference("adParent", view.adParent);
    fields.Reference("mMaskBtn", view.mMaskBtn);
    fields.Reference("mCloseBtn", view.mCloseBtn);
}

// Binds the base fields as well, so the reader of an animated view calls this one alone.
void BindAnimateViewFields(AnimateView& view, engine::FieldReader& fields) {
    BindBaseViewFields(view, fields);
    fields.Reference("_animator", view._animator);
    fields.References("anims", view.anims);
}

void RegisterUiComponentReaders(engine::ComponentRegistry& registry) {
    registry.Register<ClickEventBinding>("ClickEventBinding",
                                         [](ClickEventBinding& c, engine::FieldReader& f) {
                                             f.Reference("keyButton", c.keyButton);
                                             f.Read("keyCode", c.keyCode, kKeys);
                                         });
    registry.Register<CanvasLayer>("CanvasLayer", [](CanvasLayer& c, engine::FieldReader& f) {
        f.Reference("selfCanvas", c.selfCanvas);
    });
    // Registered without a reader, like the two below: these components take no fields from the
    // template.
    registry.Register<ParticleLayer>("ParticleLayer");
    registry.Register<ButtonAudio>("ButtonAudio");
    registry.Register<ButtonAudioIgnore>("ButtonAudioIgnore");
}

}  // namespace zentrapix
