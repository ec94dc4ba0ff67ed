/*
 * Wires the guide's buttons once in OnInit and then works from a single piece of state, curPage.
 * The page handlers change that index and call Refresh, which derives the visible page and the
 * button states from it. Entering the guide goes back to page 0. Skip and start both end in
 * StartGame, which leaves the guide before it asks for a game.
 */
#include "app/LaunchGuideView.h"

#include <algorithm>

#include "app/GlobalGameManager.h"

namespace zentrapix {

namespace {

// A null button is skipped, so each binding is optional. The listener holds a handle instead of
// the raw pointer, so a click after the view is gone does nothing.
void OnClickCall(engine::Button* button, LaunchGuideView* view, void (LaunchGuideView::*action)()) {
    if (!button)
        return;
    button->OnClick().AddListener([self = engine::Handle<LaunchGuideView>(view), action] {
        if (self)
            (self.Get()->*action)();
    });
}

// The button of a two-state arrow: its own, or the one on its object.
engine::Button* ArrowButton(const engine::Handle<ButtonSwitchObj>& arrow) {
    if (!arrow)
        return nullptr;
    return arrow->btn ? arrow->btn.Get() : arrow->GetNode().GetComponent<engine::Button>();
}

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button)
        button->GetNode().SetActive(shown);
}

}  // namespace

void LaunchGuideView::OnInit() {
    BaseView::OnInit();
    OnClickCall(nextBtn.Get(), this, &LaunchGuideView::NextPage);
    OnClickCall(ArrowButton(right), this, &LaunchGuideView::NextPage);
    OnClickCall(ArrowButton(left), this, &LaunchGuideView::PrevPage);
    OnClickCall(passBtn.Get(), this, &LaunchGuideView::StartGame);
    OnClickCall(startBtn.Get(), this, &LaunchGuideView::StartGame);
}

void LaunchGuideView::OnEnter(const ContextPtr& context) {
    BaseView::OnEnter(context);
    SetActive(true);
    curPage = 0;
    Refresh();
}

void LaunchGuideView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void LaunchGuideView::NextPage() {
    // The inner max keeps the upper bound at 0 for a guide without pages; with three pages, index
    // 2 stays at 2.
    curPage = std::min(curPage + 1, std::max(PageCount() - 1, 0));
    Refresh();
}

void LaunchGuideView::PrevPage() {
    curPage = std::max(curPage - 1, 0);
    Refresh();
}

void LaunchGuideView::Refresh() {
    for (int i = 0; i < PageCount(); ++i)
        if (pages[i])
            pages[i]->SetActive(i == curPage);
    // A guide without pages is all last page: it can only be started.
    const bool lastPage = curPage >= PageCount() - 1;
    SetShown(nextBtn, !lastPage);
    SetShown(passBtn, !lastPage);
    SetShown(startBtn, lastPage);
    if (left)
        left->SetButtonEnable(curPage > 0);
    if (right)
        right->SetButtonEnable(curPage < PageCount() - 1);
}

void LaunchGuideView::StartGame() {
    UIPopSelf();
    if (GlobalGameManager* manager = GlobalGameManager::Instance())
        manager->StartGame(kGameSource, 0);
}

}  // namespace zentrapix
