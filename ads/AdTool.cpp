/*
 * Decides whether an ad may load or show, hands the work to the placements of m_Manager and keeps
 * the shared flags in step with what is on screen. Requests test readiness first, so asking again
 * for a loaded ad does nothing. Shows test the unlock and readiness, and interstitials also the
 * type switch and the interval. A show raises _isShowing or the banner or native flag; the
 * matching close or hide lowers it and queues the next request through Later. Refusals are
 * reported differently: ShowIntAd still calls onClose, while the other shows return false.
 */
#include "ads/AdTool.h"

#include <utility>

#include "ads/ADDefine.h"
#include "ads/AdManagerBanner.h"
#include "ads/AdManagerCommon.h"
#include "ads/AdManagerInterstitial.h"
#include "ads/AdManagerNative.h"
#include "ads/AdManagerReward.h"
#include "ads/UGUINativeAdRoot.h"
#include "app/AppServices.h"
#include "data/GameUtil.h"
#include "data/PrefsKeys.h"
#include "data/PrefsManager.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/ContextManager.h"
#include "ui/Message.h"
#include "ui/MsgSubType.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The observer holds this, so the object must stay at its address for as long as m_Manager can
// call it.
AdTool::AdTool(MopubWrapper::BridgeFactory bridge) : m_Manager(std::move(bridge)) {
    m_Manager.GetCommon().SetWatchObserver([this](bool isShowing) { OnAdsWatchChange(isShowing); });
}

AdTool::~AdTool() = default;

// Unscaled time keeps the interstitial interval running in real seconds even when game time is
// slowed or stopped. Without an engine the clock reads 0.
double AdTool::Now() {
    engine::Engine* engine = engine::Engine::TryInstance();
    return engine ? engine->GetTime().unscaledTime() : 0;
}

void AdTool::Later(std::function<void()> action) const {
    m_Poster.PostAfter(kFollowUpDelay, std::move(action));
}

void AdTool::Log(const std::string& tag, const std::string& source) {
    engine::Log::Info("AdTool tag:" + tag + " , source:" + source + ".");
}

void AdTool::ShowTip(const std::string& hint) {
    engine::Log::Info("AdTool tip:" + hint);
}

void AdTool::Init() {
    Log("Init", "");
    // Called for its effect: the saved flag is read and cached before the placements start.
    IsAdUnlock();
    m_Manager.Init();
}

// The optional is empty until the first call, which stores the answer. Later calls return the
// stored value, so a change written straight to the save file is not noticed in this run; UnlockAd
// updates both.
bool AdTool::IsAdUnlock() {
    if (!isAdUnlock)
        isAdUnlock = GameUtil::TryCatchAction<bool>(
            [] { return PrefsManager::GetValue<bool>(PrefsKeys::SaveFile::APP_IS_AD_UNLOCK); });
    return *isAdUnlock;
}

void AdTool::SetIsShowing(bool value) {
    engine::Log::Info(std::string("Velmor set IsShowing:") + Bool(value));
    _isShowing = value;
}

void AdTool::UnlockAd() {
    if (IsAdUnlock())
        return;
    // Set before the save and before RequestDefault: the banner and resume requests test this flag
    // and would be skipped if it were still false.
    isAdUnlock = true;
    GameUtil::TryCatchAction(
        [] { PrefsManager::SetValue<bool>(PrefsKeys::SaveFile::APP_IS_AD_UNLOCK, true); });
    RequestDefault("FirstUnlock");
}

void AdTool::UnlockRewardAd() {
    if (isRewardUnlock)
        return;
    isRewardUnlock = true;
    RequestReward("FirstVideoUnlock");
}

// --- requests ---------------------------------------------------------------------------------------

void AdTool::RequestDefault(const std::string& source) {
    // Each request applies its own conditions. Before the unlock, the banner and resume requests
    // drop out, while the card native and the normal interstitial may already load.
    RequestReward(source);
    RequestBannerDefault(source);
    RequestNative(source);
    RequestIntDefault(source);
    RequestAppresume(source);
}

void AdTool::RequestReward(const std::string& source) {
    // Passing false keeps a background request from pushing the loading tip at the player.
    if (isRewardUnlock && !IsRewardAvaiable(false))
        GameUtil::TryCatchAction([this, &source] { m_Manager.GetReward().Load(source); });
}

void AdTool::RequestBannerDefault(const std::string& source) {
    if (IsAdUnlock() && !IsBannerAvaiable())
        GameUtil::TryCatchAction([this, &source] { m_Manager.GetBanner().Load(source); });
}

// Needs no unlock, so a card can be ready ahead of time; ShowNativeDefault still tests the unlock
// before showing it.
void AdTool::RequestNative(const std::string& source) {
    if (!IsNativeAvaiable())
        GameUtil::TryCatchAction(
            [this, &source] { m_Manager.GetNative().Load(ADDefine::AD_UNIT_NATIVE_CARD, source, nullptr); });
}

void AdTool::RequestIntDefault(const std::string& source) {
    if (!IsNormalAvaiable())
        GameUtil::TryCatchAction(
            [this, &source] { m_Manager.GetInterstitial().Load(ADDefine::AD_UNIT_INT_NORMAL(), source); });
}

void AdTool::RequestAppresume(const std::string& source) {
    if (IsAdUnlock() && !IsAppresumeAvaiable())
        GameUtil::TryCatchAction(
            [this, &source] { m_Manager.GetInterstitial().Load(ADDefine::AD_UNIT_INT_RESUME(), source); });
}

void AdTool::RequestNativeFull(const std::string& source) {
    if (IsNativeFullAvaiable())
        return;
    GameUtil::TryCatchAction([this, &source] {
        // The load callback copies source because it may run after this call has returned, when
        // the reference would be dangling. The outer lambda can borrow it.
        m_Manager.GetNative().Load(ADDefine::AD_UNIT_NATIVE_FULL, source,
                                   [this, source](const std::string&, bool ok) {
                                       if (ok)
                                           return;
                                       RequestIntDefault(source);
                                       RequestAppresume(source);
                                   });
    });
}

// --- readiness ------------------------------------------------------------------------------------

bool AdTool::IsRewardAvaiable(bool isTip) {
    // The tip is for a player who asked for a video; ShowVideo passes true, requests pass false.
    const bool ready = GameUtil::TryCatchAction<bool>([this] { return m_Manager.GetReward().isAvaiable(); });
    if (!ready && isTip)
        ContextManager::PushTip(kLoadingVideoTip, 2);
    return ready;
}

bool AdTool::IsBannerAvaiable() {
    return GameUtil::TryCatchAction<bool>([this] { return m_Manager.GetBanner().IsAvaiable(); });
}

bool AdTool::IsNativeAvaiable() {
    return GameUtil::TryCatchAction<bool>(
        [this] { return m_Manager.GetNative().IsAvaiable(ADDefine::AD_UNIT_NATIVE_CARD); });
}

bool AdTool::IsNativeFullAvaiable() {
    return GameUtil::TryCatchAction<bool>(
        [this] { return m_Manager.GetNative().IsAvaiable(ADDefine::AD_UNIT_NATIVE_FULL); });
}

bool AdTool::IsNativeFullShowing() {
    return m_Manager.GetNative().IsShowing(ADDefine::AD_UNIT_NATIVE_FULL);
}

bool AdTool::IsNormalAvaiable() {
    return GameUtil::TryCatchAction<bool>(
        [this] { return m_Manager.GetInterstitial().isAvaiable(ADDefine::AD_UNIT_INT_NORMAL()); });
}

bool AdTool::IsAppresumeAvaiable() {
    return GameUtil::TryCatchAction<bool>(
        [this] { return m_Manager.GetInterstitial().isAvaiable(ADDefine::AD_UNIT_INT_RESUME()); });
}

// --- interstitials --------------------------------------------------------------------------------

bool AdTool::IsIntUnlock(IntType intType) {
    const AdConfig config = AppServices::Instance().numberConfig->adConfig();
    // A level setting of 0 or less switches the type on: cdt45Level 0 lets CDT45 through, 1 holds
    // it back. A value outside the three cases ends in false, which IsTimeLimit treats as held
    // back.
    switch (intType) {
        case IntType::CDT123:
            return config.cdt123Level <= 0;
        case IntType::CDT45:
            return config.cdt45Level <= 0;
        case IntType::CDT6:
            return config.cdt6Level <= 0;
    }
    return false;
}

int AdTool::intLimitTime() {
    const INumberConfig& remote = *AppServices::Instance().numberConfig;
    const AdConfig config = remote.adConfig();
    // Fen to yuan, divided by 100.0 to keep the fraction: 2050 fen is 20.5, which passes a
    // threshold of 20, where integer division would give 20 and not pass.
    const double yuan = (m_Balance ? m_Balance() : 0) / 100.0;
    // Tested from the highest step down, since a large balance passes the lower thresholds as
    // well. The comparison is strict: with ControlStep1Lv at 20, exactly 20 yuan still gets
    // intAdTimeDt.
    if (yuan > config.ControlStep3Lv)
        return config.ControlStep3Value;
    if (yuan > config.ControlStep2Lv)
        return config.ControlStep2Value;
    if (yuan > config.ControlStep1Lv)
        return config.ControlStep1Value;
    return remote.intAdTimeDt();
}

bool AdTool::IsTimeLimit(IntType intType) {
    if (!IsIntUnlock(intType))
        return true;
    // The end of the interval is still held back: after a close at 100 s with a limit of 30, 130 s
    // is refused and 130.5 s passes. The huge negative start value of lastShowIntTime makes the
    // first difference exceed any int limit.
    return Now() - lastShowIntTime <= intLimitTime();
}

void AdTool::ShowIntAd(IntType intType, const std::string& source, std::function<void()> onClose,
                       std::function<void()> onShow) {
    Log("Int Show", source);
    // Both conditions are worked out before the test so the warning can report the two together.
    const bool timeLimit = IsTimeLimit(intType);
    const bool unlocked = IsAdUnlock();
    if (timeLimit || !unlocked) {
        // A held-back interstitial is the gate doing its work, not a fault: a warning, not an error.
        engine::Log::Warning(std::string("Int ShowIntAd Error , isTimeLimit:") + Bool(timeLimit) +
                             " , isAdUnlock:" + Bool(unlocked) + " , source:" + source);
        // The caller's flow continues from onClose, so a refusal must call it too; onShow is
        // dropped.
        if (onClose)
            onClose();
        return;
    }
    if (!IsNormalAvaiable()) {
        if (onClose)
            onClose();
        return;
    }
    SetIsShowing(true);
    m_Manager.GetInterstitial().Show(
        ADDefine::AD_UNIT_INT_NORMAL(), source,
        [this, onClose = std::move(onClose)] {
            // The caller's handler runs while IsShowing is still true. The interval is counted
            // from the close, not from the show, so time spent watching does not shorten it.
            if (onClose)
                onClose();
            SetIsShowing(false);
            lastShowIntTime = Now();
            Later([this] { RequestIntDefault("IntAdClosed"); });
        },
        std::move(onShow));
}

// --- rewarded videos --------------------------------------------------------------------------------

bool AdTool::ShowVideo(const std::string& source, std::function<void()> onReward,
                       std::function<void()> onClosedOrFail, std::function<void()> onShow,
                       std::function<void()> onFailed, bool isResume) {
    // On false none of the handlers is called, so the caller has to act on the return value
    // itself.
    if (!isRewardUnlock || !IsRewardAvaiable(true))
        return false;
    // The flag and the pause come before Show, so the board is already stopped if a handler fires
    // during the call.
    SetIsShowing(true);
    Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_PAUSE);
    m_Manager.GetReward().Show(
        source,
        [source, onReward = std::move(onReward)](bool rewarded) {
            // A video closed early arrives here with false and gives no reward.
            if (rewarded && onReward) {
                Log("Reward OnReward", source);
                onReward();
            }
        },
        [this, isResume, onClosedOrFail = std::move(onClosedOrFail)] {
            // With isResume false the board stays paused after the close, and resuming it is left
            // to the caller.
            if (isResume)
                Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
            // Lowered before the caller's handler, so a handler that tests IsShowing sees the
            // screen as free.
            SetIsShowing(false);
            if (onClosedOrFail)
                onClosedOrFail();
            Later([this] { RequestReward("RewardAdClosed"); });
        },
        std::move(onShow),
        [this, source, isResume, onFailed = std::move(onFailed)]() mutable {
            if (isResume)
                Message::Send(MsgType::GAME_PLAY_STATE, MsgSubType::GAME_RESUME);
            Log("RewardVideo Show Failed", source);
            // No video is on screen any more.
            SetIsShowing(false);
            // The exchange empties the stored handler before calling it, so a second failure
            // report cannot run it twice. The lambda is mutable for this.
            if (auto failed = std::exchange(onFailed, nullptr))
                failed();
        });
    return true;
}

// --- banners and card natives ---------------------------------------------------------------------

INativeAdSlot* AdTool::CreateNativeAdSlot(BaseView& view, NativeAdType type) {
    return UGUINativeAdRoot::Create(view, nullptr, type);
}

bool AdTool::ShowBannerDefault(INativeAdSlot& slot, const std::string& source) {
    // A banner already on screen stays there: the slot that asks again sees it shown.
    if (isBannerShow)
        return true;
    if (!IsAdUnlock() || !IsBannerAvaiable())
        return false;
    // The lambda reaches its true after Show has returned, so a throw inside Show never yields
    // that true.
    const bool shown = GameUtil::TryCatchAction<bool>([&] {
        m_Manager.GetBanner().Show(slot, source, nullptr, nullptr);
        return true;
    });
    isBannerShow = shown;
    return shown;
}

void AdTool::HideBannerDefault(const std::string& source) {
    GameUtil::TryCatchAction([this, &source] { m_Manager.GetBanner().HideBanner(source); });
    isBannerShow = false;
    // The delayed lambda copies source, since the caller's string may be gone 0.1 s later.
    Later([this, source] { RequestBannerDefault(source); });
}

bool AdTool::ShowNativeDefault(INativeAdSlot& slot, const std::string& source,
                               std::function<void()> onClose) {
    // While a card is shown the call answers true without touching the slot or keeping the new
    // onClose.
    if (isNativeShow)
        return true;
    if (!IsAdUnlock() || !IsNativeAvaiable())
        return false;
    isNativeShow = GameUtil::TryCatchAction<bool>([&] {
        m_Manager.GetNative().Show(slot, ADDefine::AD_UNIT_NATIVE_CARD, source, std::move(onClose));
        return true;
    });
    return isNativeShow;
}

void AdTool::HideNativeDefault(const std::string& source) {
    GameUtil::TryCatchAction(
        [this, &source] { m_Manager.GetNative().HideNative(ADDefine::AD_UNIT_NATIVE_CARD, source); });
    // Cleared here rather than in a close handler, so the next ShowNativeDefault is free to draw
    // again at once.
    isNativeShow = false;
    Later([this, source] { RequestNative(source); });
}

}  // namespace zentrapix
