#pragma once

#include <functional>
#include <map>
#include <string>

#include "ads/AdManager.h"
#include "ads/MopubListeners.h"
#include "app/services/INativeAdSlot.h"
#include "engine/core/Handle.h"

namespace zentrapix {

// The native-ad placement (card, full-screen and native banner, told apart by key). It remembers
// the slot each shown ad sits in until the SDK reports that ad closed.
class AdManager::Native final : public INativeListener {
  public:
    using LoadFinish = std::function<void(const std::string& key, bool success)>;

    Native(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster);

    // The finish handler replaces the one of the previous load (an empty one included).
    void Load(const std::string& key, const std::string& source, LoadFinish onLoadFinish);
    bool IsAvaiable(const std::string& key);
    bool IsShowing(const std::string& key) const;
    void Show(INativeAdSlot& view, const std::string& key, const std::string& source,
              std::function<void()> onClose);
    void HideNative(const std::string& key, const std::string& source);
    void Dispose(const std::string& key);
    void SetMaxNativeFullClick(int count);
    bool HasLoadFinish() const { return static_cast<bool>(m_OnLoadFinish); }

    void OnNativeLoad(const std::string& unitId) override;
    void OnNativeFail(const std::string& unitId, const std::string& errorMsg) override;
    void OnNativeImpression(const std::string& unitId) override;
    void OnNativeClick(const std::string& unitId) override;
    void OnNativeClose(const std::string& unitId) override;

  private:
    void Finish(const std::string& key, bool success);

    MopubWrapper& m_Wrapper;
    Common& m_Common;
    const MainThreadPoster& m_Poster;
    std::map<std::string, engine::Handle<INativeAdSlot>> m_Views;
    LoadFinish m_OnLoadFinish;
    std::function<void()> _onClose;
};

}  // namespace zentrapix
