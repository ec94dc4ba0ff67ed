#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zentrapix {

// Teaches templates the dialogs, tips and the notice ticker:
// "DialogView" ("btnOk", "btnCenter", "btnClose" buttons; "txtTitle", "txtContent", "txtOk",
// "txtCenter" LocalizedText labels), "TipView" ("contextTxt", "canvasGroup", "panel", "fitter",
// "maxTextWidth") and "NoticeTip" ("root", "parent" nodes; "lineTemplate" the template path of one line). The
// views also take the fields of AnimateView.
void RegisterDialogTemplateReaders(engine::ComponentRegistry& registry);

}  // namespace zentrapix
