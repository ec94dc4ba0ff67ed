/*
 * Teaches the component registry how to fill the gameplay views and the item button from template
 * data. Each registration pairs a type name with a lambda that receives the component and a field
 * reader. For the views, the lambda first calls a shared helper for the inherited fields, then
 * binds the view's own references by key. The lambdas capture nothing, so they work on just the
 * two objects passed in.
 */
#include "gameplay/ViewTemplateReaders.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "gameplay/BtnUseItem.h"
#include "gameplay/ContinueGameView.h"
#include "gameplay/GameOverView.h"
#include "gameplay/GameView.h"
#include "gameplay/NewRecordView.h"
#include "gameplay/PauseView.h"
#include "gameplay/ResurrectionView.h"
#include "ui/UiComponentReaders.h"

namespace zentrapix {

void RegisterGameViewTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<GameView>("GameView", [](GameView& v, engine::FieldReader& f) {
        // GameView goes through the base-view helper, the other views here through the
        // animate-view one.
        BindBaseViewFields(v, f);
        f.Reference("highTxt", v.highTxt);
        f.Reference("scoreTxt", v.scoreTxt);
        f.Reference("ComboBox", v.ComboBox);
        f.Reference("backBtn", v.backBtn);
        f.Reference("pauseBtn", v.pauseBtn);
        f.Reference("helpBtn", v.helpBtn);
        f.Reference("redBtn", v.redBtn);
    });
    registry.Register<PauseView>("PauseView", [](PauseView& v, engine::FieldReader& f) {
        // PauseView tests these handles before use, so one left empty only disables its own button
        // or label.
        BindAnimateViewFields(v, f);
        f.Reference("restartBtn", v.restartBtn);
        f.Reference("continueBtn", v.continueBtn);
        f.Reference("homeBtn", v.homeBtn);
        f.Reference("scoreTxt", v.scoreTxt);
        f.Reference("scoreHightTxt", v.scoreHightTxt);
    });
    registry.Register<GameOverView>("GameOverView", [](GameOverView& v, engine::FieldReader& f) {
        BindAnimateViewFields(v, f);
        f.Reference("scoreTxt", v.scoreTxt);
        // The key is matched as spelled, so correcting it in code alone would no longer fit the
        // templates.
        f.Reference("hightScoreTxt", v.hightScoreTxt);
        f.Reference("resetBtn", v.resetBtn);
        f.Reference("homeBtn", v.homeBtn);
        f.Reference("rankObj", v.rankObj);
        f.Reference("infoRoot", v.infoRoot);
    });
    registry.Register<NewRecordView>(
        "NewRecordView", [](NewRecordView& v, engine::FieldReader& f) { BindAnimateViewFields(v, f); });
    registry.Register<ResurrectionView>("ResurrectionView", [](ResurrectionView& v, engine::FieldReader& f) {
        BindAnimateViewFields(v, f);
        f.Reference("continueBtn", v.continueBtn);
        f.Reference("noBtn", v.noBtn);
        f.Reference("progressImg", v.progressImg);
        // Fills a vector whose order matters: the view lights hearts from index 0 upward.
        f.References("hearts", v.hearts);
        f.Reference("numTxt", v.numTxt);
    });
    registry.Register<ContinueGameView>("ContinueGameView", [](ContinueGameView& v, engine::FieldReader& f) {
        BindAnimateViewFields(v, f);
        f.Reference("homeBtn", v.homeBtn);
        f.Reference("resetBtn", v.resetBtn);
        f.Reference("continueBtn", v.continueBtn);
    });
    // No view helper here: the button reads just its own three references.
    registry.Register<BtnUseItem>("BtnUseItem", [](BtnUseItem& c, engine::FieldReader& f) {
        f.Reference("adGroup", c.adGroup);
        f.Reference("freeGroup", c.freeGroup);
        f.Reference("cntTxt", c.cntTxt);
    });
}

}  // namespace zentrapix
