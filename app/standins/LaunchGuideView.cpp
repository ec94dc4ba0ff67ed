/*
 * Sends both buttons through the same StartGame, which closes the guide and asks GlobalGameManager
 * for a game.
 */
#include "app/standins/LaunchGuideView.h"

#include "app/GlobalGameManager.h"

namespace zentrapix::standins {

void LaunchGuideView::OnInit() {
    BaseView::OnInit();
    // Either button may be unset and is then skipped.
    for (const auto& button : {startBtn, passBtn})
        if (button)
            button->OnClick().AddListener([self = engine::Handle<LaunchGuideView>(this)] {
                if (self)
                    self->StartGame();
            });
}

void LaunchGuideView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
}

void LaunchGuideView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void LaunchGuideView::StartGame() {
    // The pop comes first and does not depend on the manager, so the guide closes even when there
    // is none.
    UIPopSelf();
    if (GlobalGameManager* manager = GlobalGameManager::Instance())
        manager->StartGame("Launch", 0);
}

}  // namespace zentrapix::standins
