/*
 * Turns the pages of the help dialog. The arrows, the indicator toggles and the opening of the
 * view all go through SwitchPage, which sets curIndex and brings the arrows, toggles and page
 * objects in line with it. Changing a toggle there can reach the same listener that handles taps,
 * so m_Switching must be on while they change.
 */
#include "app/HelpView.h"

#include <algorithm>

#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

// A button set on the arrow wins; otherwise the one on its own node is looked up. Callers must
// allow for null.
engine::Button* ArrowButton(const engine::Handle<ButtonSwitchObj>& arrow) {
    if (!arrow)
        return nullptr;
    return arrow->btn ? arrow->btn.Get() : arrow->GetNode().GetComponent<engine::Button>();
}

}  // namespace

void HelpView::OnInit() {
    AnimateView::OnInit();
    // The listeners check this handle, so a click that comes after the view is gone does nothing.
    const engine::Handle<HelpView> self(this);
    if (engine::Button* button = ArrowButton(left))
        button->OnClick().AddListener([self] {
            if (self)
                self->SwitchPage(self->curIndex - 1);
        });
    if (engine::Button* button = ArrowButton(right))
        button->OnClick().AddListener([self] {
            if (self)
                self->SwitchPage(self->curIndex + 1);
        });
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (toggles[i])
            toggles[i]->OnValueChanged().AddListener([self, i](bool on) {
                if (self && on && !self->m_Switching)
                    self->SwitchPage(i);
            });
}

void HelpView::OnEnter(const ContextPtr& context) {
    SetActive(true);
    AnimateView::OnEnter(context);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    SwitchPage(0);
}

void HelpView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
}

int HelpView::PageCount() const {
    return static_cast<int>(toggles.empty() ? targets.size() : toggles.size());
}

void HelpView::SwitchPage(int index) {
    // With three pages, index 3 becomes 2 and -1 becomes 0. With no pages the inner max keeps the
    // upper bound at 0, since std::clamp needs it not to lie below the lower one.
    curIndex = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    if (left)
        left->SetButtonEnable(curIndex > 0);
    if (right)
        right->SetButtonEnable(curIndex < PageCount() - 1);
    if (OnSwitchPage)
        OnSwitchPage(curIndex);
    // The page's own indicator first, so that a toggle group is never left without one on.
    m_Switching = true;
    if (curIndex < static_cast<int>(toggles.size()) && toggles[curIndex])
        toggles[curIndex]->SetIsOn(true);
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (toggles[i] && i != curIndex)
            toggles[i]->SetIsOn(false);
    m_Switching = false;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (targets[i])
            targets[i]->SetActive(i == curIndex);
}

}  // namespace zentrapix
