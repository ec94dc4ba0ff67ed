#pragma once

#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "ads/MopubListeners.h"
#include "app/services/INativeAdSlot.h"

namespace zentrapix {

// The banner placement. A banner hidden before its impression arrived is closed again when the
// impression comes.
class AdManager::Banner final : public IBannerListener {
  public:
    Banner(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster);

    void Load(const std::string& source);
    bool IsAvaiable();
    void Show(INativeAdSlot& view, const std::string& source, std::function<void()> onShow,
              std::function<void()> onClose);
    void HideBanner(const std::string& source);
    void CloseBanner();

    void OnBannerLoad(const std::string& unitId) override;
    void OnBannerFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnBannerImpression(const std::string& unitId) override;
    void OnBannerClick(const std::string& unitId) override;
    void OnBannerClose(const std::string& unitId) override;

    // The unit id, read from the build settings at first need.
    const std::string& Key();

    bool isClosed = false;

  private:
    std::string m_Key;
    std::string Tag() { return "Banner " + Key(); }

    MopubWrapper& m_Wrapper;
    Common& m_Common;
    const MainThreadPoster& m_Poster;
    std::function<void()> _onClose;
    std::function<void()> _onShow;
};

}  // namespace zentrapix
