#pragma once

#include <string>

#include "engine/core/Affine2D.h"

namespace zentrapix {

// The ad SDK as the placements drive it: one implementation talks to the Android host plugin
// (AndroidWrapper), one simulates it on a desktop (DefaultWrapper). Results come back as the
// plugin's callback texts through MopubWrapper. A rect is x, y, width, height in screen pixels, x
// and y of the top-left corner measured from the top-left of the screen.
class IMopubWrapper {
  public:
    virtual ~IMopubWrapper() = default;

    virtual void Init(const std::string& key) = 0;
    virtual void LoadInterstitial(const std::string& key) = 0;
    virtual void ShowInterstitial(const std::string& key) = 0;
    virtual bool IsInterstitialLoaded(const std::string& key) = 0;
    virtual void LoadRewardVideo(const std::string& key) = 0;
    virtual void ShowRewardVideo(const std::string& key) = 0;
    virtual bool IsRewardVideoLoaded(const std::string& key) = 0;
    virtual void LoadNativeBanner(const std::string& key) = 0;
    virtual void ShowNativeBanner(const std::string& key, engine::Rect rect) = 0;
    virtual bool IsNativeBannerLoaded(const std::string& key) = 0;
    virtual void HideNativeBanner(const std::string& key) = 0;
    virtual void LoadBanner(const std::string& key) = 0;
    virtual void ShowBanner(const std::string& key, engine::Rect rect) = 0;
    virtual bool IsBannerLoaded(const std::string& key) = 0;
    virtual void HideBanner(const std::string& key) = 0;
    virtual void LoadNativeFull(const std::string& key) = 0;
    virtual void ShowNativeFull(const std::string& key) = 0;
    virtual bool IsNativeFullLoaded(const std::string& key) = 0;
    virtual void HideNativeFull(const std::string& key) = 0;
    virtual void SetMaxNativeFullClick(int count) = 0;
    virtual void LoadNativeCard(const std::string& key) = 0;
    virtual void ShowNativeCard(const std::string& key, engine::Rect rect) = 0;
    virtual bool IsNativeCardLoaded(const std::string& key) = 0;
    virtual void HideNativeCard(const std::string& key) = 0;
};

}  // namespace zentrapix
