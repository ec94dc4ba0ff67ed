/*
 * Treats the stay as a countdown: the end of the enter animation arms it, Update drains it by
 * frame time and pops the view.
 */
#include "gameplay/NewRecordView.h"

#include "engine/core/Engine.h"

namespace zentrapix {

void NewRecordView::OnEnter(const ContextPtr& context) {
    isTimeOver = false;
    SetActive(true);
    AnimateView::OnEnter(context);
}

void NewRecordView::OnEnterAnimateEnd(const ContextPtr& context) {
    AnimateView::OnEnterAnimateEnd(context);
    showTime = kShowSeconds;
    isTimeOver = true;
}

void NewRecordView::Update() {
    if (!isTimeOver)
        return;
    showTime -= engine::Engine::Instance().GetTime().deltaTime();
    if (showTime > 0)
        return;
    // Cleared before the pop, so an Update during the exit cannot pop a second time.
    isTimeOver = false;
    UIPopSelf();
}

void NewRecordView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
}

}  // namespace zentrapix
