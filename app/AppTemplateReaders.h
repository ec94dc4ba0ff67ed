#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Teaches templates the app shell's components: "GameLaunch", "LaunchView" ("contextTxt",
// "progressTxt", "progressFill"), "SceneLoadingView" ("loadingTxt"); the home screen "HomeView"
// ("startBtn", "settingBtn", "helpBtn", "btnRedPackage", "bestScoreTxt"), the first-run guide
// "LaunchGuideView" ("nextBtn", "passBtn", "startBtn", "left", "right", "pages"), the dialogs
// "SettingView" and "HelpView" ("toggles", "targets", "left", "right") with their parts "AutoToggle"
// ("btn", "openGo", "closeGo", "toggleType": SoundEffect, Music, Shock or Push) and "ToggleTextColor"
// ("toggle", "text", "normalColor", "selectedColor"). Views also take the fields of their bases.
void RegisterAppTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
