#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// The in-game views and their parts as templates name them: "GameView" ("highTxt", "scoreTxt",
// "ComboBox", "backBtn", "pauseBtn", "helpBtn", "redBtn"), "PauseView", "GameOverView",
// "NewRecordView", "ResurrectionView", "ContinueGameView" (their buttons and texts under the
// classes' field names) and "BtnUseItem" ("adGroup", "freeGroup", "cntTxt"). Views also take the
// fields of their bases.
void RegisterGameViewTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
