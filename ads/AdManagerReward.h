#pragma once

#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "ads/MopubListeners.h"

namespace zentrapix {

// The rewarded-video placement. The handlers of a show belong to that show: its close or its
// failure uses them up, so a later load failure never reaches an earlier caller.
class AdManager::Reward final : public IRewardAdListener {
  public:
    Reward(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster);

    void Init();
    void Load(const std::string& source);
    bool isAvaiable();
    void Show(const std::string& source, std::function<void(bool)> onReward, std::function<void()> onClose,
              std::function<void()> onShow, std::function<void()> onFailed);
    // Reports the availability to its handler, on the main thread.
    void CallVideoStateChange(bool available);

    void OnRewardAdLoad(const std::string& unitId) override;
    void OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnRewardAdImpression(const std::string& unitId) override;
    void OnRewardAdClick(const std::string& unitId) override;
    void OnRewardAdClose(const std::string& unitId, bool isRewarded) override;

    // The unit id, read from the build settings at first need.
    const std::string& Key();
    std::string errorText;
    bool isInited = false;

  private:
    std::string m_Key;
    MopubWrapper& m_Wrapper;
    Common& m_Common;
    const MainThreadPoster& m_Poster;
    std::function<void(bool)> m_Availability;
    std::function<void(bool)> onRewarded;
    std::function<void()> onClosed;
    std::function<void()> onShow;
    std::function<void()> onFailed;
};

}  // namespace zentrapix
