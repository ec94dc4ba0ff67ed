/*
 * Loads and shows interstitials by the key the caller passes, and reports the SDK's callbacks to
 * Common. One pair of handlers serves all keys: Show stores it, the impression takes _onShow and
 * the close takes _onClose, so a second Show replaces whatever the first has not yet used.
 */
#include "ads/AdManagerInterstitial.h"

#include <utility>

#include "ads/AdManagerCommon.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"

namespace zentrapix {

AdManager::Interstitial::Interstitial(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster)
    : m_Wrapper(wrapper), m_Common(common), m_Poster(poster) {}

// The flag is set after the registration returns, so if that throws, the next Load or Show tries
// again.
void AdManager::Interstitial::Init() {
    if (isInited)
        return;
    m_Wrapper.SetInterstitialListener(this);
    isInited = true;
}

void AdManager::Interstitial::Load(const std::string& key, const std::string& source) {
    engine::Log::Info("Mopub inter load");
    // Init runs inside the guard too, so a failed registration skips the load and is contained
    // like a failed request.
    GameUtil::TryCatchAction([this, &key] {
        Init();
        m_Wrapper.LoadInterstitial(key);
    });
    m_Common.Load(key, source);
}

bool AdManager::Interstitial::isAvaiable(const std::string& key) {
    return GameUtil::TryCatchAction<bool>([this, &key] { return m_Wrapper.IsInterstitialLoaded(key); });
}

void AdManager::Interstitial::Show(const std::string& key, const std::string& source,
                                   std::function<void()> onClose, std::function<void()> onShow) {
    _onClose = std::move(onClose);
    _onShow = std::move(onShow);
    engine::Log::Info(GameUtil::Format("Velmor UpAdBoker Show {0} success", source));
    GameUtil::TryCatchAction([this, &key] {
        Init();
        m_Wrapper.ShowInterstitial(key);
    });
    m_Common.Show(key, source);
}

void AdManager::Interstitial::OnInterstitialLoad(const std::string& unitId) {
    engine::Log::Info(GameUtil::Format("Mopub Ad Interstitial load , unitId:{0}.", unitId));
    m_Common.OnLoaded(unitId);
}

void AdManager::Interstitial::OnInterstitialFail(const std::string& unitId, const std::string& errorMsg) {
    engine::Log::Info(GameUtil::Format("Mopub Ad Interstitial load fail , with message: {0} , unitId:{1}",
                                       errorMsg, unitId));
    // No handler is passed: a failed load leaves those stored by Show untouched.
    m_Common.OnLoadError(unitId, errorMsg, nullptr);
}

void AdManager::Interstitial::OnInterstitialImpression(const std::string& unitId) {
    engine::Log::Info("Mopub Ad Interstitial showed !");
    // Taking the handler out of its member means a repeated impression is reported again but does
    // not run it twice.
    m_Common.OnShow(unitId, std::exchange(_onShow, nullptr));
    m_Common.OnVideoWatch(true);
}

void AdManager::Interstitial::OnInterstitialClick(const std::string& unitId) {
    engine::Log::Info("Mopub Ad Interstitial Click !");
    m_Common.OnClick(unitId);
}

void AdManager::Interstitial::OnInterstitialClose(const std::string&) {
    engine::Log::Info("Mopub Ad Interstitial Close !");
    // The close handler is queued ahead of the watch change posted below.
    if (auto close = std::exchange(_onClose, nullptr))
        m_Poster.Post(std::move(close));
    m_Common.OnVideoWatch(false);
}

}  // namespace zentrapix
