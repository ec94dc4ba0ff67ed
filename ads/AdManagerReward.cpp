/*
 * Loads and shows the single rewarded video unit and keeps the handlers of the current show. Show
 * stores four of them; the impression, the close and a load failure take or clear those that no
 * longer apply, so they do not carry over to a later show. Availability travels separately,
 * through CallVideoStateChange to Common's bus message.
 */
#include "ads/AdManagerReward.h"

#include <utility>

#include "ads/ADDefine.h"
#include "ads/AdManagerCommon.h"
#include "data/GameUtil.h"
#include "engine/app/Log.h"

namespace zentrapix {

AdManager::Reward::Reward(MopubWrapper& wrapper, Common& common, const MainThreadPoster& poster)
    : m_Wrapper(wrapper), m_Common(common), m_Poster(poster) {}

// isInited stays false when the registration throws, so the next Load or Show repeats it.
void AdManager::Reward::Init() {
    if (isInited)
        return;
    m_Wrapper.SetRewardAdListener(this);
    isInited = true;
}

void AdManager::Reward::Load(const std::string& source) {
    // This is the first place the handler is set, so CallVideoStateChange posts nothing before the
    // first Load.
    m_Availability = [common = &m_Common](bool available) { common->OnVideoStateChange(available); };
    GameUtil::TryCatchAction([this] {
        Init();
        m_Wrapper.LoadReward(Key());
    });
    // Announces the state right after the request; the load's own outcome is announced later by
    // OnRewardAdLoad or OnRewardAdFail.
    CallVideoStateChange(isAvaiable());
    m_Common.Load(Key(), source);
}

bool AdManager::Reward::isAvaiable() {
    return GameUtil::TryCatchAction<bool>([this] { return m_Wrapper.IsRewardLoaded(Key()); });
}

void AdManager::Reward::Show(const std::string& source, std::function<void(bool)> onReward,
                             std::function<void()> onClose, std::function<void()> onShowHandler,
                             std::function<void()> onFailedHandler) {
    onRewarded = std::move(onReward);
    onClosed = std::move(onClose);
    onShow = std::move(onShowHandler);
    onFailed = std::move(onFailedHandler);
    // Recorded before the SDK is asked, so an impression reported during ShowReward finds this
    // show's source and start time.
    m_Common.Show(Key(), source);
    GameUtil::TryCatchAction([this] {
        Init();
        m_Wrapper.ShowReward(Key());
    });
    CallVideoStateChange(isAvaiable());
}

void AdManager::Reward::CallVideoStateChange(bool available) {
    if (m_Availability)
        m_Poster.Post([handler = m_Availability, available] { handler(available); });
}

void AdManager::Reward::OnRewardAdLoad(const std::string& unitId) {
    engine::Log::Info(GameUtil::Format("Mopub Ad Video load , unitId:{0}.", unitId));
    m_Common.OnLoaded(unitId);
    CallVideoStateChange(true);
}

void AdManager::Reward::OnRewardAdFail(const std::string& unitId, const std::string& errorMsg) {
    engine::Log::Info(
        GameUtil::Format("Mopub Ad Video load fail , with message: {0} , unitId:{1}", errorMsg, unitId));
    errorText = errorMsg;
    // A failure ends the show that was waiting for this video, if any.
    onRewarded = nullptr;
    onClosed = nullptr;
    onShow = nullptr;
    // onFailed is moved out and not just cleared: it is the one handler that still has to run, and
    // it runs once.
    m_Common.OnLoadError(unitId, errorMsg, std::exchange(onFailed, nullptr));
    CallVideoStateChange(false);
}

void AdManager::Reward::OnRewardAdImpression(const std::string& unitId) {
    m_Common.OnVideoWatch(true);
    m_Common.OnShow(unitId, std::exchange(onShow, nullptr));
}

void AdManager::Reward::OnRewardAdClick(const std::string& unitId) {
    m_Common.OnClick(unitId);
}

void AdManager::Reward::OnRewardAdClose(const std::string& unitId, bool isRewarded) {
    engine::Log::Info("Mopub HandleRewardBasedVideoClosed event received");
    // A finished show can no longer fail; clearing this keeps a later load failure from calling
    // its handler.
    onFailed = nullptr;
    m_Common.OnClose(unitId, isRewarded, std::exchange(onRewarded, nullptr),
                     std::exchange(onClosed, nullptr));
    // Posts false without asking the SDK; the next successful load posts true.
    CallVideoStateChange(false);
    m_Common.OnVideoWatch(false);
}

// The unit id is read at first need and kept; while the setting is empty, the lookup is repeated.
const std::string& AdManager::Reward::Key() {
    if (m_Key.empty())
        m_Key = ADDefine::AD_UNIT_REWARD();
    return m_Key;
}

}  // namespace zentrapix
