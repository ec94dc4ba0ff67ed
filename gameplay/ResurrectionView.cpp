/*
 * Offers a revival against a countdown and accepts at most one outcome per opening. OnEnter resets
 * the count, hearts and no button; the end of the enter animation starts the count, and Update
 * runs it down to Decline. Continue shows a video whose callback revives the game. Both outcomes
 * claim m_Decided, so the first one wins, and ad-watch messages hold the count through isPause.
 */
#include "gameplay/ResurrectionView.h"

#include <string>
#include <utility>

#include "app/AppServices.h"
#include "app/GlobalGameManager.h"
#include "engine/core/Engine.h"
#include "gameplay/GameManager.h"
#include "gameplay/ResurrectionContext.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

void ResurrectionView::OnInit() {
    AnimateView::OnInit();
    const auto self = engine::Handle<ResurrectionView>(this);
    if (continueBtn)
        continueBtn->OnClick().AddListener([self] {
            if (self)
                self->Continue();
        });
    if (noBtn)
        noBtn->OnClick().AddListener([self] {
            if (self)
                self->Decline();
        });
    Message::AddListener(MsgType::ADS_WATCH_CHANGE,
                         MessageListener(this, &ResurrectionView::OnAdsWatchChange));
    m_Listening = true;
}

void ResurrectionView::OnDestroy() {
    CancelNoButtonTimer();
    // The flag makes removal happen once, and only if OnInit had registered the listener.
    if (std::exchange(m_Listening, false))
        Message::RemoveListener(MsgType::ADS_WATCH_CHANGE,
                                MessageListener(this, &ResurrectionView::OnAdsWatchChange));
    AnimateView::OnDestroy();
}

void ResurrectionView::OnEnter(const ContextPtr& context) {
    SetActive(true);
    // Each offer counts from the full time, from the end of its own enter animation.
    isTimeOver = false;
    m_Decided = false;
    showTime = RESURRECTION_TIME;
    // Differs from the 5 that Refresh computes next, so the label is rewritten for every offer.
    curSpiretIndex = -1;
    Refresh();
    const auto* offer = dynamic_cast<const ResurrectionContext*>(context.get());
    const int heartCount = offer ? offer->heartCount : 0;
    // A heartCount of 2 lights hearts 0 and 1; with 0, or another context type, all go dark. The
    // cast keeps the comparison signed, since heartCount - 1 can be -1.
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i])
            hearts[i]->SetActive(static_cast<int>(i) <= heartCount - 1);
    if (noBtn) {
        noBtn->GetNode().SetActive(false);
        // A timer left from an earlier opening would reveal the button too soon.
        CancelNoButtonTimer();
        m_NoButtonTimer = engine::Engine::Instance().GetDispatcher().PostAfter(
            kNoButtonDelay, [self = engine::Handle<ResurrectionView>(this)] {
                if (!self)
                    return;
                // This timer has fired, so its id is dropped and a later cancel has nothing to do.
                self->m_NoButtonTimer = 0;
                if (self->noBtn)
                    self->noBtn->GetNode().SetActive(true);
            });
    }
    AnimateView::OnEnter(context);
}

void ResurrectionView::OnEnterAnimateEnd(const ContextPtr& context) {
    AnimateView::OnEnterAnimateEnd(context);
    isTimeOver = true;
}

void ResurrectionView::Update() {
    if (isPause || !isTimeOver)
        return;
    showTime -= engine::Engine::Instance().GetTime().deltaTime();
    Refresh();
    if (showTime <= 0) {
        isTimeOver = false;
        Decline();
    }
}

void ResurrectionView::Refresh() {
    if (progressImg)
        progressImg->SetFillAmount(showTime / RESURRECTION_TIME);
    // Truncated: 4.9 shows 4, and 0 stands during the last second. The label is set only when this
    // number changes, while the ring moves on each call.
    const int whole = static_cast<int>(showTime);
    if (whole != curSpiretIndex) {
        curSpiretIndex = whole;
        if (numTxt)
            numTxt->SetText(std::to_string(whole));
    }
}

void ResurrectionView::Continue() {
    IAdTool* ads = AppServices::Instance().adTool.get();
    if (!ads || !ads->IsRewardAvaiable(true))
        return;
    ads->ShowVideo(
        source,
        [self = engine::Handle<ResurrectionView>(this)] {
            // Decline may have run between the tap and this callback; the flag is then already
            // true and the revival is dropped.
            if (!self || std::exchange(self->m_Decided, true))
                return;
            self->isTimeOver = false;
            self->UIPopSelf();
            if (GlobalGameManager* manager = GlobalGameManager::Instance())
                manager->ResurrectionGame();
        },
        {}, {}, {}, false);
}

void ResurrectionView::Decline() {
    // Once per offer: the count stops, so that neither it nor a second tap ends the game again
    // during the exit.
    isTimeOver = false;
    if (std::exchange(m_Decided, true))
        return;
    UIPopSelf();
    if (GameManager* game = GameManager::Instance())
        game->ContinueToGameOver();
}

void ResurrectionView::OnExitAnimateEnd(const ContextPtr& context) {
    AnimateView::OnExitAnimateEnd(context);
    SetActive(false);
}

void ResurrectionView::OnAdsWatchChange(bool watching) {
    isPause = watching;
}

void ResurrectionView::CancelNoButtonTimer() {
    if (m_NoButtonTimer == 0)
        return;
    // This is also reached from OnDestroy, when the engine may no longer exist.
    if (engine::Engine* engine = engine::Engine::TryInstance())
        engine->GetDispatcher().Cancel(m_NoButtonTimer);
    m_NoButtonTimer = 0;
}

}  // namespace zentrapix
