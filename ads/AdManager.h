#pragma once

#include <memory>
#include <string>

#include "ads/MainThreadPoster.h"
#include "ads/MopubWrapper.h"

namespace zentrapix {

// The placement layer between the ad facade (AdTool) and the SDK bridge: one placement per ad kind
// (Banner, Interstitial, Reward, Native) over shared bookkeeping (Common: load and show times,
// sources, the ad analytics events and bus messages). A placement keeps no state machine of its own:
// readiness is always asked of the SDK. Every handler a placement calls back runs from the main
// thread's queue, so callers never run inside an SDK callback.
class AdManager {
  public:
    class Common;
    class Banner;
    class Interstitial;
    class Reward;
    class Native;

    explicit AdManager(MopubWrapper::BridgeFactory bridge = {});
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Starts the SDK (guarded); logs the outcome.
    void Init();
    void initSuccess();
    void initFail(const std::string& message);
    // "AD_LAB_MOPUB MopubAdManager {tag} ,{message}".
    static void Log(const std::string& tag, const std::string& message);

    bool isInited = false;

    MopubWrapper& Wrapper() { return m_Wrapper; }
    Common& GetCommon() { return *m_Common; }
    Banner& GetBanner() { return *m_Banner; }
    Interstitial& GetInterstitial() { return *m_Interstitial; }
    Reward& GetReward() { return *m_Reward; }
    Native& GetNative() { return *m_Native; }

  private:
    MopubWrapper m_Wrapper;
    MainThreadPoster m_Poster;
    std::unique_ptr<Common> m_Common;
    std::unique_ptr<Banner> m_Banner;
    std::unique_ptr<Interstitial> m_Interstitial;
    std::unique_ptr<Reward> m_Reward;
    std::unique_ptr<Native> m_Native;
};

}  // namespace zentrapix
