#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "ads/MainThreadPoster.h"
#include "app/services/IAdTool.h"

namespace zentrapix {

// The one facade through which the game asks for ads (AdTool.inst, the app's adTool slot). It
// decides whether an ad may be shown (the unlock after the first-run guide, the interstitial type
// switches and the interval that depends on the player's balance), keeps every kind loaded by asking
// for the next one 0.1 s after each close, pauses and resumes the board around rewarded videos and
// knows while a full-screen ad is on screen. Main thread only; the SDK's callbacks reach it through
// the placements, already on the main thread.
class AdTool final : public IAdTool {
  public:
    // The player's balance in fen, for the interstitial interval.
    using BalanceSource = std::function<int32_t()>;

    static constexpr char kLoadingVideoTip[] = "正在加载视频，请稍等。";
    // Seconds from an ad's close to the request for the next one.
    static constexpr double kFollowUpDelay = 0.1;

    // With the desktop's simulated SDK, unless a bridge factory is given (a port, a test).
    explicit AdTool(MopubWrapper::BridgeFactory bridge = {});
    ~AdTool() override;

    // --- IAdTool ---------------------------------------------------------------------------------
    void Init() override;
    void RequestDefault(const std::string& source) override;
    void RequestIntDefault(const std::string& source) override;
    void ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                   std::function<void()> onShow) override;
    bool IsRewardAvaiable(bool isTip) override;
    bool ShowVideo(const std::string& source, std::function<void()> onReward,
                   std::function<void()> onClosedOrFail, std::function<void()> onShow,
                   std::function<void()> onFailed, bool isResume) override;
    bool IsShowing() const override { return _isShowing; }
    void UnlockAd() override;
    INativeAdSlot* CreateNativeAdSlot(BaseView& view, NativeAdType type) override;
    void UnlockRewardAd() override;
    bool IsBannerAvaiable() override;
    bool IsNativeAvaiable() override;
    bool ShowBannerDefault(INativeAdSlot& slot, const std::string& source) override;
    void HideBannerDefault(const std::string& source) override;
    bool ShowNativeDefault(INativeAdSlot& slot, const std::string& source,
                           std::function<void()> onClose) override;
    void HideNativeDefault(const std::string& source) override;

    // --- the rest of the facade ----------------------------------------------------------------------
    void RequestReward(const std::string& source);
    void RequestBannerDefault(const std::string& source);
    void RequestNative(const std::string& source);
    void RequestAppresume(const std::string& source);
    // A full-screen native ad; when it cannot be had, interstitials instead.
    void RequestNativeFull(const std::string& source);
    bool IsNativeFullAvaiable();
    bool IsNativeFullShowing();
    bool IsNormalAvaiable();
    bool IsAppresumeAvaiable();
    bool IsBannerShow() const { return isBannerShow; }

    // The interstitial gate: true holds an interstitial of this type back.
    bool IsTimeLimit(IntType intType);
    // The type is switched on (its level setting is 0 or less).
    bool IsIntUnlock(IntType intType);
    // Seconds that must pass after an interstitial closed before the next, by the balance.
    int intLimitTime();

    bool IsAdUnlock();
    void SetIsShowing(bool value);
    // An ad video started (true) or stopped (false), as ADS_WATCH_CHANGE announces it.
    void OnAdsWatchChange(bool isShowing) { SetIsShowing(isShowing); }
    // "AdTool tag:{tag} , source:{source}."
    static void Log(const std::string& tag, const std::string& source);
    static void ShowTip(const std::string& hint);

    // Until the reward account exists, the balance is read through this (0 when not set).
    void SetBalanceSource(BalanceSource source) { m_Balance = std::move(source); }

    AdManager& Manager() { return m_Manager; }

    bool isRewardUnlock = true;
    bool isBannerShow = false;
    // The card native ad is shown (a slot asking again while it is sees it shown).
    bool isNativeShow = false;
    // Real seconds since start when the last interstitial closed; the first is never held back.
    double lastShowIntTime = std::numeric_limits<int32_t>::min();

  private:
    static double Now();
    void Later(std::function<void()> action) const;

    AdManager m_Manager;
    MainThreadPoster m_Poster;
    BalanceSource m_Balance;
    bool _isShowing = false;
    std::optional<bool> isAdUnlock;  // read from the save file on first need
};

}  // namespace zentrapix
