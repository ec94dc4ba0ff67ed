/*
 * Drives the magnet button. Refresh turns the owned count into a label and one of two groups, and
 * OnClick takes its path from the group that is showing. The video path earns a magnet and then
 * joins the direct path in UseItem, which may pass through the hint dialog before it sends
 * USE_ITEM.
 */
#include "gameplay/BtnUseItem.h"

#include <string>
#include <utility>

#include "app/AppServices.h"
#include "ui/DialogContext.h"
#include "ui/Message.h"
#include "ui/MsgType.h"
#include "ui/UIType.h"

namespace zentrapix {

namespace {

constexpr IGameData::ItemType kItem = IGameData::ItemType::Magnetic;

IGameData* Player() {
    return AppServices::Instance().gameData.get();
}

int Magnets() {
    const IGameData* player = Player();
    return player ? player->GetItemCnt(kItem) : 0;
}

}  // namespace

void BtnUseItem::Start() {
    btn = GetNode().GetComponent<engine::Button>();
    if (btn)
        btn->OnClick().AddListener([self = engine::Handle<BtnUseItem>(this)] {
            if (self)
                self->OnClick();
        });
    Refresh();
    Message::AddListener(MsgType::ON_ITEM_GET, MessageListener(this, &BtnUseItem::Refresh));
    m_Listening = true;
}

void BtnUseItem::OnEnable() {
    Refresh();
}

void BtnUseItem::OnDestroy() {
    // Removes the listener only if Start had added it, and at most once.
    if (std::exchange(m_Listening, false))
        Message::RemoveListener(MsgType::ON_ITEM_GET, MessageListener(this, &BtnUseItem::Refresh));
}

void BtnUseItem::Refresh() {
    const int count = Magnets();
    if (cntTxt)
        cntTxt->SetText(std::to_string(count));
    if (adGroup)
        adGroup->SetActive(count <= 0);
    if (freeGroup)
        freeGroup->SetActive(count >= 1);
}

void BtnUseItem::OnClick() {
    // The visible group decides, not a fresh count, so Refresh must run after each change. Without
    // an adGroup a tap goes straight to UseItem.
    if (!adGroup || !adGroup->ActiveSelf()) {
        UseItem();
        return;
    }
    IAdTool* ads = AppServices::Instance().adTool.get();
    if (!ads)
        return;
    ads->ShowVideo(
        kVideoSource,
        [self = engine::Handle<BtnUseItem>(this)] {
            // The magnet is credited even if the button is gone by now; only the use needs the
            // button.
            if (IGameData* player = Player())
                player->ChangeItemCnt(kItem, 1);
            if (self)
                self->UseItem();
        },
        {}, {}, {}, true);
}

void BtnUseItem::UseItem() {
    IGameData* player = Player();
    if (player && player->HasUseItemHint()) {
        DialogContext::PushDialog(
            "", "",
            [self = engine::Handle<BtnUseItem>(this)] {
                // Cleared before UseItem runs again, or the second call would open the dialog once
                // more.
                if (IGameData* data = Player())
                    data->SetHasUseItemHint(false);
                if (self)
                    self->UseItem();
            },
            nullptr, false, UIType::ItemUseView());
        return;
    }
    Message::Send(MsgType::USE_ITEM);
    Refresh();
}

}  // namespace zentrapix
