#pragma once

#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "ads/MopubListeners.h"

namespace zentrapix {

// The interstitial placement (normal and app-resume interstitials share its unit). The close handler
// of a show runs once, however often the SDK reports the close.
class AdManager::Interstitial final : public IInterstitialListener {
  public:
    Interstitial(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster);

    // Registers the listener on first use.
    void Init();
    void Load(const std::string& key, const std::string& source);
    bool isAvaiable(const std::string& key);
    void Show(const std::string& key, const std::string& source, std::function<void()> onClose,
              std::function<void()> onShow);

    void OnInterstitialLoad(const std::string& unitId) override;
    void OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnInterstitialImpression(const std::string& unitId) override;
    void OnInterstitialClick(const std::string& unitId) override;
    void OnInterstitialClose(const std::string& unitId) override;

    bool isInited = false;

  private:
    MopubWrapper& m_Wrapper;
    Common& m_Common;
    const MainThreadPoster& m_Poster;
    std::function<void()> _onClose;
    std::function<void()> _onShow;
};

}  // namespace zentrapix
