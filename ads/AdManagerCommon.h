#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ads/AdManager.h"

namespace zentrapix {

// The placements' shared bookkeeping. Each step is logged as
// "Velmor AD {event} unit:{unit} reason:{reason} loadTime:{ms} source:{source}" and reported as an ad
// analytics event with "adunit" and "source" ("null" when empty); "AD_Request" and "AD_Response"
// also carry "loadTime" (seconds) and "msg" (the reason).
class AdManager::Common {
  public:
    explicit Common(const MainThreadPoster& poster) : m_Poster(poster) {}

    // A load was asked for: "AD_Request"; the load time starts and the load source is kept.
    void Load(const std::string& unit, const std::string& source);
    // A show was asked for: "AD_Require"; the show source is kept and the time restarts.
    void Show(const std::string& unit, const std::string& source);
    void OnLoaded(const std::string& unit);
    void OnLoadError(const std::string& unit, const std::string& message, std::function<void()> onFailed);
    void OnClick(const std::string& unit);
    void OnShow(const std::string& unit, std::function<void()> onShow);
    void OnShowFailed(const std::string& unit, const std::string& message, std::function<void()> onFailed);
    // Posts onRewarded(isRewarded), then onClose.
    void OnClose(const std::string& unit, bool isRewarded, std::function<void(bool)> onRewarded,
                 std::function<void()> onClose);
    // The rewarded video's availability changed: ADS_STATE_CHANGE on the bus.
    void OnVideoStateChange(bool available);
    // An ad video starts or stops playing: the watch observer hears it, then ADS_WATCH_CHANGE with
    // the flag goes on the bus.
    void OnVideoWatch(bool isPlaying);
    // The facade's ear for OnVideoWatch. A direct hook rather than a bus listener: the facade may
    // outlive the bus at the program's exit.
    void SetWatchObserver(std::function<void(bool)> observer) { m_WatchObserver = std::move(observer); }
    void CollectAdData(const std::string& event, const std::string& unit, const std::string& reason,
                       int64_t loadMs, const std::string& source);

    const std::string& LoadSource(const std::string& unit) const;
    const std::string& ShowSource(const std::string& unit) const;

  private:
    int64_t SinceStart(const std::string& unit) const;

    const MainThreadPoster& m_Poster;
    std::function<void(bool)> m_WatchObserver;
    std::map<std::string, int64_t> m_StartMs;
    std::map<std::string, std::string> m_LoadSources;
    std::map<std::string, std::string> m_ShowSources;
};

}  // namespace zentrapix
