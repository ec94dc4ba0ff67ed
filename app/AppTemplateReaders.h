#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Teaches templates the app shell's components: "GameLaunch", "LaunchView" ("contextTxt",
// "progressTxt", "progressFill"), "SceneLoadingView" ("loadingTxt"), and the views standing in for
// screens not built yet: "HomeView" ("startBtn"), "LaunchGuideView" ("startBtn", "passBtn"),
// "GameView" ("homeBtn") and "DialogView" ("btnOk", "btnCenter", "btnClose", "txtTitle",
// "txtContent", "txtOk", "txtCenter"). Views also take the fields of their bases.
void RegisterAppTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
