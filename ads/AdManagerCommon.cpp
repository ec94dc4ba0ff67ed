/*
 * Records when and from which source each ad unit was last loaded or shown, and reports the steps
 * to the log and to analytics. Load and Show write the per-unit maps; the callbacks read them
 * back, so a result is credited to the latest request for its unit. Handlers and bus messages go
 * through the poster instead of running inside the SDK callback.
 */
#include "ads/AdManagerCommon.h"

#include <cmath>

#include "app/AppServices.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

// Lookup returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoSource;

// The app's real-time clock in milliseconds: monotonic, and stepped by the fixed step in headless
// runs, so load times are what the player waited.
int64_t NowMs() {
    // Without an engine the UTC clock is used; a difference has meaning only between two readings
    // of the same clock.
    if (engine::Engine* engine = engine::Engine::TryInstance())
        return static_cast<int64_t>(std::llround(engine->GetTime().unscaledTime() * 1000.0));
    return GameUtil::Time::GetMillisecondsByUtcNow();
}

const std::string& Lookup(const std::map<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? kNoSource : found->second;
}

}  // namespace

const std::string& AdManager::Common::LoadSource(const std::string& unit) const {
    return Lookup(m_LoadSources, unit);
}

const std::string& AdManager::Common::ShowSource(const std::string& unit) const {
    return Lookup(m_ShowSources, unit);
}

// One start time per unit serves both phases: a response 2500 ms after Load gives 2500, then Show
// restarts the count and an impression 200 ms later gives 200. A unit with no recorded start gives
// 0.
int64_t AdManager::Common::SinceStart(const std::string& unit) const {
    auto found = m_StartMs.find(unit);
    return found == m_StartMs.end() ? 0 : NowMs() - found->second;
}

void AdManager::Common::Load(const std::string& unit, const std::string& source) {
    CollectAdData("AD_Request", unit, "", -1, source);
    m_StartMs[unit] = NowMs();
    m_LoadSources[unit] = source;
}

void AdManager::Common::Show(const std::string& unit, const std::string& source) {
    CollectAdData("AD_Require", unit, "", -1, source);
    m_ShowSources[unit] = source;
    m_StartMs[unit] = NowMs();
}

void AdManager::Common::OnLoaded(const std::string& unit) {
    CollectAdData("AD_Response", unit, "success", SinceStart(unit), LoadSource(unit));
}

void AdManager::Common::OnLoadError(const std::string& unit, const std::string& message,
                                    std::function<void()> onFailed) {
    CollectAdData("AD_Response", unit, message, SinceStart(unit), LoadSource(unit));
    if (onFailed)
        m_Poster.Post(std::move(onFailed));
}

void AdManager::Common::OnClick(const std::string& unit) {
    CollectAdData("AD_Click", unit, "", SinceStart(unit), ShowSource(unit));
}

void AdManager::Common::OnShow(const std::string& unit, std::function<void()> onShow) {
    CollectAdData("AD_Show", unit, "", SinceStart(unit), ShowSource(unit));
    if (onShow)
        m_Poster.Post(std::move(onShow));
}

void AdManager::Common::OnShowFailed(const std::string& unit, const std::string&,
                                     std::function<void()> onFailed) {
    CollectAdData("AD_ShowFailed", unit, "", SinceStart(unit), ShowSource(unit));
    if (onFailed)
        m_Poster.Post(std::move(onFailed));
}

// Both handlers share one posted task, so no other queued task can run between the reward and the
// close.
void AdManager::Common::OnClose(const std::string&, bool isRewarded, std::function<void(bool)> onRewarded,
                                std::function<void()> onClose) {
    m_Poster.Post([isRewarded, onRewarded = std::move(onRewarded), onClose = std::move(onClose)] {
        if (onRewarded)
            onRewarded(isRewarded);
        if (onClose)
            onClose();
    });
}

// The flag is not forwarded: the message says that something changed, and a receiver must ask for
// the state itself.
void AdManager::Common::OnVideoStateChange(bool) {
    m_Poster.Post([] { Message::Send(MsgType::ADS_STATE_CHANGE); });
}

void AdManager::Common::OnVideoWatch(bool isPlaying) {
    m_Poster.Post([this, isPlaying] {
        // Tested when the task runs, not when it is posted, so replacing or clearing the observer
        // also affects tasks already queued.
        if (m_WatchObserver)
            m_WatchObserver(isPlaying);
        Message::Send(MsgType::ADS_WATCH_CHANGE, isPlaying);
    });
}

void AdManager::Common::CollectAdData(const std::string& event, const std::string& unit,
                                      const std::string& reason, int64_t loadMs, const std::string& source) {
    engine::Log::Info(GameUtil::Format("Velmor AD {0} unit:{1} reason:{2} loadTime:{3} source:{4}", event,
                                       unit, reason, loadMs, source));
    AnalyticsParams params{{"adunit", unit}, {"source", source.empty() ? std::string("null") : source}};
    // Milliseconds become seconds here, so 2500 is sent as 2.5; for other events the time appears
    // in the log line alone.
    if (event == "AD_Request" || event == "AD_Response") {
        params.emplace_back("loadTime", GameUtil::Format("{0}", static_cast<double>(loadMs) / 1000.0));
        params.emplace_back("msg", reason);
    }
    // Guarded so that an analytics failure does not stop the ad step being reported. params is
    // moved from, so it must not be used afterwards.
    GameUtil::TryCatchAction(
        [&] { AppServices::Instance().analyticsTool->EventBuild(event, std::move(params)); });
}

}  // namespace zentrapix
