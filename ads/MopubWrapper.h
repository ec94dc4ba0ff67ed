#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/IMopubWrapper.h"
#include "ads/MainThreadPoster.h"
#include "ads/MopubListeners.h"
#include "engine/core/Vector.h"

namespace zentrapix {

// The app's end of the ad SDK: forwards the placements' calls to the IMopubWrapper in use and
// receives the plugin's callbacks, text messages addressed to "MopubWrapper" with the method's name
// and one JSON text, which it hands to the listener of their kind on the main thread.
class MopubWrapper {
  public:
    static constexpr std::string_view TypeName() { return "MopubWrapper"; }
    // Makes the bridge in use; it answers through the wrapper it is given.
    using BridgeFactory = std::function<std::unique_ptr<IMopubWrapper>(MopubWrapper&)>;

    // Without a factory the desktop's simulated SDK (DefaultWrapper) is used.
    explicit MopubWrapper(BridgeFactory factory = {});
    ~MopubWrapper();
    MopubWrapper(const MopubWrapper&) = delete;
    MopubWrapper& operator=(const MopubWrapper&) = delete;

    // Starts the SDK with the application key, "|" and the application id.
    void Init();

    void LoadInterstitial(const std::string& key);
    void ShowInterstitial(const std::string& key);
    bool IsInterstitialLoaded(const std::string& key);
    void LoadReward(const std::string& key);
    void ShowReward(const std::string& key);
    bool IsRewardLoaded(const std::string& key);
    void LoadBanner(const std::string& key);
    void ShowBanner(const std::string& key, engine::Rect rect);
    void HideBanner(const std::string& key);
    bool IsBannerLoaded(const std::string& key);
    void SetMaxNativeFullClick(int count);
    // Native calls go to the card, full-screen or native-banner operations by key.
    void LoadNative(const std::string& key);
    void ShowNative(const std::string& key, engine::Vec2 rootPos, engine::Vec2 rootSize);
    void HideNative(const std::string& key);
    // False for a key that is none of the three native keys, without asking the SDK.
    bool IsNativeLoaded(const std::string& key);

    void SetRewardAdListener(IRewardAdListener* listener) { m_RewardListener = listener; }
    void SetInterstitialListener(IInterstitialListener* listener) { m_InterstitialListener = listener; }
    void SetBannerListener(IBannerListener* listener) { m_BannerListener = listener; }
    // The first native listener ever set stays.
    void SetNativeListener(const std::string& key, INativeListener* listener);

    // A callback of the plugin, on the main thread: `method` is its name, `text` its JSON text.
    // Unknown methods and texts that are not JSON objects of texts are logged and dropped.
    void SendMessage(const std::string& method, const std::string& text);
    // The same from any thread: the callback is handled at the main thread's next drain.
    void PostMessage(std::string method, std::string text);

  private:
    IMopubWrapper& Bridge();

    BridgeFactory m_Factory;
    std::unique_ptr<IMopubWrapper> m_Bridge;
    IRewardAdListener* m_RewardListener = nullptr;
    IInterstitialListener* m_InterstitialListener = nullptr;
    IBannerListener* m_BannerListener = nullptr;
    INativeListener* m_NativeListener = nullptr;
    MainThreadPoster m_Poster;
};

}  // namespace zentrapix
