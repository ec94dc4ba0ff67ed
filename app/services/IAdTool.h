#pragma once

#include <functional>
#include <string>

#include "app/services/INativeAdSlot.h"

namespace zentrapix {

// The ad facade (AdTool): starts the ad services, pre-loads ads and shows interstitials.
class IAdTool {
  public:
    // Pacing types of interstitials (AdConfig.IntType).
    enum class IntType { CDT123 = 0, CDT45 = 1, CDT6 = 2 };

    virtual ~IAdTool() = default;
    virtual void Init() = 0;
    // Pre-loads the default ad set (rewarded, banner, native, interstitial, app resume).
    virtual void RequestDefault(const std::string& source) = 0;
    // Pre-loads an interstitial.
    virtual void RequestIntDefault(const std::string& source) = 0;
    // Shows an interstitial if its pacing allows. `onClose` runs exactly once: after the ad closes,
    // or at once when none is shown; `onShow` when one goes on screen. Either may be empty.
    virtual void ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                           std::function<void()> onShow) = 0;
    // A rewarded video is ready; when none is and `isTip`, the loading tip is shown.
    virtual bool IsRewardAvaiable(bool isTip) = 0;
    // Starts a rewarded video: false when none could be started (then nothing is called back).
    // `onReward` runs at close when the video was watched to the end, then `onClosedOrFail`;
    // `onFailed` when the video fails after the show call. With `isResume` the board resumes after.
    virtual bool ShowVideo(const std::string& source, std::function<void()> onReward,
                           std::function<void()> onClosedOrFail, std::function<void()> onShow,
                           std::function<void()> onFailed, bool isResume) = 0;
    // A full-screen ad is on screen now.
    virtual bool IsShowing() const = 0;
    // Lets interstitials, banners and native ads be shown from now on (the first-run guide is done).
    virtual void UnlockAd() = 0;

    // --- banners and native ads (the slots of views); a facade without them shows none -----------
    // The shared slot of `type` for `view` (made on first use), or null for NativeAdType::None.
    virtual INativeAdSlot* CreateNativeAdSlot(BaseView& /*view*/, NativeAdType /*type*/) { return nullptr; }
    // Lets rewarded videos be requested and shown, if they were locked.
    virtual void UnlockRewardAd() {}
    virtual bool IsBannerAvaiable() { return false; }
    // A card native ad is ready.
    virtual bool IsNativeAvaiable() { return false; }
    // Shows the banner in `slot` when ads are unlocked, one is ready and none is shown; true if shown.
    virtual bool ShowBannerDefault(INativeAdSlot& /*slot*/, const std::string& /*source*/) { return false; }
    virtual void HideBannerDefault(const std::string& /*source*/) {}
    // Shows the card native ad in `slot` when ads are unlocked and one is ready; true if shown.
    virtual bool ShowNativeDefault(INativeAdSlot& /*slot*/, const std::string& /*source*/,
                                   std::function<void()> /*onClose*/) {
        return false;
    }
    virtual void HideNativeDefault(const std::string& /*source*/) {}
};

}  // namespace zentrapix
