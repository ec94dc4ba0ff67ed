/*
 * Registers one reader function for each of three component types; a reader copies named template
 * fields into the members of the component it is handed. The quoted names are the contract with
 * the template data, so renaming one breaks the binding even though the code still compiles.
 */
#include "ui/DialogTemplateReaders.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/DialogView.h"
#include "ui/NoticeTip.h"
#include "ui/TipView.h"
#include "ui/UiComponentReaders.h"

namespace zentrapix {

void RegisterDialogTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<DialogView>("DialogView", [](DialogView& v, engine::FieldReader& f) {
        // The fields shared by animated views come from this common helper, which TipView uses as
        // well.
        BindAnimateViewFields(v, f);
        f.Reference("btnOk", v.btnOk);
        f.Reference("btnCenter", v.btnCenter);
        f.Reference("btnClose", v.btnClose);
        f.Reference("txtTitle", v.txtTitle);
        f.Reference("txtContent", v.txtContent);
        f.Reference("txtOk", v.txtOk);
        f.Reference("txtCenter", v.txtCenter);
    });
    registry.Register<TipView>("TipView", [](TipView& v, engine::FieldReader& f) {
        BindAnimateViewFields(v, f);
        f.Reference("contextTxt", v.contextTxt);
        f.Reference("canvasGroup", v.canvasGroup);
        f.Reference("panel", v.panel);
        f.Reference("fitter", v.fitter);
        f.Read("maxTextWidth", v.maxTextWidth);
    });
    registry.Register<NoticeTip>("NoticeTip", [](NoticeTip& c, engine::FieldReader& f) {
        f.Reference("root", c.root);
        // A template path is a plain value, hence Read; the nodes around it are bound with
        // Reference.
        f.Read("lineTemplate", c.lineTemplate);
        f.Reference("parent", c.parent);
        f.Read("active", c.active);
    });
}

}  // namespace zentrapix
