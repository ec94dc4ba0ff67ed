/*
 * Runs one simulated ad from Open to Close: Update adds up unscaled time, and Refresh turns it
 * into countdown texts and decides which parts are visible. The close button and Escape both go
 * through Close, so the delay rule in CanClose holds for either. Template handles are tested
 * before use, so a template may leave parts out.
 */
#include "ads/AdCardView.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"

namespace zentrapix {

// The listeners hold a handle instead of a bare pointer, so a press after this component is gone
// does nothing.
void AdCardView::Awake() {
    if (btnClose)
        btnClose->OnClick().AddListener([self = engine::Handle<AdCardView>(this)] {
            if (self)
                self->Close();
        });
    if (btnAction)
        btnAction->OnClick().AddListener([self = engine::Handle<AdCardView>(this)] {
            if (self && self->m_OnClicked)
                self->m_OnClicked();
        });
}

void AdCardView::Open(Mode mode, std::function<void(bool)> onClosed, std::function<void()> onClicked) {
    m_Mode = mode;
    m_Elapsed = 0;
    m_Closed = false;
    m_OnClosed = std::move(onClosed);
    m_OnClicked = std::move(onClicked);
    if (txtKind)
        txtKind->SetText(mode == Mode::RewardedVideo ? "激励视频" : "广告");
    Refresh();
}

bool AdCardView::CanClose() const {
    // A video may be left at any time (without its reward); an interstitial only after its delay.
    return m_Mode == Mode::RewardedVideo || m_Elapsed >= kCloseDelay;
}

// m_Closed admits one close, and the callback is moved out of its member before it runs, so it may
// call Forget without destroying itself mid-call.
void AdCardView::Close() {
    if (m_Closed || !CanClose())
        return;
    m_Closed = true;
    const bool rewarded = Rewarded();
    engine::Destroy(GetNode());
    if (auto closed = std::exchange(m_OnClosed, nullptr))
        closed(rewarded);
}

void AdCardView::Update() {
    if (m_Closed)
        return;
    engine::Engine& engine = engine::Engine::Instance();
    m_Elapsed += engine.GetTime().unscaledDeltaTime();
    Refresh();
    // A full-screen ad takes the back key, as the SDK's own ad screen does on a phone.
    if (engine.GetInput().GetKeyDown(engine::Key::Escape)) {
        engine.GetInput().UseKeyDown(engine::Key::Escape);
        Close();
    }
}

void AdCardView::Refresh() {
    const float total = m_Mode == Mode::RewardedVideo ? kRewardSeconds : kCloseDelay;
    // Rounding up keeps the count above zero until the time is fully up: an interstitial at 1.2 s
    // shows ceil(3 - 1.2) = 2, and 0 appears in the same pass in which CanClose turns true.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, total - m_Elapsed)));
    // A video counts down in its badge: its close button holds the corner from the start.
    const bool corner = left > 0 && m_Mode == Mode::Interstitial;
    if (countdownRoot && countdownRoot->ActiveSelf() != corner)
        countdownRoot->SetActive(corner);
    if (txtCountdown)
        txtCountdown->SetText(std::to_string(left));
    if (btnClose && btnClose->GetNode().ActiveSelf() != CanClose())
        btnClose->GetNode().SetActive(CanClose());
    if (rewardBadge && rewardBadge->ActiveSelf() != (m_Mode == Mode::RewardedVideo))
        rewardBadge->SetActive(m_Mode == Mode::RewardedVideo);
    if (txtBadge && m_Mode == Mode::RewardedVideo)
        txtBadge->SetText(left > 0 ? std::to_string(left) + " 秒后获得奖励" : "奖励已到账");
    if (!txtHint)
        return;
    if (m_Mode == Mode::Interstitial)
        txtHint->SetText(left > 0 ? std::to_string(left) + " 秒后可关闭" : "点击右上角关闭广告");
    else
        txtHint->SetText(left > 0 ? "再看 " + std::to_string(left) + " 秒即可获得奖励，现在关闭将没有奖励"
                                  : "奖励已获得，点击右上角关闭");
}

}  // namespace zentrapix
