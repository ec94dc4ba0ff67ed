/*
 * Tells the component registry how to fill the app shell's components from template data. Each
 * registration pairs a component name with a function that binds template field names to members,
 * so the quoted names are a contract with the templates: renaming one here means renaming it
 * there. Views first bind the fields of their base through a shared helper, then their own.
 */
#include "app/AppTemplateReaders.h"

#include "app/AutoToggle.h"
#include "app/GameLaunch.h"
#include "app/HelpView.h"
#include "app/HomeView.h"
#include "app/LaunchGuideView.h"
#include "app/LaunchView.h"
#include "app/SceneLoadingView.h"
#include "app/SettingView.h"
#include "app/ToggleTextColor.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/UiComponentReaders.h"

namespace zentrapix {

namespace {

// Maps the template's texts to the enum. A new type also needs a case in AutoToggle::IsOn, which
// otherwise reports it as off, and in SetOn, which otherwise does nothing.
constexpr engine::EnumName<AutoToggle::Type> kAutoToggleTypes[] = {
    {"SoundEffect", AutoToggle::Type::SoundEffect},
    {"Music", AutoToggle::Type::Music},
    {"Shock", AutoToggle::Type::Shock},
    {"Push", AutoToggle::Type::Push},
};

// The home screen, the first-run guide and the settings and help dialogs with their parts.
void RegisterHomeScreenReaders(engine::ComponentRegistry& registry) {
    registry.Register<HomeView>("HomeView", [](HomeView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("startBtn", v.startBtn);
        f.Reference("settingBtn", v.settingBtn);
        f.Reference("helpBtn", v.helpBtn);
        f.Reference("btnRedPackage", v.btnRedPackage);
        f.Reference("bestScoreTxt", v.bestScoreTxt);
    });
    registry.Register<LaunchGuideView>("LaunchGuideView", [](LaunchGuideView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("nextBtn", v.nextBtn);
        f.Reference("passBtn", v.passBtn);
        f.Reference("startBtn", v.startBtn);
        f.Reference("left", v.left);
        f.Reference("right", v.right);
        // Bound as a list of references, unlike the single ones above.
        f.References("pages", v.pages);
    });
    // Has no fields of its own here, so only those of the animated base are bound.
    registry.Register<SettingView>(
        "SettingView", [](SettingView& v, engine::FieldReader& f) { BindAnimateViewFields(v, f); });
    registry.Register<HelpView>("HelpView", [](HelpView& v, engine::FieldReader& f) {
        BindAnimateViewFields(v, f);
        f.References("toggles", v.toggles);
        f.References("targets", v.targets);
        f.Reference("left", v.left);
        f.Reference("right", v.right);
    });
    registry.Register<AutoToggle>("AutoToggle", [](AutoToggle& c, engine::FieldReader& f) {
        // May stay unset: AutoToggle::Awake then takes the Button on its own node.
        f.Reference("btn", c.btn);
        // Refresh tests this and closeGo before use, so a toggle may have just one of them.
        f.Reference("openGo", c.openGo);
        f.Reference("closeGo", c.closeGo);
        f.Read("toggleType", c.type, kAutoToggleTypes);  // "type" names the component
    });
    registry.Register<ToggleTextColor>("ToggleTextColor", [](ToggleTextColor& c, engine::FieldReader& f) {
        f.Reference("toggle", c.toggle);
        f.Reference("text", c.text);
        f.Read("normalColor", c.normalColor);
        f.Read("selectedColor", c.selectedColor);
    });
}

}  // namespace

void RegisterAppTemplateReaders(engine::ComponentRegistry& registry) {
    // Registered without a reader, as the launch sequence takes no template fields.
    registry.Register<GameLaunch>("GameLaunch");
    // Binds no base view fields, unlike the screens and dialogs.
    registry.Register<LaunchView>("LaunchView", [](LaunchView& c, engine::FieldReader& f) {
        f.Reference("contextTxt", c.contextTxt);
        f.Reference("progressTxt", c.progressTxt);
        f.Reference("progressFill", c.progressFill);
    });
    registry.Register<SceneLoadingView>("SceneLoadingView", [](SceneLoadingView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("loadingTxt", v.loadingTxt);
    });

    RegisterHomeScreenReaders(registry);
}

}  // namespace zentrapix
