/*
 * Loads, shows and hides native ads by key, keeping the slots of shown ads in m_Views. Show adds
 * an entry; OnNativeClose or Dispose removes it, while HideNative merely asks the SDK to hide. The
 * load and close handlers are single members shared by all keys, so a call for one key replaces
 * the handler set for another.
 */
#include "ads/AdManagerNative.h"

#include "ads/ADDefine.h"
#include "ads/AdManagerCommon.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

std::string Point(float x, float y) {
    return GameUtil::Format("({0}, {1})", x, y);
}

}  // namespace

AdManager::Native::Native(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster)
    : m_Wrapper(wrapper), m_Common(common), m_Poster(poster) {}

void AdManager::Native::Load(const std::string& key, const std::string& source, LoadFinish onLoadFinish) {
    engine::Log::Info("Mopub native load:" + key);
    m_Common.Load(key, source);
    // Stored before the request, so a result reported during LoadNative already finds the new
    // handler.
    m_OnLoadFinish = std::move(onLoadFinish);
    GameUtil::TryCatchAction([this, &key] {
        m_Wrapper.SetNativeListener(key, this);
        m_Wrapper.LoadNative(key);
    });
}

bool AdManager::Native::IsAvaiable(const std::string& key) {
    return GameUtil::TryCatchAction<bool>([this, &key] { return m_Wrapper.IsNativeLoaded(key); });
}

// Answers from m_Views and not from the SDK: after HideNative it stays true until the close is
// reported or Dispose is called.
bool AdManager::Native::IsShowing(const std::string& key) const {
    return m_Views.contains(key);
}

void AdManager::Native::Show(INativeAdSlot& view, const std::string& key, const std::string& source,
                             std::function<void()> onClose) {
    _onClose = std::move(onClose);
    const engine::Rect rect = view.AdScreenRect();
    engine::Log::Info(GameUtil::Format("Velmor UpAdbanner Show {0} success", source));
    m_Common.Show(key, source);
    // A key holds one slot; showing the same key again points it at the new one.
    m_Views[key] = &view;
    engine::Log::Info("ShowNative:pos:" + Point(rect.x, rect.y) + ", size:" + Point(rect.width, rect.height));
    GameUtil::TryCatchAction([this, &key, rect] {
        m_Wrapper.SetNativeListener(key, this);
        m_Wrapper.ShowNative(key, {rect.x, rect.y}, {rect.width, rect.height});
    });
}

void AdManager::Native::HideNative(const std::string& key, const std::string&) {
    engine::Log::Info("Mopub ADBase HideNative");
    GameUtil::TryCatchAction([this, &key] { m_Wrapper.HideNative(key); });
}

// Forgets the slot without hiding the ad or running a handler; a close reported later still posts
// _onClose.
void AdManager::Native::Dispose(const std::string& key) {
    m_Views.erase(key);
}

void AdManager::Native::SetMaxNativeFullClick(int count) {
    GameUtil::TryCatchAction([this, count] { m_Wrapper.SetMaxNativeFullClick(count); });
}

void AdManager::Native::Finish(const std::string& key, bool success) {
    // Key and handler are copied because the task may run after the caller's string is gone or
    // another Load has replaced the member. The member keeps its handler, so later results reach
    // it too.
    if (m_OnLoadFinish)
        m_Poster.Post([finish = m_OnLoadFinish, key, success] { finish(key, success); });
}

void AdManager::Native::OnNativeLoad(const std::string& unitId) {
    engine::Log::Info("Mopub Native onAdLoaded:" + unitId);
    m_Common.OnLoaded(unitId);
    Finish(unitId, true);
}

void AdManager::Native::OnNativeFail(const std::string& unitId, const std::string& errorMsg) {
    engine::Log::Info("Mopub Native onAdLoadFail:" + unitId + ", error:" + errorMsg);
    m_Common.OnLoadError(unitId, errorMsg, nullptr);
    Finish(unitId, false);
}

void AdManager::Native::OnNativeImpression(const std::string& unitId) {
    engine::Log::Info("Mopub Native onAdImpressed:" + unitId);
    m_Common.OnShow(unitId, nullptr);
    // Only the full-screen ad counts as watching; OnNativeClose makes the matching test, and the
    // two must stay in step or the watch state would not be switched off.
    if (unitId == ADDefine::AD_UNIT_NATIVE_FULL)
        m_Common.OnVideoWatch(true);
}

void AdManager::Native::OnNativeClick(const std::string& unitId) {
    engine::Log::Info("Mopub Native onAdClicked:" + unitId);
    m_Common.OnClick(unitId);
    Message::Send(MsgType::AD_CLICK, MsgSubType::AD_Native);
}

void AdManager::Native::OnNativeClose(const std::string& unitId) {
    GameUtil::TryCatchAction([this, &unitId] {
        // erase returns the number of entries removed, 1 or 0, so an ad already disposed of takes
        // the second branch.
        if (m_Views.erase(unitId))
            engine::Log::Info("Mopub HideNative--->" + unitId);
        else
            engine::Log::Info("Mopub upArpuNativeAdView is null");
    });
    if (_onClose)
        m_Poster.Post(_onClose);
    if (unitId == ADDefine::AD_UNIT_NATIVE_FULL)
        m_Common.OnVideoWatch(false);
}

}  // namespace zentrapix
