#include "app/SettingView.h"

namespace zentrapix {

void SettingView::OnEnter(const ContextPtr& context) {
    SetActive(true);
    // Plays "OnEnter" from its start.
    AnimateView::OnEnter(context);
}

void SettingView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
}

}  // namespace zentrapix
