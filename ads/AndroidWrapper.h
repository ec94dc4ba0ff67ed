#pragma once

#include <memory>
#include <string>

#include "ads/IAndroidAdHost.h"
#include "ads/IMopubWrapper.h"
#include "ads/MainThreadPoster.h"

namespace zentrapix {

class MopubWrapper;

// The ad SDK reached through the Android host plugin: every operation becomes the plugin's static
// Java call, made on the main thread's queue (readiness queries at once), and the plugin's callback
// texts go to MopubWrapper. A port supplies the host; a desktop build has none.
class AndroidWrapper final : public IMopubWrapper {
  public:
    static constexpr char kAdManagerClass[] = "com.velmor.utils.mopub.AdManager";
    static constexpr char kInterstitialClass[] = "com.velmor.utils.mopub.InterstitialAD";
    static constexpr char kRewardVideoClass[] = "com.velmor.utils.mopub.RewardVideoAD";
    static constexpr char kBannerClass[] = "com.velmor.utils.mopub.BannerAD";
    static constexpr char kNativeBannerClass[] = "com.velmor.utils.mopub.NativeBannerAd";
    static constexpr char kNativeCardClass[] = "com.velmor.utils.mopub.NativeCardAd";
    static constexpr char kNativeVideoClass[] = "com.velmor.utils.mopub.NativeVideoAd";

    AndroidWrapper(MopubWrapper& receiver, std::unique_ptr<IAndroidAdHost> host);

    // The rect as the plugin reads it: {"posX": x, "posY": y, "sizeX": w, "sizeY": h}, each a decimal
    // text of the nearest whole number (halves to even).
    static std::string RectJson(engine::Rect rect);

    void Init(const std::string& key) override;
    void LoadInterstitial(const std::string& key) override;
    void ShowInterstitial(const std::string& key) override;
    bool IsInterstitialLoaded(const std::string& key) override;
    void LoadRewardVideo(const std::string& key) override;
    void ShowRewardVideo(const std::string& key) override;
    bool IsRewardVideoLoaded(const std::string& key) override;
    void LoadNativeBanner(const std::string& key) override;
    void ShowNativeBanner(const std::string& key, engine::Rect rect) override;
    bool IsNativeBannerLoaded(const std::string& key) override;
    void HideNativeBanner(const std::string& key) override;
    void LoadBanner(const std::string& key) override;
    void ShowBanner(const std::string& key, engine::Rect rect) override;
    bool IsBannerLoaded(const std::string& key) override;
    void HideBanner(const std::string& key) override;
    void LoadNativeFull(const std::string& key) override;
    void ShowNativeFull(const std::string& key) override;
    bool IsNativeFullLoaded(const std::string& key) override;
    void HideNativeFull(const std::string& key) override;
    void SetMaxNativeFullClick(int count) override;
    void LoadNativeCard(const std::string& key) override;
    void ShowNativeCard(const std::string& key, engine::Rect rect) override;
    bool IsNativeCardLoaded(const std::string& key) override;
    void HideNativeCard(const std::string& key) override;

  private:
    void Call(const char* javaClass, const char* method, std::vector<IAndroidAdHost::Argument> args);
    bool Query(const char* javaClass, const std::string& key);

    std::unique_ptr<IAndroidAdHost> m_Host;
    MainThreadPoster m_Poster;
};

}  // namespace zentrapix
