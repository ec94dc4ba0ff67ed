#include "app/AppTemplateReaders.h"

#include "app/GameLaunch.h"
#include "app/LaunchView.h"
#include "app/SceneLoadingView.h"
#include "app/standins/GameView.h"
#include "app/standins/HomeView.h"
#include "app/standins/LaunchGuideView.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/UiComponentReaders.h"

namespace zentrapix {

void RegisterAppTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<GameLaunch>("GameLaunch");
    registry.Register<LaunchView>("LaunchView", [](LaunchView& c, engine::FieldReader& f) {
        f.Reference("contextTxt", c.contextTxt);
        f.Reference("progressTxt", c.progressTxt);
        f.Reference("progressFill", c.progressFill);
    });
    registry.Register<SceneLoadingView>("SceneLoadingView", [](SceneLoadingView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("loadingTxt", v.loadingTxt);
    });

    registry.Register<standins::HomeView>("HomeView", [](standins::HomeView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("startBtn", v.startBtn);
    });
    registry.Register<standins::LaunchGuideView>("LaunchGuideView",
                                                 [](standins::LaunchGuideView& v, engine::FieldReader& f) {
                                                     BindBaseViewFields(v, f);
                                                     f.Reference("startBtn", v.startBtn);
                                                     f.Reference("passBtn", v.passBtn);
                                                 });
    registry.Register<standins::GameView>("GameView", [](standins::GameView& v, engine::FieldReader& f) {
        BindBaseViewFields(v, f);
        f.Reference("homeBtn", v.homeBtn);
    });
}

}  // namespace zentrapix
