/*
 * Passes load, show and hide requests for a single banner unit to the SDK wrapper and turns the
 * SDK's callbacks into bookkeeping and posted handlers. Show stores the two handlers and clears
 * isClosed; HideBanner sets it, and OnBannerImpression reads it to decide whether the banner may
 * stay.
 */
#include "ads/AdManagerBanner.h"

#include "ads/ADDefine.h"
#include "ads/AdManagerCommon.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"

namespace zentrapix {

AdManager::Banner::Banner(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster)
    : m_Wrapper(wrapper), m_Common(common), m_Poster(poster) {}

void AdManager::Banner::Load(const std::string& source) {
    AdManager::Log(Tag(), "Load " + source);
    m_Common.Load(Key(), source);
    GameUtil::TryCatchAction([this] {
        // Registered ahead of the request, so that the result has a listener to arrive at.
        m_Wrapper.SetBannerListener(this);
        m_Wrapper.LoadBanner(Key());
    });
}

bool AdManager::Banner::IsAvaiable() {
    return GameUtil::TryCatchAction<bool>([this] { return m_Wrapper.IsBannerLoaded(Key()); });
}

void AdManager::Banner::Show(INativeAdSlot& view, const std::string& source, std::function<void()> onShow,
                             std::function<void()> onClose) {
    AdManager::Log(Tag(), "Show " + source);
    _onShow = std::move(onShow);
    _onClose = std::move(onClose);
    isClosed = false;
    // The rectangle is measured once and copied into the call; this code does not follow the slot
    // if it moves later.
    const engine::Rect rect = view.AdScreenRect();
    engine::Log::Info(GameUtil::Format("Velmor UpAdbanner Show {0} success", source));
    GameUtil::TryCatchAction([this, rect] { m_Wrapper.ShowBanner(Key(), rect); });
    m_Common.Show(Key(), source);
}

void AdManager::Banner::HideBanner(const std::string& source) {
    AdManager::Log(Tag(), "HideBanner " + source);
    isClosed = true;
    CloseBanner();
}

void AdManager::Banner::CloseBanner() {
    AdManager::Log(Tag(), "CloseBanner ");
    // The handler is copied into the queue and stays stored, so a later close posts it again until
    // Show replaces it; it must tolerate repeated runs.
    if (_onClose)
        m_Poster.Post(_onClose);
    GameUtil::TryCatchAction([this] { m_Wrapper.HideBanner(Key()); });
}

void AdManager::Banner::OnBannerLoad(const std::string& unitId) {
    m_Common.OnLoaded(unitId);
}

void AdManager::Banner::OnBannerFail(const std::string& unitId, const std::string& errorMsg) {
    m_Common.OnLoadError(unitId, errorMsg, nullptr);
}

// An impression of a hidden banner records no AD_Show and does not run _onShow.
void AdManager::Banner::OnBannerImpression(const std::string& unitId) {
    if (isClosed) {
        engine::Log::Info("Mopub HandleAdBanner auto close on impress !");
        CloseBanner();
        return;
    }
    m_Common.OnShow(unitId, _onShow);
    engine::Log::Info("Mopub HandleAdBanner on impress !");
}

void AdManager::Banner::OnBannerClick(const std::string& unitId) {
    m_Common.OnClick(unitId);
}

void AdManager::Banner::OnBannerClose(const std::string&) {
    if (_onClose)
        m_Poster.Post(_onClose);
}

// An empty setting does not count as cached: the lookup is repeated on the next call.
const std::string& AdManager::Banner::Key() {
    if (m_Key.empty())
        m_Key = ADDefine::AD_UNIT_BANNER();
    return m_Key;
}

}  // namespace zentrapix
