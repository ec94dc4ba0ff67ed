#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zentrapix {

// The simulated ad SDK's full-screen ad, drawn over everything: an interstitial whose close button
// appears after three seconds, or a rewarded video counting five seconds down; closing a video
// after the count rewards the player, closing it early does not. Time is real time.
class AdCardView final : public engine::Component {
  public:
    enum class Mode { Interstitial, RewardedVideo };

    static constexpr char kTemplatePath[] = "View/Ads/AdCardView";
    static constexpr float kCloseDelay = 3;
    static constexpr float kRewardSeconds = 5;

    // --- template fields ------------------------------------------------------------------------
    engine::Handle<engine::Text> txtKind;       // "广告" or "激励视频"
    engine::Handle<engine::Text> txtCountdown;  // seconds left
    engine::Handle<engine::Node> countdownRoot;
    engine::Handle<engine::Text> txtHint;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnAction;  // the advertiser's offer: a click
    engine::Handle<engine::Node> rewardBadge;  // the video's countdown to its reward
    engine::Handle<engine::Text> txtBadge;

    // Starts the ad. `onClosed` gets whether the player earned the reward (always false for an
    // interstitial); `onClicked` runs for each press of the offer.
    void Open(Mode mode, std::function<void(bool rewarded)> onClosed, std::function<void()> onClicked);
    // The close button's action; does nothing while the button is not offered.
    void Close();
    // Drops the callbacks: whoever opened the card is going away.
    void Forget() {
        m_OnClosed = nullptr;
        m_OnClicked = nullptr;
    }

    Mode GetMode() const { return m_Mode; }
    float Elapsed() const { return m_Elapsed; }
    bool CanClose() const;
    bool Rewarded() const { return m_Mode == Mode::RewardedVideo && m_Elapsed >= kRewardSeconds; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Refresh();

    Mode m_Mode = Mode::Interstitial;
    float m_Elapsed = 0;
    bool m_Closed = false;
    std::function<void(bool)> m_OnClosed;
    std::function<void()> m_OnClicked;
};

}  // namespace zentrapix
