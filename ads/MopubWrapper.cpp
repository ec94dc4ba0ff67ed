/*
 * Passes ad requests out to a lazily created bridge and turns the text callbacks that come back
 * into listener calls. Requests go through Bridge(), with native ones first sorted by unit id into
 * three families. Callbacks enter through SendMessage, or through PostMessage when they come from
 * another thread, which queues the same SendMessage call. The method name's prefix picks the
 * listener and the full name picks its function, so listeners have to be set before the first
 * callback they must not miss.
 */
#include "ads/MopubWrapper.h"

#include <nlohmann/json.hpp>

#include "ads/ADDefine.h"
#include "ads/DefaultWrapper.h"
#include "engine/app/Log.h"

namespace zentrapix {

namespace {

// A member of a callback text; the plugin sends every value as a JSON string.
std::string Member(const nlohmann::json& message, const char* name) {
    // A value of another type, such as the number 5, counts as missing and gives an empty string,
    // where get would throw.
    auto found = message.find(name);
    return found != message.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

MopubWrapper::MopubWrapper(BridgeFactory factory) : m_Factory(std::move(factory)) {}

// Members are destroyed in reverse order of declaration, so m_Poster goes first and callbacks
// still queued are dropped.
MopubWrapper::~MopubWrapper() = default;

// The bridge is built on the first call that needs it and then kept, so the returned reference
// stays valid for the wrapper's life. A factory has to return a non-null bridge, because the
// result is dereferenced at once.
IMopubWrapper& MopubWrapper::Bridge() {
    if (!m_Bridge)
        m_Bridge = m_Factory ? m_Factory(*this) : std::make_unique<DefaultWrapper>(*this);
    return *m_Bridge;
}

void MopubWrapper::Init() {
    Bridge().Init(ADDefine::AD_APPKEY() + "|" + ADDefine::AD_APPID());
}

void MopubWrapper::LoadInterstitial(const std::string& key) {
    Bridge().LoadInterstitial(key);
}
void MopubWrapper::ShowInterstitial(const std::string& key) {
    Bridge().ShowInterstitial(key);
}
bool MopubWrapper::IsInterstitialLoaded(const std::string& key) {
    return Bridge().IsInterstitialLoaded(key);
}
void MopubWrapper::LoadReward(const std::string& key) {
    Bridge().LoadRewardVideo(key);
}
void MopubWrapper::ShowReward(const std::string& key) {
    Bridge().ShowRewardVideo(key);
}
bool MopubWrapper::IsRewardLoaded(const std::string& key) {
    return Bridge().IsRewardVideoLoaded(key);
}
void MopubWrapper::LoadBanner(const std::string& key) {
    Bridge().LoadBanner(key);
}
void MopubWrapper::ShowBanner(const std::string& key, engine::Rect rect) {
    Bridge().ShowBanner(key, rect);
}
void MopubWrapper::HideBanner(const std::string& key) {
    Bridge().HideBanner(key);
}
bool MopubWrapper::IsBannerLoaded(const std::string& key) {
    return Bridge().IsBannerLoaded(key);
}
void MopubWrapper::SetMaxNativeFullClick(int count) {
    Bridge().SetMaxNativeFullClick(count);
}

void MopubWrapper::LoadNative(const std::string& key) {
    // A key that matches none of the three units does nothing, and does not even create the
    // bridge.
    if (key == ADDefine::AD_UNIT_NATIVE_CARD)
        Bridge().LoadNativeCard(key);
    else if (key == ADDefine::AD_UNIT_NATIVE_FULL)
        Bridge().LoadNativeFull(key);
    else if (key == ADDefine::AD_UNIT_NATIVE_BANNER)
        Bridge().LoadNativeBanner(key);
}

void MopubWrapper::ShowNative(const std::string& key, engine::Vec2 rootPos, engine::Vec2 rootSize) {
    // Position (10, 20) and size (300, 250) become x 10, y 20, width 300, height 250. The
    // full-screen branch takes no rectangle.
    const engine::Rect rect{rootPos.x, rootPos.y, rootSize.x, rootSize.y};
    if (key == ADDefine::AD_UNIT_NATIVE_CARD)
        Bridge().ShowNativeCard(key, rect);
    else if (key == ADDefine::AD_UNIT_NATIVE_FULL)
        Bridge().ShowNativeFull(key);
    else if (key == ADDefine::AD_UNIT_NATIVE_BANNER)
        Bridge().ShowNativeBanner(key, rect);
}

void MopubWrapper::HideNative(const std::string& key) {
    if (key == ADDefine::AD_UNIT_NATIVE_CARD)
        Bridge().HideNativeCard(key);
    else if (key == ADDefine::AD_UNIT_NATIVE_FULL)
        Bridge().HideNativeFull(key);
    else if (key == ADDefine::AD_UNIT_NATIVE_BANNER)
        Bridge().HideNativeBanner(key);
}

bool MopubWrapper::IsNativeLoaded(const std::string& key) {
    if (key == ADDefine::AD_UNIT_NATIVE_CARD)
        return Bridge().IsNativeCardLoaded(key);
    if (key == ADDefine::AD_UNIT_NATIVE_FULL)
        return Bridge().IsNativeFullLoaded(key);
    if (key == ADDefine::AD_UNIT_NATIVE_BANNER)
        return Bridge().IsNativeBannerLoaded(key);
    return false;
}

void MopubWrapper::SetNativeListener(const std::string&, INativeListener* listener) {
    // The key is ignored, since one listener receives the events of all native units. A null
    // leaves the slot open for a later caller, but cannot clear a listener already set.
    if (!m_NativeListener)
        m_NativeListener = listener;
}

void MopubWrapper::PostMessage(std::string method, std::string text) {
    // The texts are moved into the closure because it runs after this call has returned; the
    // poster's check guards the captured this.
    m_Poster.Post([this, method = std::move(method), text = std::move(text)] { SendMessage(method, text); });
}

void MopubWrapper::SendMessage(const std::string& method, const std::string& text) {
    // Handled before parsing because the init result is only logged and need not be JSON.
    if (method == "OnInitFinish") {
        engine::Log::Info("Mopub Init Result:" + text);
        return;
    }
    // With false as the last argument a syntax error yields a discarded value instead of an
    // exception. That value is not an object, so the next check catches it along with valid JSON
    // such as an array.
    nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (!message.is_object()) {
        engine::Log::Warning("Mopub callback " + method + " dropped: its text is not a JSON object");
        return;
    }
    const std::string unitId = Member(message, "unitId");
    const std::string errorMsg = Member(message, "errorMsg");

    if (method.starts_with("OnInterstitial")) {
        // Without a listener the callback ends silently in the else branch, whatever its exact
        // name. With one, a name that fits no case, say "OnInterstitialResize", falls through to
        // the warning at the end. The other three kinds follow the same pattern.
        if (IInterstitialListener* l = m_InterstitialListener) {
            if (method == "OnInterstitialLoad")
                return l->OnInterstitialLoad(unitId);
            if (method == "OnInterstitialFail")
                return l->OnInterstitialFail(unitId, errorMsg);
            if (method == "OnInterstitialImpression")
                return l->OnInterstitialImpression(unitId);
            if (method == "OnInterstitialClick")
                return l->OnInterstitialClick(unitId);
            if (method == "OnInterstitialClose")
                return l->OnInterstitialClose(unitId);
        } else {
            return;
        }
    } else if (method.starts_with("OnRewardAd")) {
        if (IRewardAdListener* l = m_RewardListener) {
            if (method == "OnRewardAdLoad")
                return l->OnRewardAdLoad(unitId);
            if (method == "OnRewardAdFail")
                return l->OnRewardAdFail(unitId, errorMsg);
            if (method == "OnRewardAdImpression")
                return l->OnRewardAdImpression(unitId);
            if (method == "OnRewardAdClick")
                return l->OnRewardAdClick(unitId);
            // The comparison is exact, so "True" or "1" counts as not rewarded.
            if (method == "OnRewardAdClose")
                return l->OnRewardAdClose(unitId, Member(message, "isRewarded") == "true");
        } else {
            return;
        }
    } else if (method.starts_with("OnBanner")) {
        if (IBannerListener* l = m_BannerListener) {
            if (method == "OnBannerLoad")
                return l->OnBannerLoad(unitId);
            if (method == "OnBannerFail")
                return l->OnBannerFail(unitId, errorMsg);
            if (method == "OnBannerImpression")
                return l->OnBannerImpression(unitId);
            if (method == "OnBannerClick")
                return l->OnBannerClick(unitId);
            if (method == "OnBannerClose")
                return l->OnBannerClose(unitId);
        } else {
            return;
        }
    } else if (method.starts_with("onNative")) {
        if (INativeListener* l = m_NativeListener) {
            // These names begin with a lower-case "on", unlike the other kinds; "OnNativeLoad"
            // would match no prefix and be logged as unknown.
            if (method == "onNativeLoad")
                return l->OnNativeLoad(unitId);
            if (method == "onNativeFail")
                return l->OnNativeFail(unitId, errorMsg);
            if (method == "onNativeImpression")
                return l->OnNativeImpression(unitId);
            if (method == "onNativeClick")
                return l->OnNativeClick(unitId);
            if (method == "onNativeClose")
                return l->OnNativeClose(unitId);
        } else {
            return;
        }
    }
    engine::Log::Warning("Mopub callback dropped: no method " + method);
}

}  // namespace zentrapix
