/*
 * Abstract interfaces that carry parsed ad events to the code that asked for the ads. MopubWrapper
 * keeps each registered listener as a plain pointer and does not delete it, so a listener has to
 * stay alive as long as callbacks can still reach it. The calls run inside
 * MopubWrapper::SendMessage, on its thread.
 */
#pragma once

#include <string>

namespace zentrapix {

// Receivers of the plugin's callbacks, one per ad kind (the placements). MopubWrapper parses each
// callback text and calls the kind's listener with the unit id (and error text or rewarded flag).

class IInterstitialListener {
  public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialLoad(const std::string& unitId) = 0;
    // The error text is empty when the message carries no errorMsg string.
    virtual void OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) = 0;
    virtual void OnInterstitialImpression(const std::string& unitId) = 0;
    virtual void OnInterstitialClick(const std::string& unitId) = 0;
    virtual void OnInterstitialClose(const std::string& unitId) = 0;
};

class IRewardAdListener {
  public:
    virtual ~IRewardAdListener() = default;
    virtual void OnRewardAdLoad(const std::string& unitId) = 0;
    virtual void OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) = 0;
    virtual void OnRewardAdImpression(const std::string& unitId) = 0;
    virtual void OnRewardAdClick(const std::string& unitId) = 0;
    // The flag is true only when the message's isRewarded member is the text "true"; a missing
    // member or a JSON boolean arrives as false.
    virtual void OnRewardAdClose(const std::string& unitId, bool isRewarded) = 0;
};

class IBannerListener {
  public:
    virtual ~IBannerListener() = default;
    virtual void OnBannerLoad(const std::string& unitId) = 0;
    virtual void OnBannerFail(const std::string& unitId, const std::string& errorMsg) = 0;
    virtual void OnBannerImpression(const std::string& unitId) = 0;
    virtual void OnBannerClick(const std::string& unitId) = 0;
    virtual void OnBannerClose(const std::string& unitId) = 0;
};

// One listener serves the card, full-screen and banner natives together, so an implementation
// tells them apart by unit id.
class INativeListener {
  public:
    virtual ~INativeListener() = default;
    virtual void OnNativeLoad(const std::string& unitId) = 0;
    virtual void OnNativeFail(const std::string& unitId, const std::string& errorMsg) = 0;
    virtual void OnNativeImpression(const std::string& unitId) = 0;
    virtual void OnNativeClick(const std::string& unitId) = 0;
    virtual void OnNativeClose(const std::string& unitId) = 0;
};

}  // namespace zentrapix
